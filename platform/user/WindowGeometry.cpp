/*
 * Answers where windows lie on the screen and which window lies under a point, and manages window
 * regions. Child rectangles are stored relative to the parent's client area, so conversions go
 * through ClientOriginOnScreen. HitTest asks windows through WM_NCHITTEST, while the
 * ChildWindowFromPoint calls look at rectangles, regions and styles without sending anything. Both
 * use ContainsScreenPoint, so points outside a window region miss the window.
 */
#include <optional>

#include "platform/gdi/ObjectApi.h"
#include "platform/gdi/RegionApi.h"
#include "platform/gdi/SystemMetrics.h"
#include "platform/rtl/Saturate.h"
#include "platform/user/Messages.h"
#include "platform/user/Painting.h"
#include "platform/user/UserInternal.h"
#include "platform/user/Window.h"

namespace win::user {
namespace {

// A top-level rectangle is already in screen coordinates; a child's is moved by its parent's
// client origin.
RECT ScreenWindowRect(const Window* w) {
  RECT r = w->rect;
  if (w->parent) {
    const POINT origin = ClientOriginOnScreen(w->parent);
    r = RECT{vcl::AddSaturated(r.left, origin.x), vcl::AddSaturated(r.top, origin.y),
             vcl::AddSaturated(r.right, origin.x), vcl::AddSaturated(r.bottom, origin.y)};
  }
  return r;
}

// Right and bottom edges are outside: a rectangle from 0 to 10 holds 9 but not 10, and an empty
// one holds nothing.
bool InRect(const RECT& r, POINT p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

POINT SubtractOrigin(POINT p, POINT origin) {
  return POINT{vcl::SubtractSaturated(p.x, origin.x), vcl::SubtractSaturated(p.y, origin.y)};
}

// Tries siblings from the top down and searches a window's children before asking the window
// itself. An empty result means that no window at this level claims the point.
std::optional<HitResult> HitAmong(const std::vector<Window*>& siblings, POINT screen) {
  // A copy, because a WM_NCHITTEST handler may reorder or change the list.
  const std::vector<Window*> order = siblings;
  for (Window* w : order) {
    if (w->destroyed || !(w->style & WS_VISIBLE) || !ContainsScreenPoint(w, screen)) continue;
    // A disabled window still covers what lies below it, but is sent no message. For a disabled
    // button in a dialog, the HTERROR makes the level above drop the button and ask the dialog
    // itself.
    if (w->style & WS_DISABLED) return HitResult{w, HTERROR};
    const POINT origin = ClientOriginOnScreen(w);
    const RECT client{
        origin.x, origin.y,
        vcl::ClampToInteger(std::int64_t(origin.x) + w->client.right - w->client.left),
        vcl::ClampToInteger(std::int64_t(origin.y) + w->client.bottom - w->client.top)};
    if (InRect(client, screen)) {
      std::optional<HitResult> inner = HitAmong(w->children, screen);
      if (inner && inner->code != HTERROR) return inner;
    }
    const LRESULT code =
        Send(w, WM_NCHITTEST, 0, MAKELPARAM(WORD(SHORT(screen.x)), WORD(SHORT(screen.y))));
    if (w->destroyed) continue;
    // HTTRANSPARENT passes the point on to the next sibling below, and to the parent if no sibling
    // takes it.
    if (code == HTTRANSPARENT) continue;
    return HitResult{w, code};
  }
  return std::nullopt;
}

}  // namespace

bool ContainsScreenPoint(const Window* w, POINT screen) {
  const RECT r = ScreenWindowRect(w);
  if (!InRect(r, screen)) return false;
  if (!w->windowRegion) return true;
  // The region is relative to the window's corner: screen point (130, 75) over a window at (100,
  // 50) is tested as (30, 25).
  return PtInRegion(w->windowRegion, vcl::SubtractSaturated(screen.x, r.left),
                    vcl::SubtractSaturated(screen.y, r.top)) != FALSE;
}

std::optional<HitResult> HitTest(POINT screen) { return HitAmong(TopLevelWindows(), screen); }

}  // namespace win::user

namespace win {

// The result starts at (0, 0) whatever the frame: a client area of {4, 23, 204, 123} inside the
// window gives {0, 0, 200, 100}.
BOOL GetClientRect(HWND hwnd, LPRECT rect) {
  if (!rect) return FALSE;
  if (hwnd == GetDesktopWindow()) {
    *rect = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return TRUE;
  }
  user::Window* w = user::FindWindow(hwnd);
  if (!w) return FALSE;
  *rect = RECT{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
  return TRUE;
}

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
  if (!rect) return FALSE;
  if (hwnd == GetDesktopWindow()) return GetClientRect(hwnd, rect);
  user::Window* w = user::FindWindow(hwnd);
  if (!w) return FALSE;
  *rect = user::ScreenWindowRect(w);
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, LPPOINT point) {
  user::Window* w = user::FindWindow(hwnd);
  if (!w || !point) return FALSE;
  const POINT origin = user::ClientOriginOnScreen(w);
  point->x += origin.x;
  point->y += origin.y;
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, LPPOINT point) {
  user::Window* w = user::FindWindow(hwnd);
  if (!w || !point) return FALSE;
  *point = user::SubtractOrigin(*point, user::ClientOriginOnScreen(w));
  return TRUE;
}

// Shifts all points by the distance between the two client origins. From an origin of (100, 60) to
// one of (20, 10) the shift is (80, 50), so (5, 5) becomes (85, 55). The result packs dx in the
// low word and dy in the high word. An unknown handle gives 0 before a point is touched, but two
// equal origins give 0 too.
int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
  POINT fromOrigin, toOrigin;
  if (from && from != GetDesktopWindow()) {
    user::Window* w = user::FindWindow(from);
    if (!w) return 0;
    fromOrigin = user::ClientOriginOnScreen(w);
  }
  if (to && to != GetDesktopWindow()) {
    user::Window* w = user::FindWindow(to);
    if (!w) return 0;
    toOrigin = user::ClientOriginOnScreen(w);
  }
  const LONG dx = vcl::SubtractSaturated(fromOrigin.x, toOrigin.x);
  const LONG dy = vcl::SubtractSaturated(fromOrigin.y, toOrigin.y);
  for (UINT i = 0; points && i < count; ++i) {
    points[i].x = vcl::AddSaturated(points[i].x, dx);
    points[i].y = vcl::AddSaturated(points[i].y, dy);
  }
  return MAKELONG(WORD(SHORT(dx)), WORD(SHORT(dy)));
}

HWND WindowFromPoint(POINT screenPoint) {
  std::optional<user::HitResult> hit = user::HitTest(screenPoint);
  if (!hit) return nullptr;
  return hit->window->destroyed ? nullptr : hit->window->handle;
}

// Looks at direct children from the top down, without going deeper. A point outside the client
// area gives null, and one inside it that meets no accepted child gives the parent itself.
HWND ChildWindowFromPointEx(HWND parent, POINT clientPoint, UINT flags) {
  user::Window* p = user::FindWindow(parent);
  if (!p) return nullptr;
  const RECT client{0, 0, p->client.right - p->client.left, p->client.bottom - p->client.top};
  if (!user::InRect(client, clientPoint)) return nullptr;
  POINT screen = clientPoint;
  ClientToScreen(parent, &screen);
  for (user::Window* c : p->children) {
    if ((flags & CWP_SKIPINVISIBLE) && !(c->style & WS_VISIBLE)) continue;
    if ((flags & CWP_SKIPDISABLED) && (c->style & WS_DISABLED)) continue;
    if ((flags & CWP_SKIPTRANSPARENT) && (c->exStyle & WS_EX_TRANSPARENT)) continue;
    if (user::ContainsScreenPoint(c, screen)) return c->handle;
  }
  return parent;
}

HWND ChildWindowFromPoint(HWND parent, POINT clientPoint) {
  return ChildWindowFromPointEx(parent, clientPoint, CWP_ALL);
}

int SetWindowRgn(HWND hwnd, HRGN region, BOOL redraw) {
  user::Window* w = user::FindWindow(hwnd);
  if (!w || (region && !gdi::FindRegion(region))) return 0;
  // Setting the region already in place has to stop here, since the code below would delete the
  // handle it is about to keep.
  if (region == w->windowRegion) return 1;
  const bool visible = user::IsDrawable(w);
  // Visibility and the former shape are taken before the change, because the parent must repaint
  // the parts the window no longer covers.
  const gdi::Region formerShape = user::ShapeInParent(w);
  if (w->windowRegion) DeleteObject(w->windowRegion);
  // The window now owns the handle and deletes it when it is replaced or the window is destroyed.
  // Null brings back the plain rectangle.
  w->windowRegion = region;
  // Comes before the repaint, so that DCs already held are clipped to the new shape.
  user::RefreshHandedOutDCs();
  if (visible && redraw) user::ExposeInParent(w, formerShape);
  if (visible && redraw)
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  return 1;
}

// Copies into the caller's region, so the window's own handle is not given away. A window without
// a region gives ERROR.
int GetWindowRgn(HWND hwnd, HRGN region) {
  user::Window* w = user::FindWindow(hwnd);
  gdi::Region* target = gdi::FindRegion(region);
  if (!w || !target || !w->windowRegion) return ERROR;
  *target = *gdi::FindRegion(w->windowRegion);
  return gdi::RegionComplexity(*target);
}

}  // namespace win
