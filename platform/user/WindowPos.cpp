/*
 * Moves, sizes, restacks, shows, hides and enables windows. MoveWindow and BringWindowToTop are
 * thin calls into SetWindowPos, which strips a request down to its real changes, lets the window
 * edit it through WM_WINDOWPOSCHANGING, applies it to the window record, and then informs the
 * backend, the painting code and the window itself. The flags in WINDOWPOS carry the outcome from
 * step to step. A window rectangle is relative to the parent's client area, a client rectangle to
 * the window's own corner. A handler can destroy the window during a message, so a WindowGuard
 * keeps its record readable until the call ends.
 */
#include <algorithm>

#include "platform/rtl/Saturate.h"
#include "platform/user/Backend.h"
#include "platform/user/Input.h"
#include "platform/user/Messages.h"
#include "platform/user/UserInternal.h"
#include "platform/user/Window.h"

namespace win::user {
namespace {

// SWP_NOCLIENTSIZE and SWP_NOCLIENTMOVE are left out because SetWindowPos works them out itself; a
// caller's values for them are masked off.
constexpr UINT kCallerFlags = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW |
                              SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_SHOWWINDOW | SWP_HIDEWINDOW |
                              SWP_NOCOPYBITS | SWP_NOOWNERZORDER | SWP_NOSENDCHANGING |
                              SWP_DEFERERASE | SWP_ASYNCWINDOWPOS;

// Where in its sibling list the window would stand after the z-order request; -1 for a request
// that names no usable place.
std::ptrdiff_t ZOrderTarget(Window* w, HWND insertAfter) {
  std::vector<Window*> siblings = SiblingList(w);
  // Erased from a copy, so the index counts the other siblings, which is what Restack needs after
  // it has erased w from the real list. A request to stand behind itself therefore finds no match
  // and gives -1.
  std::erase(siblings, w);
  std::size_t index;
  if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST) {
    index = 0;
    // An ordinary top-level window stops below the topmost ones: with T topmost and siblings T, A,
    // w, HWND_TOP gives 1, between T and A.
    if (!w->parent && insertAfter == HWND_TOP && !(w->exStyle & WS_EX_TOPMOST))
      while (index < siblings.size() && (siblings[index]->exStyle & WS_EX_TOPMOST)) ++index;
  } else if (insertAfter == HWND_BOTTOM) {
    index = siblings.size();
  } else if (insertAfter == HWND_NOTOPMOST) {
    index = 0;
    while (index < siblings.size() && (siblings[index]->exStyle & WS_EX_TOPMOST)) ++index;
  } else {
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [&](Window* s) { return s->handle == insertAfter; });
    if (it == siblings.end()) return -1;
    index = std::size_t(it - siblings.begin()) + 1;
  }
  return std::ptrdiff_t(index);
}

// The index of w in the full list equals the number of siblings ahead of it, so it compares
// directly with ZOrderTarget, which counts without w.
std::ptrdiff_t CurrentIndex(Window* w) {
  const std::vector<Window*>& siblings = SiblingList(w);
  return std::find(siblings.begin(), siblings.end(), w) - siblings.begin();
}

bool ZOrderUnchanged(Window* w, HWND insertAfter) {
  // Gaining or losing WS_EX_TOPMOST is a change even when the position in the list stays the same,
  // so it is tested before the positions are compared.
  if (!w->parent && (insertAfter == HWND_TOPMOST) != ((w->exStyle & WS_EX_TOPMOST) != 0) &&
      (insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST))
    return false;
  const std::ptrdiff_t target = ZOrderTarget(w, insertAfter);
  return target < 0 || target == CurrentIndex(w);
}

// Marks as "no change" whatever the request would leave as it is.
void DropNoOps(Window* w, WINDOWPOS& wp) {
  // Clamped before the comparison, so that a negative size counts as no change on a window that is
  // already empty.
  wp.cx = std::max(wp.cx, 0);
  wp.cy = std::max(wp.cy, 0);
  if (!(wp.flags & SWP_NOSIZE) && wp.cx == w->Width() && wp.cy == w->Height())
    wp.flags |= SWP_NOSIZE;
  if (!(wp.flags & SWP_NOMOVE) && wp.x == w->rect.left && wp.y == w->rect.top)
    wp.flags |= SWP_NOMOVE;
  if (!(wp.flags & SWP_NOZORDER) && ZOrderUnchanged(w, wp.hwndInsertAfter))
    wp.flags |= SWP_NOZORDER;
  const bool visible = (w->style & WS_VISIBLE) != 0;
  // Both at once cancel out. Without this step the tests below would drop just one of them, and a
  // visible window would end up hidden.
  if ((wp.flags & SWP_SHOWWINDOW) && (wp.flags & SWP_HIDEWINDOW))
    wp.flags &= ~(SWP_SHOWWINDOW | SWP_HIDEWINDOW);
  if (visible) wp.flags &= ~SWP_SHOWWINDOW;
  if (!visible) wp.flags &= ~SWP_HIDEWINDOW;
}

bool ChangesNothing(const WINDOWPOS& wp) {
  const UINT none = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER;
  return (wp.flags & none) == none &&
         !(wp.flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW | SWP_FRAMECHANGED));
}

void Restack(Window* w, HWND insertAfter) {
  const std::ptrdiff_t target = ZOrderTarget(w, insertAfter);
  if (!w->parent) {
    if (insertAfter == HWND_TOPMOST) w->exStyle |= WS_EX_TOPMOST;
    if (insertAfter == HWND_NOTOPMOST) w->exStyle &= ~WS_EX_TOPMOST;
  }
  // The style bits above are already set, while the list keeps its order when the request names no
  // usable place.
  if (target < 0) return;
  std::vector<Window*>& siblings = SiblingList(w);
  std::erase(siblings, w);
  siblings.insert(siblings.begin() + target, w);
}

POINT ClientOriginInParent(const RECT& rect, const RECT& client) {
  return POINT{vcl::AddSaturated(rect.left, client.left), vcl::AddSaturated(rect.top, client.top)};
}

// Where SetWindowPos puts the window rectangle; sizes keep the far edges within the coordinate
// range.
RECT PlacedRect(const RECT& old, const WINDOWPOS& wp) {
  const bool move = !(wp.flags & SWP_NOMOVE);
  const bool size = !(wp.flags & SWP_NOSIZE);
  const LONG left = move ? wp.x : old.left;
  const LONG top = move ? wp.y : old.top;
  // Widths are 64-bit so the sum cannot overflow before it is clamped: left 2147483600 with cx 100
  // puts the right edge at 2147483647, leaving a width of 47.
  const std::int64_t width = size ? std::max(wp.cx, 0) : std::int64_t(old.right) - old.left;
  const std::int64_t height = size ? std::max(wp.cy, 0) : std::int64_t(old.bottom) - old.top;
  return RECT{left, top, vcl::ClampToInteger(left + width), vcl::ClampToInteger(top + height)};
}

bool SameSize(const RECT& a, const RECT& b) {
  return a.right - a.left == b.right - b.left && a.bottom - a.top == b.bottom - b.top;
}

}  // namespace

// Asks the window for its client area: with wParam FALSE, lParam is one RECT that goes in as the
// window rectangle and comes back as the client rectangle in the same coordinates. It is then
// stored relative to the window, so window left 100 and answered left 104 give client.left 4. The
// record is written after the message, so the caller must hold a WindowGuard and test destroyed
// afterwards.
void RecalculateClient(Window* window, const RECT& windowRect) {
  NCCALCSIZE_PARAMS params;
  params.rgrc[0] = windowRect;
  Send(window, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&params.rgrc[0]));
  RECT c = params.rgrc[0];
  // An answer with crossed edges becomes an empty client area rather than a negative size.
  c.right = std::max(c.right, c.left);
  c.bottom = std::max(c.bottom, c.top);
  window->rect = windowRect;
  window->client = RECT{vcl::SubtractSaturated(c.left, windowRect.left),
                        vcl::SubtractSaturated(c.top, windowRect.top),
                        vcl::SubtractSaturated(c.right, windowRect.left),
                        vcl::SubtractSaturated(c.bottom, windowRect.top)};
}

}  // namespace win::user

namespace win {

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  user::Window* w = user::FindWindow(hwnd);
  if (!w) return FALSE;
  user::WindowGuard guard;
  WINDOWPOS wp{hwnd, insertAfter, x, y, cx, cy, flags & user::kCallerFlags};
  user::DropNoOps(w, wp);
  if (user::ChangesNothing(wp)) return TRUE;
  if (!(wp.flags & SWP_NOSENDCHANGING)) {
    user::Send(w, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&wp));
    if (w->destroyed) return FALSE;
    // The handler may have rewritten any field of wp, so the request is reduced again before it is
    // applied.
    user::DropNoOps(w, wp);
    if (user::ChangesNothing(wp)) return TRUE;
  }

  // Read after WM_WINDOWPOSCHANGING, since its handler may itself have moved the window.
  const RECT oldRect = w->rect;
  const RECT oldClient = w->client;
  const RECT newRect = user::PlacedRect(oldRect, wp);
  // A top-level window whose new size the picture memory cannot hold keeps its old one.
  if (!w->parent && w->surface &&
      !w->surface->Resize(newRect.right - newRect.left, newRect.bottom - newRect.top)) {
    // The rectangle, styles and z-order are still untouched here, so a refusal also drops the rest
    // of the request.
    return FALSE;
  }
  if (!(wp.flags & SWP_NOSIZE) || (wp.flags & SWP_FRAMECHANGED)) {
    user::RecalculateClient(w, newRect);
    if (w->destroyed) return FALSE;
  } else {
    // A pure move needs no new client rectangle, because that one is relative to the window's
    // corner.
    w->rect = newRect;
  }
  if (user::SameSize(oldClient, w->client)) wp.flags |= SWP_NOCLIENTSIZE;
  // Compared in the parent's coordinates: left 100 with client.left 4 and left 98 with client.left
  // 6 both give 104, so the client area has not moved.
  const POINT oldOrigin = user::ClientOriginInParent(oldRect, oldClient);
  const POINT newOrigin = user::ClientOriginInParent(w->rect, w->client);
  if (oldOrigin == newOrigin) wp.flags |= SWP_NOCLIENTMOVE;

  if (!(wp.flags & SWP_NOZORDER)) user::Restack(w, wp.hwndInsertAfter);
  if (wp.flags & SWP_SHOWWINDOW) w->style |= WS_VISIBLE;
  if (wp.flags & SWP_HIDEWINDOW) w->style &= ~WS_VISIBLE;

  if (!w->parent) {
    // The place goes out before the show state, and both are read from w after its rectangle and
    // styles are final.
    if ((wp.flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE) ||
        (wp.flags & SWP_FRAMECHANGED))
      backend::Current().MoveTopLevel(hwnd, user::PlaceOf(w));
    if (wp.flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW))
      backend::Current().ShowTopLevel(hwnd, user::ShowStateOf(w));
  }
  user::RefreshHandedOutDCs();
  user::ExposeAfterPositionChange(w, oldRect, oldClient, wp.flags);
  if (wp.flags & SWP_HIDEWINDOW) user::ForgetWindowInInput(w, user::Leaving::Hidden);

  user::Send(w, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&wp));
  if (w->destroyed) return TRUE;
  // SWP_SHOWWINDOW survives DropNoOps only if the window was hidden, so showing a visible window
  // again does not activate it.
  if ((wp.flags & SWP_SHOWWINDOW) && !w->parent && !(wp.flags & SWP_NOACTIVATE))
    SetActiveWindow(hwnd);
  return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  return SetWindowPos(hwnd, nullptr, x, y, width, height,
                      SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0u : UINT(SWP_NOREDRAW)));
}

BOOL BringWindowToTop(HWND hwnd) {
  return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

BOOL IsWindowVisible(HWND hwnd) {
  user::Window* w = user::FindWindow(hwnd);
  return w && user::IsShowing(w) ? TRUE : FALSE;
}

// The result tells whether the window was disabled before, not whether the call worked.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
  user::Window* w = user::FindWindow(hwnd);
  if (!w) return FALSE;
  const bool wasDisabled = (w->style & WS_DISABLED) != 0;
  // Already in the wanted state, so no message is sent.
  if (wasDisabled == !enable) return wasDisabled ? TRUE : FALSE;
  user::WindowGuard guard;
  if (enable) {
    w->style &= ~WS_DISABLED;
  } else {
    // Sent while the window is still enabled, so that it can end a drag or other mode before input
    // is cut off.
    user::Send(w, WM_CANCELMODE, 0, 0);
    if (w->destroyed) return FALSE;
    w->style |= WS_DISABLED;
    user::ForgetWindowInInput(w, user::Leaving::Disabled);
  }
  user::Send(w, WM_ENABLE, enable ? TRUE : FALSE, 0);
  return wasDisabled ? TRUE : FALSE;
}

// Looks at the window's own style alone; a disabled parent does not count, unlike a hidden one in
// IsWindowVisible.
BOOL IsWindowEnabled(HWND hwnd) {
  user::Window* w = user::FindWindow(hwnd);
  return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

}  // namespace win
