// Showing and hiding windows, and the states of a top-level window: normal, minimised,
// maximised.
//
// A maximised window fills the work area with its frame just outside it, as the system's do; a
// minimised one keeps its rectangle (a desktop hides it rather than shrinking it). Each change
// reaches the window as WM_SIZE with SIZE_RESTORED, SIZE_MINIMIZED or SIZE_MAXIMIZED, also when
// its size stays the same.
#include "platform/gdi/SystemMetrics.h"
#include "platform/user/Input.h"
#include "platform/user/Messages.h"
#include "platform/user/Rect.h"
#include "platform/user/SystemParameters.h"
#include "platform/user/UserInternal.h"
#include "platform/user/Window.h"

namespace win::user {
namespace {

using backend::TopLevelShow;

constexpr DWORD kStateStyles = WS_MINIMIZE | WS_MAXIMIZE;

TopLevelShow StateOf(const Window* w) {
  if (w->style & WS_MINIMIZE) return TopLevelShow::Minimized;
  if (w->style & WS_MAXIMIZE) return TopLevelShow::Maximized;
  return TopLevelShow::Normal;
}

// The state a show command asks for; the current one for commands that only show.
TopLevelShow StateFor(const Window* w, int command) {
  switch (command) {
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE:
      return TopLevelShow::Minimized;
    case SW_SHOWMAXIMIZED:
      return TopLevelShow::Maximized;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
    case SW_SHOWDEFAULT:
      if ((w->style & WS_MINIMIZE) && w->restoreToMaximized) return TopLevelShow::Maximized;
      return TopLevelShow::Normal;
    default:
      return StateOf(w);
  }
}

RECT MaximizedRect(const Window* w) {
  RECT work;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  const int frame = LayoutNonClient(w, w->Width(), w->Height()).frame;
  InflateRect(&work, frame, frame);
  return work;
}

WPARAM SizeType(TopLevelShow state) {
  switch (state) {
    case TopLevelShow::Minimized:
      return SIZE_MINIMIZED;
    case TopLevelShow::Maximized:
      return SIZE_MAXIMIZED;
    default:
      return SIZE_RESTORED;
  }
}

void ChangeState(Window* w, TopLevelShow target) {
  const TopLevelShow current = StateOf(w);
  if (target == current) return;
  if (current == TopLevelShow::Normal) w->restoreRect = w->rect;
  w->restoreToMaximized = target == TopLevelShow::Minimized && current == TopLevelShow::Maximized;
  w->style &= ~kStateStyles;
  if (target == TopLevelShow::Minimized) w->style |= WS_MINIMIZE;
  if (target == TopLevelShow::Maximized) w->style |= WS_MAXIMIZE;
  // The backend hears of the state first, so that the move below does not become the size the
  // desktop restores the window to.
  if (w->style & WS_VISIBLE) backend::Current().ShowTopLevel(w->handle, target);
  const RECT rect = target == TopLevelShow::Maximized ? MaximizedRect(w)
                    : target == TopLevelShow::Normal  ? w->restoreRect
                                                      : w->rect;
  const RECT oldClient = w->client;
  SetWindowPos(w->handle, nullptr, rect.left, rect.top, rect.right - rect.left,
               rect.bottom - rect.top, SWP_NOZORDER | SWP_NOACTIVATE);
  if (w->destroyed) return;
  const RECT& c = w->client;
  const bool resized = c.right - c.left != oldClient.right - oldClient.left ||
                       c.bottom - c.top != oldClient.bottom - oldClient.top;
  if (!resized)
    Send(w, WM_SIZE, SizeType(target), MAKELPARAM(WORD(c.right - c.left), WORD(c.bottom - c.top)));
}

}  // namespace

WPARAM SizeTypeOf(const Window* w) { return SizeType(StateOf(w)); }

}  // namespace win::user

namespace win {

BOOL ShowWindow(HWND hwnd, int command) {
  user::Window* w = user::FindWindow(hwnd);
  if (!w) return FALSE;
  user::WindowGuard guard;
  const bool wasVisible = (w->style & WS_VISIBLE) != 0;
  const bool show = command != SW_HIDE;
  if (show && !w->parent) {
    user::ChangeState(w, user::StateFor(w, command));
    if (w->destroyed) return wasVisible ? TRUE : FALSE;
  }
  if (show == wasVisible) return wasVisible ? TRUE : FALSE;
  user::Send(w, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
  if (w->destroyed) return wasVisible ? TRUE : FALSE;
  const bool activate = show && !w->parent && command != SW_SHOWNA &&
                        command != SW_SHOWNOACTIVATE && command != SW_SHOWMINNOACTIVE;
  SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER |
                   UINT(show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW) |
                   (activate ? 0u : UINT(SWP_NOACTIVATE)));
  return wasVisible ? TRUE : FALSE;
}

BOOL IsIconic(HWND hwnd) {
  const user::Window* w = user::FindWindow(hwnd);
  return w && (w->style & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hwnd) {
  const user::Window* w = user::FindWindow(hwnd);
  return w && (w->style & WS_MAXIMIZE) ? TRUE : FALSE;
}

}  // namespace win
