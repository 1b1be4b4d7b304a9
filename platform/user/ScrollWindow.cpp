/*
 * Scrolls part of a client area by moving the pixels already on the root window's surface, so that
 * only what is left uncovered has to be painted. ScrollWindowEx works out its regions in client
 * coordinates and shifts the result to surface coordinates for MovePixels. Areas still waiting for
 * paint are moved by the same distance, child windows follow if asked, and the uncovered region is
 * finally invalidated and reported.
 */
#include <algorithm>
#include <vector>

#include "platform/gdi/RegionApi.h"
#include "platform/rtl/Saturate.h"
#include "platform/user/Painting.h"
#include "platform/user/Rect.h"
#include "platform/user/UserInternal.h"
#include "platform/user/Window.h"

namespace win::user {
namespace {

// Copies the pixels of `dest` (surface coordinates) from (dx, dy) back, through a copy of the
// source rows so overlapping areas move intact.
void MovePixels(WindowSurface& surface, const gdi::Region& dest, int dx, int dy) {
  const RECT bounds = dest.Bounds();
  if (IsRectEmpty(&bounds)) return;
  const LONG width = bounds.right - bounds.left;
  // Covers the bounding box of the destination, zero filled; pixels whose source lies off the
  // surface stay zero.
  std::vector<std::uint32_t> source(std::size_t(width) * std::size_t(bounds.bottom - bounds.top));
  for (LONG y = bounds.top; y < bounds.bottom; ++y)
    for (LONG x = bounds.left; x < bounds.right; ++x) {
      const LONG sx = x - dx, sy = y - dy;
      if (sx < 0 || sy < 0 || sx >= surface.width || sy >= surface.height) continue;
      source[std::size_t(y - bounds.top) * std::size_t(width) + std::size_t(x - bounds.left)] =
          surface.Pixels()[std::size_t(sy) * std::size_t(surface.width) + std::size_t(sx)];
    }
  // Only the region's own rectangles are written, so gaps inside the bounding box keep their
  // pixels.
  dest.ForEachRect([&](const RECT& r) {
    for (LONG y = std::max<LONG>(r.top, 0); y < std::min(r.bottom, surface.height); ++y)
      for (LONG x = std::max<LONG>(r.left, 0); x < std::min(r.right, surface.width); ++x)
        surface.Pixels()[std::size_t(y) * std::size_t(surface.width) + std::size_t(x)] =
            source[std::size_t(y - bounds.top) * std::size_t(width) + std::size_t(x - bounds.left)];
  });
}

void MoveChildren(Window* w, const RECT* scroll, int dx, int dy) {
  // A copy, because moving a child can run code that changes the list.
  const std::vector<Window*> children = w->children;
  for (Window* c : children) {
    if (c->destroyed) continue;
    RECT overlap;
    // A child that only touches the scrolled rectangle in part still moves as a whole.
    if (scroll && !IntersectRect(&overlap, scroll, &c->rect)) continue;
    SetWindowPos(c->handle, nullptr, vcl::AddSaturated(c->rect.left, dx),
                 vcl::AddSaturated(c->rect.top, dy), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
  }
}

}  // namespace
}  // namespace win::user

namespace win {

int ScrollWindowEx(HWND hwnd, int dx, int dy, const RECT* scroll, const RECT* clip,
                   HRGN updateRegion, LPRECT updateRect, UINT flags) {
  user::Window* w = user::FindWindow(hwnd);
  if (!w) return ERROR;
  user::WindowGuard guard;
  RECT client;
  GetClientRect(hwnd, &client);
  RECT source = client, limit = client;
  // Without overlap this leaves an empty source, so nothing moves.
  if (scroll) IntersectRect(&source, scroll, &client);
  if (clip) IntersectRect(&limit, clip, &client);

  gdi::Region uncovered;
  if (user::IsDrawable(w)) {
    const POINT at = user::OffsetInRoot(w);
    const POINT origin{vcl::AddSaturated(at.x, w->client.left),
                       vcl::AddSaturated(at.y, w->client.top)};
    gdi::Region visible = user::VisibleClientInSurface(w);
    // From surface to client coordinates; if the shift fails, nothing counts as visible and no
    // pixels are copied.
    if (!visible.Offset(vcl::NegateSaturated(origin.x), vcl::NegateSaturated(origin.y))) {
      visible.Clear();
    }
    gdi::Region moved = gdi::Region(source) & visible;
    moved.Offset(dx, dy);
    // With a client 100 rows high and dy -10, the moved rows are -10..90, the destination is
    // 0..90, and rows 90..100 end up uncovered. Pixels hidden at the source cannot be copied, so
    // their target counts as uncovered too.
    gdi::Region dest = moved & gdi::Region(limit) & visible;
    gdi::Region destOnSurface = dest;
    destOnSurface.Offset(origin.x, origin.y);
    user::MovePixels(*user::RootOf(w)->surface, destOnSurface, dx, dy);
    uncovered = (gdi::Region(source) & gdi::Region(limit)) - dest;
    // What was waiting to be painted moves along with the pixels.
    gdi::Region pending = w->update & gdi::Region(source);
    pending.Offset(dx, dy);
    // Pending areas leave their old place inside the source and reappear shifted: rows 50..60
    // become 40..50 in that example. Those outside the source stay put.
    w->update = (w->update - gdi::Region(source)) | (pending & gdi::Region(limit));
    user::PresentArea(w, destOnSurface.Bounds());
  }
  if (flags & SW_SCROLLCHILDREN) user::MoveChildren(w, scroll, dx, dy);
  // Moving the children may have destroyed the window, hence the check. A window that cannot be
  // drawn arrives here with nothing uncovered.
  if ((flags & SW_INVALIDATE) && !w->destroyed && !uncovered.IsEmpty())
    user::Invalidate(w, &uncovered,
                     RDW_INVALIDATE | RDW_ALLCHILDREN | ((flags & SW_ERASE) ? RDW_ERASE : 0u));
  if (gdi::Region* out = gdi::FindRegion(updateRegion)) *out = uncovered;
  if (updateRect) *updateRect = uncovered.Bounds();
  return gdi::RegionComplexity(uncovered);
}

// Children move only when the whole client area scrolls; with a rectangle given they stay where
// they are.
BOOL ScrollWindow(HWND hwnd, int dx, int dy, const RECT* scroll, const RECT* clip) {
  const UINT flags = SW_INVALIDATE | SW_ERASE | (scroll ? 0u : UINT(SW_SCROLLCHILDREN));
  return ScrollWindowEx(hwnd, dx, dy, scroll, clip, nullptr, nullptr, flags) != ERROR ? TRUE
                                                                                      : FALSE;
}

}  // namespace win
