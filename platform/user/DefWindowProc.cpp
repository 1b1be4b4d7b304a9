/*
 * Gives the default answer to window messages. DefWindowProcA looks the window up, holds a guard
 * and switches on the message, leaving the longer cases to the helpers. Many answers lead to
 * further messages: a changed position becomes WM_MOVE and WM_SIZE, and SC_CLOSE becomes WM_CLOSE,
 * which destroys the window. Cursor, mouse activation and wheel messages are passed to the parent,
 * so they can climb the window tree.
 */
#include <algorithm>
#include <cstring>

#include "platform/gdi/Draw.h"
#include "platform/rtl/Saturate.h"
#include "platform/user/Input.h"
#include "platform/user/Messages.h"
#include "platform/user/Painting.h"
#include "platform/user/UserInternal.h"
#include "platform/user/Window.h"

namespace win::user {
namespace {

POINT PointFromLParam(LPARAM lParam) { return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

// WS_CAPTION is made of two bits, one of them WS_BORDER, so testing for nonzero would take a
// merely bordered window for a captioned one.
bool HasCaption(const Window* w) { return (w->style & WS_CAPTION) == WS_CAPTION; }

LRESULT SetText(Window* w, LPCSTR text) {
  w->text = text ? text : "";
  ReframeTopLevel(w);
  if (HasCaption(w)) RedrawWindow(w->handle, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
  return TRUE;
}

LRESULT GetText(const Window* w, WPARAM capacity, LPARAM buffer) {
  char* out = reinterpret_cast<char*>(buffer);
  if (!out || capacity == 0) return 0;
  // One byte is kept for the terminator: with capacity 4, "Hello" is returned as "Hel" and the
  // result is 3.
  const std::size_t n = std::min<std::size_t>(w->text.size(), capacity - 1);
  std::memcpy(out, w->text.data(), n);
  out[n] = '\0';
  return LRESULT(n);
}

LRESULT EraseBackground(Window* w, HDC dc) {
  // Without a class brush nothing is painted, and the 0 reports that the background was not
  // erased.
  HBRUSH brush = w->windowClass ? w->windowClass->background : nullptr;
  if (!brush) return 0;
  RECT client;
  GetClientRect(w->handle, &client);
  FillRect(dc, &client, brush);
  return 1;
}

LRESULT AnnounceNewPosition(Window* w, const WINDOWPOS* wp) {
  if (!wp) return 0;
  // WM_MOVE carries the client area's origin, not the window's: a window at 100 whose client
  // begins 8 further in reports 108.
  if (!(wp->flags & SWP_NOCLIENTMOVE))
    Send(w, WM_MOVE, 0,
         MAKELPARAM(WORD(vcl::AddSaturated(w->rect.left, w->client.left)),
                    WORD(vcl::AddSaturated(w->rect.top, w->client.top))));
  // The WM_MOVE handler may have destroyed the window, so that is checked before WM_SIZE is sent.
  if (!(wp->flags & SWP_NOCLIENTSIZE) && !w->destroyed)
    Send(
        w, WM_SIZE, SizeTypeOf(w),
        MAKELPARAM(WORD(w->client.right - w->client.left), WORD(w->client.bottom - w->client.top)));
  return 0;
}

LRESULT ChooseCursor(Window* w, WPARAM wParam, LPARAM lParam) {
  // The parent is asked first, and a parent that defaults asks its own, so the outermost ancestor
  // can decide before the class cursor is used.
  if (w->parent && Send(w->parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
  // The hit code is the signed low word; without the SHORT cast the negative HTERROR would not
  // match.
  const SHORT hit = SHORT(LOWORD(std::uintptr_t(lParam)));
  if (hit == HTCLIENT) {
    if (w->windowClass && w->windowClass->cursor) {
      SetCursor(w->windowClass->cursor);
      return TRUE;
    }
    return FALSE;
  }
  if (hit == HTERROR) return FALSE;
  SetCursor(LoadCursorA(nullptr, IDC_ARROW));
  return TRUE;
}

// What the frame's buttons and the system menu ask for.
LRESULT SystemCommand(Window* w, WPARAM command) {
  // The low four bits of a system command are not part of its id, so 0xF063 still counts as
  // SC_CLOSE, 0xF060.
  switch (command & 0xFFF0) {
    case SC_CLOSE:
      return Send(w, WM_CLOSE, 0, 0);
    case SC_MINIMIZE:
      ShowWindow(w->handle, SW_MINIMIZE);
      return 0;
    case SC_MAXIMIZE:
      ShowWindow(w->handle, SW_MAXIMIZE);
      return 0;
    case SC_RESTORE:
      ShowWindow(w->handle, SW_RESTORE);
      return 0;
    default:
      return 0;
  }
}

// Alt+F4 closes the top-level window the key was typed in.
LRESULT SystemKey(Window* w, WPARAM key, LPARAM keyData) {
  // Bit 29 of the key data is set while Alt is held. The command is posted, so the close runs
  // after this key message has been handled.
  const bool alt = (DWORD(keyData) & (1u << 29)) != 0;
  if (key == VK_F4 && alt) PostMessageA(RootOf(w)->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
  return 0;
}

LRESULT PaintDefault(HWND hwnd) {
  PAINTSTRUCT ps;
  // BeginPaint validates the update region even though nothing is drawn; otherwise WM_PAINT would
  // keep coming back.
  if (BeginPaint(hwnd, &ps)) EndPaint(hwnd, &ps);
  return 0;
}

}  // namespace
}  // namespace win::user

namespace win {

LRESULT DefWindowProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  user::Window* w = user::FindWindow(hwnd);
  if (!w) return 0;
  user::WindowGuard guard;
  switch (message) {
    case WM_NCCREATE: {
      const auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
      // An integer resource name is not a pointer to text and must not be read as one.
      if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) w->text = cs->lpszName;
      return TRUE;
    }
    case WM_NCCALCSIZE: {
      auto* rect = reinterpret_cast<RECT*>(lParam);
      if (rect) *rect = user::DefaultClientRect(w, *rect);
      return 0;
    }
    case WM_NCHITTEST:
      return user::DefaultHitTest(w, user::PointFromLParam(lParam));
    case WM_NCPAINT:
      user::DefaultNcPaint(w);
      return 0;
    case WM_NCACTIVATE:
      if (user::HasCaption(w)) RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
      return TRUE;
    case WM_PAINT:
      return user::PaintDefault(hwnd);
    case WM_ERASEBKGND:
      return user::EraseBackground(w, reinterpret_cast<HDC>(wParam));
    case WM_WINDOWPOSCHANGED:
      return user::AnnounceNewPosition(w, reinterpret_cast<const WINDOWPOS*>(lParam));
    case WM_SETTEXT:
      return user::SetText(w, reinterpret_cast<LPCSTR>(lParam));
    case WM_GETTEXT:
      return user::GetText(w, wParam, lParam);
    case WM_GETTEXTLENGTH:
      return LRESULT(w->text.size());
    case WM_SETREDRAW: {
      const bool wasEnabled = w->redrawEnabled;
      // Only a change from off to on redraws; repeating TRUE does nothing more.
      w->redrawEnabled = wParam != 0;
      // Whatever changed while drawing was off was not recorded: all of it is due now.
      if (w->redrawEnabled && !wasEnabled)
        RedrawWindow(hwnd, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
      return 0;
    }
    case WM_SETCURSOR:
      return user::ChooseCursor(w, wParam, lParam);
    case WM_MOUSEACTIVATE:
      if (w->parent)
        if (LRESULT r = user::Send(w->parent, WM_MOUSEACTIVATE, wParam, lParam)) return r;
      return MA_ACTIVATE;
    case WM_ACTIVATE:
      // SetActiveWindow stores the active handle before it sends this message, so SetFocus finds
      // the window active and does not activate it again.
      if (LOWORD(wParam) != WA_INACTIVE) SetFocus(hwnd);
      return 0;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
      // An unhandled wheel message climbs from parent to parent and ends with 0 at the top.
      return w->parent ? user::Send(w->parent, message, wParam, lParam) : 0;
    case WM_CLOSE:
      // A window procedure that handles WM_CLOSE without passing it on keeps its window open.
      DestroyWindow(hwnd);
      return 0;
    case WM_SYSCOMMAND:
      return user::SystemCommand(w, wParam);
    case WM_SYSKEYDOWN:
      return user::SystemKey(w, wParam, lParam);
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
      return user::ScrollBarNcMouse(w, message, wParam, user::PointFromLParam(lParam));
    default:
      return 0;
  }
}

}  // namespace win
