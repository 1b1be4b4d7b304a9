/*
 * Turns pointer moves, buttons and wheel steps into mouse messages and completes them when they
 * leave the queue. InjectMouse records the pointer and button state at once, chooses the capture
 * window or else the one under the pointer, and queues a client or non-client message.
 * PrepareMouseMessage later updates the synchronous button state, offers the message to a dragged
 * scroll bar, and handles activation and the cursor shape. Both halves share Input(), which also
 * holds the last press for double clicks and the window tracked for leaving.
 */
#include <cstdlib>

#include "platform/gdi/SystemMetrics.h"
#include "platform/user/Backend.h"
#include "platform/user/Input.h"
#include "platform/user/InputState.h"
#include "platform/user/Messages.h"
#include "platform/user/Timers.h"
#include "platform/user/UserInternal.h"
#include "platform/user/Window.h"

namespace win::user {
namespace {

using backend::MouseAction;
using backend::MouseButton;

BYTE ButtonKey(MouseButton button) {
  switch (button) {
    case MouseButton::Right:
      return VK_RBUTTON;
    case MouseButton::Middle:
      return VK_MBUTTON;
    default:
      return VK_LBUTTON;
  }
}

// WM_LBUTTONDOWN, WM_RBUTTONDOWN or WM_MBUTTONDOWN; up is +1 and double click +2.
UINT DownMessage(MouseButton button) {
  switch (button) {
    case MouseButton::Right:
      return WM_RBUTTONDOWN;
    case MouseButton::Middle:
      return WM_MBUTTONDOWN;
    default:
      return WM_LBUTTONDOWN;
  }
}

// Reads the asynchronous table because it runs while input is being injected. InjectMouse changes
// that table first, so a button-up message no longer carries its own button's flag.
WPARAM MouseKeys() {
  const InputState& in = Input();
  WPARAM keys = 0;
  if (in.asyncKeys[VK_LBUTTON] & 0x80) keys |= MK_LBUTTON;
  if (in.asyncKeys[VK_RBUTTON] & 0x80) keys |= MK_RBUTTON;
  if (in.asyncKeys[VK_MBUTTON] & 0x80) keys |= MK_MBUTTON;
  if (in.asyncKeys[VK_SHIFT] & 0x80) keys |= MK_SHIFT;
  if (in.asyncKeys[VK_CONTROL] & 0x80) keys |= MK_CONTROL;
  return keys;
}

// Coordinates may be negative, as when a captured drag goes left of the client area, so readers
// must sign-extend each half. For example, (-3, 10) packs to 0x000AFFFD.
LPARAM PackPoint(POINT p) { return MAKELPARAM(WORD(SHORT(p.x)), WORD(SHORT(p.y))); }

bool IsDoubleClick(Window* w, UINT down, DWORD time, POINT at, bool client) {
  InputState& in = Input();
  // CS_DBLCLKS matters for the client area alone; a caption or frame takes double clicks whatever
  // the class.
  if (client && !(w->windowClass && (w->windowClass->style & CS_DBLCLKS))) return false;
  // The unsigned subtraction survives the tick count wrapping: from 0xFFFFFF00 to 0x64 is 356 ms.
  // Distances are in screen coordinates and may reach half the metric in either direction, so a
  // metric of 4 allows 2 pixels.
  return in.lastDownMessage == down && in.lastDownWindow == w->handle &&
         time - in.lastDownTime <= in.doubleClickTime &&
         std::abs(at.x - in.lastDownAt.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
         std::abs(at.y - in.lastDownAt.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
}

void Queue(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  MSG msg{hwnd, message, wParam, lParam, GetTickCount(), Input().cursor};
  PostInputMessage(msg);
}

// Leave tracking follows the pointer, not the capture.
void CheckLeave(const std::optional<HitResult>& under) {
  InputState& in = Input();
  if (!in.tracked) return;
  // Client tracking ends when the pointer moves onto the window's own frame, and non-client
  // tracking ends when it enters the client area.
  const bool nonClient = (in.trackFlags & TME_NONCLIENT) != 0;
  const bool still =
      under && under->window->handle == in.tracked && ((under->code == HTCLIENT) != nonClient);
  if (still) return;
  const HWND left = in.tracked;
  // Tracking works once: it is cleared here, and the window must call TrackMouseEvent again for
  // another leave message.
  in.tracked = nullptr;
  in.trackFlags = 0;
  Queue(left, nonClient ? WM_NCMOUSELEAVE : WM_MOUSELEAVE, 0, 0);
}

// The wheel goes to the focus window, or else the active one, not to the window under the pointer.
// The position stays in screen coordinates, and a delta of -120 travels as 0xFF88 in the high
// word.
void QueueWheel(const backend::MouseInput& input) {
  HWND target = GetFocus();
  if (!target) target = GetActiveWindow();
  if (!target) return;
  const UINT message = input.action == MouseAction::Wheel ? WM_MOUSEWHEEL : WM_MOUSEHWHEEL;
  Queue(target, message, MAKEWPARAM(WORD(MouseKeys()), WORD(SHORT(input.wheelDelta))),
        PackPoint(input.screen));
}

}  // namespace

bool TrackScrollMessage(const MSG& msg);

// Answers false when a scroll bar takes the message, when the window is gone or is destroyed on
// the way, or when WM_MOUSEACTIVATE's answer says to eat the click.
bool PrepareMouseMessage(MSG& msg) {
  InputState& in = Input();
  // A scroll bar being dragged or held takes the mouse until the button comes up.
  if (TrackScrollMessage(msg)) return false;
  const bool isButton = msg.message != WM_MOUSEMOVE && msg.message != WM_NCMOUSEMOVE &&
                        msg.message != WM_MOUSEWHEEL && msg.message != WM_MOUSEHWHEEL &&
                        msg.message != WM_MOUSELEAVE && msg.message != WM_NCMOUSELEAVE;
  const bool nonClient = msg.message >= WM_NCMOUSEMOVE && msg.message <= WM_NCMBUTTONDBLCLK;
  if (isButton) {
    // Non-client messages are shifted onto the client ones, which run down, up, double click for
    // each button. WM_NCRBUTTONUP, 0xA5, becomes 0x205, which is 4 past WM_LBUTTONDOWN: 4 / 3 = 1
    // is the right button and 4 % 3 = 1 is up. A double click counts as down.
    const UINT base = nonClient ? msg.message - WM_NCMOUSEMOVE + WM_MOUSEMOVE : msg.message;
    const int which = (base - WM_LBUTTONDOWN) / 3;
    const BYTE key = which == 0 ? VK_LBUTTON : which == 1 ? VK_RBUTTON : VK_MBUTTON;
    const bool down = (base - WM_LBUTTONDOWN) % 3 != 1;
    in.syncKeys[key] = down ? BYTE(0x80) : 0;
  }
  if (msg.message == WM_MOUSELEAVE || msg.message == WM_NCMOUSELEAVE ||
      msg.message == WM_MOUSEWHEEL || msg.message == WM_MOUSEHWHEEL)
    return true;
  Window* w = FindWindow(msg.hwnd);
  if (!w) return false;
  // InjectMouse put the hit code in wParam for non-client messages; client ones carry key flags
  // there instead.
  const WORD hit = nonClient ? WORD(msg.wParam) : WORD(HTCLIENT);
  const bool down =
      isButton && ((msg.message - (nonClient ? WM_NCLBUTTONDOWN : WM_LBUTTONDOWN)) % 3 != 1);
  WindowGuard guard;
  if (down) {
    Window* root = RootOf(w);
    // The window is asked when the press falls outside the active top-level window. Activation
    // comes before the eat test because MA_ACTIVATEANDEAT does both.
    if (in.active != root->handle) {
      const LRESULT how = Send(w, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(root->handle),
                               MAKELPARAM(hit, WORD(msg.message)));
      if (how == MA_ACTIVATE || how == MA_ACTIVATEANDEAT) SetActiveWindow(root->handle);
      if (how == MA_ACTIVATEANDEAT || how == MA_NOACTIVATEANDEAT || w->destroyed) return false;
    }
  }
  // While a window has the capture no cursor shape is requested. The lookup, rather than a null
  // test, makes a capture handle whose window no longer exists count as none.
  if (!FindWindow(in.capture))
    Send(w, WM_SETCURSOR, reinterpret_cast<WPARAM>(w->handle), MAKELPARAM(hit, WORD(msg.message)));
  return !w->destroyed;
}

}  // namespace win::user

namespace win::backend {

void InjectMouse(const MouseInput& input) {
  using namespace user;
  InputState& in = Input();
  // Set before anything is queued, because Queue stamps each message with this position.
  in.cursor = input.screen;
  const BYTE key = ButtonKey(input.button);
  if (input.action == MouseAction::ButtonDown) in.asyncKeys[key] = 0x80;
  if (input.action == MouseAction::ButtonUp) in.asyncKeys[key] = 0;
  if (input.action == MouseAction::Wheel || input.action == MouseAction::HorizontalWheel) {
    QueueWheel(input);
    return;
  }
  WindowGuard guard;
  const std::optional<HitResult> under = HitTest(input.screen);
  // Queued ahead of the mouse message below, so the old window hears of the leave before the new
  // one hears of the pointer.
  CheckLeave(under);

  // With capture no hit code is taken, so the window gets client messages and client coordinates
  // even when the pointer is outside it.
  Window* target = FindWindow(in.capture);
  LRESULT hit = HTCLIENT;
  if (!target) {
    if (!under || under->code == HTERROR || under->window->destroyed) return;
    target = under->window;
    hit = under->code;
  }
  const bool client = hit == HTCLIENT;
  POINT at = input.screen;
  if (client) ScreenToClient(target->handle, &at);
  const LPARAM lParam = PackPoint(at);
  const WPARAM wParam = client ? MouseKeys() : WPARAM(hit);
  // The unsigned difference wraps, and adding it wraps back: WM_LBUTTONDOWN, 0x201, becomes
  // WM_NCLBUTTONDOWN, 0xA1.
  const UINT offset = client ? 0 : WM_NCMOUSEMOVE - WM_MOUSEMOVE;

  if (input.action == MouseAction::Move) {
    Queue(target->handle, WM_MOUSEMOVE + offset, wParam, lParam);
    return;
  }
  const UINT down = DownMessage(input.button);
  if (input.action == MouseAction::ButtonUp) {
    Queue(target->handle, down + 1 + offset, wParam, lParam);
    return;
  }
  const DWORD now = GetTickCount();
  if (IsDoubleClick(target, down, now, input.screen, client)) {
    // Forgetting the press makes a quick third one a plain down again instead of a second double
    // click.
    in.lastDownMessage = 0;
    Queue(target->handle, down + 2 + offset, wParam, lParam);
    return;
  }
  in.lastDownMessage = down;
  in.lastDownWindow = target->handle;
  in.lastDownTime = now;
  in.lastDownAt = input.screen;
  Queue(target->handle, down + offset, wParam, lParam);
}

}  // namespace win::backend

namespace win {

BOOL TrackMouseEvent(TRACKMOUSEEVENT* track) {
  if (!track) return FALSE;
  user::InputState& in = user::Input();
  if (track->dwFlags & TME_QUERY) {
    track->dwFlags = in.tracked ? in.trackFlags : 0;
    track->hwndTrack = in.tracked;
    track->dwHoverTime = 0;
    return TRUE;
  }
  if (!user::FindWindow(track->hwndTrack)) return FALSE;
  if (track->dwFlags & TME_CANCEL) {
    // Cancelling for a window that isn't the tracked one changes nothing but still succeeds.
    if (in.tracked == track->hwndTrack) {
      in.tracked = nullptr;
      in.trackFlags = 0;
    }
    return TRUE;
  }
  if (!(track->dwFlags & TME_LEAVE)) return TRUE;
  // There is one tracked window, so a new request replaces an earlier one without a leave message
  // for it.
  in.tracked = track->hwndTrack;
  in.trackFlags = track->dwFlags & (TME_LEAVE | TME_NONCLIENT);
  // Already outside: the leave comes at once.
  user::CheckLeave(user::HitTest(in.cursor));
  return TRUE;
}

BOOL GetCursorPos(LPPOINT point) {
  if (!point) return FALSE;
  *point = user::Input().cursor;
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  // Moves the pointer as real input would, so it queues a WM_MOUSEMOVE and can end leave tracking.
  backend::InjectMouse(backend::MouseInput{backend::MouseAction::Move, POINT{x, y}});
  return TRUE;
}

UINT GetDoubleClickTime() { return user::Input().doubleClickTime; }

BOOL SetDoubleClickTime(UINT milliseconds) {
  user::Input().doubleClickTime = milliseconds ? milliseconds : 500;
  return TRUE;
}

}  // namespace win
