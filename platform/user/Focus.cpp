/*
 * Moves keyboard focus, activation and mouse capture between windows and notifies the windows
 * concerned. All three are handles in the one InputState that Input returns, and each is looked up
 * before use, so the handle of a vanished window reads as null. SetFocus activates the root window
 * first, while the default answer to WM_ACTIVATE calls SetFocus, so the two can nest. Handlers can
 * also change the state or destroy windows, which is why both check again after sending.
 */
#include "platform/user/Input.h"
#include "platform/user/InputState.h"
#include "platform/user/Messages.h"
#include "platform/user/UserInternal.h"
#include "platform/user/Window.h"

namespace win::user {
namespace {

// The root counts as part of its own subtree, and a null window belongs to none.
bool InSubtree(const Window* w, const Window* root) {
  for (; w; w = w->parent)
    if (w == root) return true;
  return false;
}

bool CanTakeFocus(const Window* w) { return !w->destroying && IsShowing(w); }

// After the active window goes: its owner if that can take it, else the topmost other window.
Window* NextToActivate(const Window* leaving) {
  auto usable = [&](const Window* w) {
    return w && w != leaving && !w->destroying && (w->style & WS_VISIBLE) &&
           !(w->style & WS_DISABLED);
  };
  if (usable(leaving->owner)) return leaving->owner;
  for (Window* w : TopLevelWindows())
    if (usable(w)) return w;
  return nullptr;
}

}  // namespace

InputState& Input() {
  static InputState state;
  return state;
}

void ForgetWindowInInput(Window* window, Leaving why) {
  InputState& in = Input();
  if (Window* tracked = FindWindow(in.tracked); tracked && InSubtree(tracked, window)) {
    in.tracked = nullptr;
    in.trackFlags = 0;
  }
  if (Window* capture = FindWindow(in.capture); capture && InSubtree(capture, window))
    ReleaseCapture();
  // Focus inside the leaving subtree goes to the nearest ancestor that can take it: hiding a panel
  // hands its button's focus to the panel's parent. After a move it is dropped.
  if (Window* focus = FindWindow(in.focus); focus && InSubtree(focus, window)) {
    Window* next = window->parent;
    while (next && !CanTakeFocus(next)) next = next->parent;
    SetFocus(next && why != Leaving::Moved ? next->handle : nullptr);
  }
  const bool leaves = why == Leaving::Hidden || why == Leaving::Destroyed;
  // SetActiveWindow stores only root windows, so a child that leaves cannot be the active one.
  if (leaves && !window->parent && in.active == window->handle) {
    Window* next = NextToActivate(window);
    SetActiveWindow(next ? next->handle : nullptr);
    // SetActiveWindow(nullptr) returns early if the stored handle no longer resolves, so the stale
    // value is cleared here.
    if (!next) in.active = nullptr;
  }
}

}  // namespace win::user

namespace win {

HWND SetFocus(HWND hwnd) {
  user::InputState& in = user::Input();
  const HWND previous = user::FindWindow(in.focus) ? in.focus : nullptr;
  user::Window* w = nullptr;
  if (hwnd) {
    w = user::FindWindow(hwnd);
    if (!w || w->destroying || (w->style & WS_DISABLED)) return nullptr;
  }
  if (hwnd == previous) return previous;
  user::WindowGuard guard;
  if (w) {
    user::Window* root = user::RootOf(w);
    // Focus must lie within the active window, so the root is activated before the focus messages
    // go out.
    if (in.active != root->handle) {
      SetActiveWindow(root->handle);
      if (w->destroyed) return nullptr;
      // An activation handler may already have focused this window; going on would notify it
      // twice.
      if (in.focus == hwnd) return previous;
    }
  }
  // Read again because activation may have moved the focus. Going from a control in one window to
  // a control in another, the second window's root may be the one losing it, while the first
  // control is still returned.
  const HWND losing = user::FindWindow(in.focus) ? in.focus : nullptr;
  if (losing) SendMessageA(losing, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
  // The field changes after WM_KILLFOCUS, so GetFocus still answers the old window inside that
  // handler, which may also destroy the new one.
  in.focus = w && !w->destroyed ? hwnd : nullptr;
  if (in.focus) user::Send(w, WM_SETFOCUS, reinterpret_cast<WPARAM>(losing), 0);
  return previous;
}

HWND GetFocus() {
  const HWND focus = user::Input().focus;
  return user::FindWindow(focus) ? focus : nullptr;
}

HWND SetActiveWindow(HWND hwnd) {
  user::InputState& in = user::Input();
  const HWND previous = user::FindWindow(in.active) ? in.active : nullptr;
  user::Window* w = nullptr;
  if (hwnd) {
    w = user::FindWindow(hwnd);
    if (!w) return nullptr;
    // A child stands for its top-level window, so both checks below and the stored handle concern
    // the root.
    w = user::RootOf(w);
    if (w->destroying || (w->style & WS_DISABLED)) return nullptr;
    hwnd = w->handle;
  }
  if (hwnd == previous) return previous;
  user::WindowGuard guard;
  if (user::Window* old = user::FindWindow(previous)) {
    user::Send(old, WM_NCACTIVATE, FALSE, 0);
    user::Send(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), reinterpret_cast<LPARAM>(hwnd));
  }
  // The handlers for the old window may have destroyed the new one; then nothing is active.
  in.active = w && !w->destroyed ? hwnd : nullptr;
  if (!in.active) {
    if (user::Window* focus = user::FindWindow(in.focus); focus && !w) SetFocus(nullptr);
    return previous;
  }
  // Raises the window without moving or sizing it; SWP_NOACTIVATE is passed because activation is
  // already under way.
  SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  user::Send(w, WM_NCACTIVATE, TRUE, 0);
  if (!w->destroyed)
    user::Send(w, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), reinterpret_cast<LPARAM>(previous));
  return previous;
}

HWND GetActiveWindow() {
  const HWND active = user::Input().active;
  return user::FindWindow(active) ? active : nullptr;
}

BOOL SetForegroundWindow(HWND hwnd) {
  if (!user::FindWindow(hwnd)) return FALSE;
  SetActiveWindow(hwnd);
  // The outcome is compared because SetActiveWindow returns null both for a refusal and when no
  // window was active before.
  return GetActiveWindow() == GetAncestor(hwnd, GA_ROOT) ? TRUE : FALSE;
}

HWND GetForegroundWindow() { return GetActiveWindow(); }

HWND SetCapture(HWND hwnd) {
  user::InputState& in = user::Input();
  const HWND previous = user::FindWindow(in.capture) ? in.capture : nullptr;
  user::Window* w = user::FindWindow(hwnd);
  if (!w || w->destroying) return previous;
  // Stored before the message, so the loser's handler already sees the new owner. Capturing the
  // same window again sends nothing.
  in.capture = hwnd;
  if (previous && previous != hwnd)
    SendMessageA(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
  return previous;
}

BOOL ReleaseCapture() {
  user::InputState& in = user::Input();
  const HWND previous = user::FindWindow(in.capture) ? in.capture : nullptr;
  // Cleared first, so a handler that calls ReleaseCapture again finds no capture and sends no
  // second message.
  in.capture = nullptr;
  if (previous) SendMessageA(previous, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

HWND GetCapture() {
  const HWND capture = user::Input().capture;
  return user::FindWindow(capture) ? capture : nullptr;
}

}  // namespace win
