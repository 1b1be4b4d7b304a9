/*
 * Records what each window still has to paint (its update region and the erase, frame and internal
 * paint flags) and turns that into WM_NCPAINT, WM_ERASEBKGND and WM_PAINT. RedrawWindow is the
 * centre: it invalidates or validates first and sends messages last, and most of the other entry
 * points go through it. Marks travel down the tree with the area translated into each child's
 * client coordinates. What is not painted at once stays recorded until FindPaintTarget picks the
 * window. Message handlers may destroy windows, so the erase and paint walks test the destroyed
 * flag before they go on to a child.
 */
#include "platform/gdi/RegionApi.h"
#include "platform/rtl/Saturate.h"
#include "platform/user/Messages.h"
#include "platform/user/Painting.h"
#include "platform/user/UserInternal.h"
#include "platform/user/Window.h"

namespace win::user {
namespace {

gdi::Region ClientArea(const Window* w) {
  return gdi::Region(
      RECT{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top});
}

// The whole window (with its non-client area) in client coordinates.
gdi::Region WholeWindowInClient(const Window* w) {
  // The client rectangle is relative to the window's top left, so the window starts at its
  // negative: a 100 by 80 window whose client area begins at (4, 24) gives (-4, -24, 96, 56).
  return gdi::Region(RECT{-w->client.left, -w->client.top, w->Width() - w->client.left,
                          w->Height() - w->client.top});
}

// What of the window a point set in its client coordinates may cover: the window rectangle
// limited by its window region.
gdi::Region ShapeInClient(const Window* w) {
  gdi::Region shape = WholeWindowInClient(w);
  if (const gdi::Region* region = gdi::FindRegion(w->windowRegion)) {
    // Works on a copy, since the offset from window to client coordinates must not move the
    // window's own region.
    gdi::Region r = *region;
    r.Offset(-w->client.left, -w->client.top);
    shape &= r;
  }
  return shape;
}

// A child's window area in its parent's client coordinates.
gdi::Region ChildShapeInParent(const Window* child) {
  // The child's client origin lies at rect plus client in the parent. With rect.left 10 and
  // client.left 4 the shape moves by 14, which takes its left edge from -4 to 10.
  gdi::Region shape = ShapeInClient(child);
  // A window placed beyond the coordinate range has no part within it.
  if (!shape.Offset(vcl::AddSaturated(child->rect.left, child->client.left),
                    vcl::AddSaturated(child->rect.top, child->client.top))) {
    shape.Clear();
  }
  return shape;
}

// Whether a child's window rectangle (in its parent's client coordinates) meets an area's
// bounds: the cheap test that spares building the shapes of children the area misses.
bool Meets(const Window* child, const gdi::Region& area) {
  const RECT& a = child->rect;
  const RECT& b = area.Bounds();
  // The right and bottom edges are exclusive, so rectangles that merely touch do not meet.
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// RDW_ALLCHILDREN wins over RDW_NOCHILDREN. With neither, a parent that clips its children leaves
// them out, and any other parent takes them along because its painting runs over them.
bool IncludesChildren(const Window* w, UINT flags) {
  if (flags & RDW_ALLCHILDREN) return true;
  if (flags & RDW_NOCHILDREN) return false;
  return !(w->style & WS_CLIPCHILDREN);
}

void ForEachChildPart(Window* w, const gdi::Region& area, UINT flags,
                      void (*apply)(Window*, const gdi::Region&, UINT)) {
  if (!IncludesChildren(w, flags)) return;
  // Further down, RDW_ALLCHILDREN still holds; otherwise each child decides by its own style.
  const UINT childFlags = flags & ~RDW_NOCHILDREN;
  // Walks the live child list, so whatever is passed as apply must not send messages or change the
  // tree.
  for (Window* c : w->children) {
    if (!(c->style & WS_VISIBLE) || !Meets(c, area)) continue;
    gdi::Region part = area & ChildShapeInParent(c);
    if (part.IsEmpty()) continue;
    // Undoes the offset of ChildShapeInParent, which leaves the part in the child's own client
    // coordinates for the next level.
    part.Offset(vcl::NegateSaturated(vcl::AddSaturated(c->rect.left, c->client.left)),
                vcl::NegateSaturated(vcl::AddSaturated(c->rect.top, c->client.top)));
    // The part may cover the child's non-client area too.
    apply(c, part, childFlags | RDW_FRAME);
  }
}

void InvalidateTree(Window* w, const gdi::Region& area, UINT flags) {
  gdi::Region client = area & ClientArea(w) & ShapeInClient(w);
  // The frame becomes pending only when the area touches a part of the window's shape outside the
  // client area.
  if ((flags & RDW_FRAME) && !((area & ShapeInClient(w)) - ClientArea(w)).IsEmpty())
    w->framePending = true;
  // A clipping parent does not paint beneath visible children, so their shapes leave its update
  // region. Without the style, the overlap is recorded for parent and child alike.
  if (w->style & WS_CLIPCHILDREN)
    for (Window* c : w->children)
      if ((c->style & WS_VISIBLE) && Meets(c, client)) client -= ChildShapeInParent(c);
  if (!client.IsEmpty()) {
    w->update |= client;
    if (flags & RDW_ERASE) w->erasePending = true;
  }
  if (flags & RDW_INTERNALPAINT) w->internalPaint = true;
  // Passes on the uncut area, because the client region may have just lost the very parts that
  // belong to the children.
  ForEachChildPart(w, area, flags, InvalidateTree);
}

void ValidateTree(Window* w, const gdi::Region& area, UINT flags) {
  w->update -= area;
  // With nothing left to update there is no background left to erase; a partial validation keeps
  // the erase pending unless RDW_NOERASE is given.
  if (w->update.IsEmpty()) w->erasePending = false;
  if (flags & RDW_NOERASE) w->erasePending = false;
  if (flags & RDW_NOINTERNALPAINT) w->internalPaint = false;
  if ((flags & RDW_NOFRAME) || ((flags & RDW_FRAME) && !(area - ClientArea(w)).IsEmpty()))
    w->framePending = false;
  ForEachChildPart(w, area, flags, ValidateTree);
}

// Each flag is cleared before its message is sent, so a nested call does not send it again and a
// new invalidation by the handler stays recorded. The update region is left alone, so WM_PAINT
// remains due.
void EraseNow(Window* w, bool withChildren) {
  if (w->framePending) {
    w->framePending = false;
    Send(w, WM_NCPAINT, 1, 0);
  }
  if (w->erasePending && !w->destroyed) {
    w->erasePending = false;
    if (HDC dc = GetDCEx(w->handle, nullptr, DCX_CACHE | DCX_INTERSECTUPDATE)) {
      Send(w, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
      ReleaseDC(w->handle, dc);
    }
  }
  if (!withChildren) return;
  // A copy, because handlers may add or remove children during the walk.
  const std::vector<Window*> children = w->children;
  for (Window* c : children)
    if (!c->destroyed) EraseNow(c, true);
}

// A pending frame counts too, so a window with nothing else to paint is still found;
// PaintFrameOnly then deals with it without a WM_PAINT.
bool NeedsPaint(const Window* w) {
  return !w->update.IsEmpty() || w->internalPaint || w->framePending;
}

void PaintNow(Window* w, bool withChildren) {
  WindowGuard guard;
  if (IsDrawable(w) && NeedsPaint(w)) {
    w->internalPaint = false;
    Send(w, WM_PAINT, 0, 0);
    // Clears whatever the handler did not validate, so the window does not come up again for the
    // same area.
    if (!w->destroyed) FinishPaintMessage(w);
  }
  if (!withChildren || w->destroyed) return;
  const std::vector<Window*> children = w->children;
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (!(*it)->destroyed) PaintNow(*it, true);
}

// The windows are drawable when their parent is (or they are top-level); each one's own state
// then decides, so the walk never climbs back to the root for every window.
Window* FindIn(const std::vector<Window*>& windows) {
  // Back to front, parents before children, so what is in front is painted last.
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    Window* w = *it;
    // Skipping a window here skips its whole subtree, even where a child has paint pending.
    if (!(w->style & WS_VISIBLE) || !w->redrawEnabled) continue;
    if (NeedsPaint(w)) return w;
    if (Window* c = FindIn(w->children)) return c;
  }
  return nullptr;
}

}  // namespace

Window* FindPaintTarget(HWND filter) {
  if (!filter) return FindIn(TopLevelWindows());
  Window* w = FindWindow(filter);
  // With a filter only that window is considered, not its children. IsDrawable is needed because
  // no walk from the top has checked its ancestors.
  return w && IsDrawable(w) && NeedsPaint(w) ? w : nullptr;
}

bool PaintFrameOnly(Window* window) {
  if (!window->framePending || window->internalPaint || !window->update.IsEmpty()) return false;
  WindowGuard guard;
  window->framePending = false;
  Send(window, WM_NCPAINT, 1, 0);
  return true;
}

void FinishPaintMessage(Window* window) {
  // State is left untouched while inPaint is set.
  if (window->destroyed || window->inPaint) return;
  window->update.Clear();
  window->erasePending = false;
  window->framePending = false;
  window->internalPaint = false;
}

void ForgetWindowInPainting(Window* window) {
  DetachHandedOutDCs(window);
  window->update.Clear();
  window->erasePending = window->framePending = window->internalPaint = false;
}

void Invalidate(Window* w, const gdi::Region* area, UINT flags) {
  if (!IsDrawable(w)) return;
  // RDW_FRAME widens only the default area; an area given by the caller is used as it is.
  const gdi::Region whole = (flags & RDW_FRAME) ? WholeWindowInClient(w) : ClientArea(w);
  InvalidateTree(w, area ? *area : whole, flags);
}

gdi::Region ShapeInParent(const Window* window) { return ChildShapeInParent(window); }

// The former shape must be in the parent's client coordinates, as ShapeInParent gives it. A window
// that is now hidden covers nothing, so all of its former shape is invalidated.
void ExposeInParent(Window* window, const gdi::Region& formerShape) {
  if (!window->parent) return;
  gdi::Region area = formerShape;
  if (window->style & WS_VISIBLE) area -= ChildShapeInParent(window);
  Invalidate(window->parent, &area, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void ExposeAfterPositionChange(Window* w, const RECT& oldRect, const RECT& oldClient, UINT flags) {
  if (flags & SWP_NOREDRAW) return;
  // These go by the flags and not by the rectangles: a call without SWP_NOMOVE counts as a move
  // even to the same place.
  const bool moved = !(flags & SWP_NOMOVE);
  const bool sized = !(flags & SWP_NOSIZE);
  const bool restacked = !(flags & SWP_NOZORDER);
  const bool visible = (w->style & WS_VISIBLE) != 0;
  Window* parent = w->parent;
  if (parent && IsDrawable(parent) && (moved || sized || restacked || (flags & SWP_HIDEWINDOW))) {
    gdi::Region uncovered(oldRect);
    // A window moved from (0, 0, 100, 50) to (20, 0, 120, 50) in the same z-order uncovers (0, 0,
    // 20, 50). After a restack the old and new places are both invalidated, since the overlap with
    // siblings may have changed anywhere in them.
    if (visible && !restacked) uncovered -= gdi::Region(w->rect);
    if (visible && restacked) uncovered |= gdi::Region(w->rect);
    Invalidate(parent, &uncovered, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  }
  if (!visible || !IsDrawable(w)) return;
  const UINT all = RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN;
  const UINT classStyle = w->windowClass ? w->windowClass->style : 0;
  const LONG oldWidth = oldRect.right - oldRect.left, oldHeight = oldRect.bottom - oldRect.top;
  // A child that moves is redrawn whole, while a top-level window that only moves is not. The
  // class styles ask for a full redraw only when that dimension really changed.
  const bool redrawAll = (flags & SWP_SHOWWINDOW) || (moved && parent) ||
                         ((classStyle & CS_HREDRAW) && oldWidth != w->Width()) ||
                         ((classStyle & CS_VREDRAW) && oldHeight != w->Height());
  if (redrawAll) {
    Invalidate(w, nullptr, all);
    return;
  }
  if (sized || (flags & SWP_FRAMECHANGED)) {
    w->framePending = true;
    // Only the newly gained client area is invalidated: growing from 100 by 50 to 120 by 50 leaves
    // (100, 0, 120, 50). After shrinking the region is empty, and it is still passed by address
    // because null would mean the whole client area.
    gdi::Region exposed = ClientArea(w);
    exposed -=
        gdi::Region(RECT{0, 0, oldClient.right - oldClient.left, oldClient.bottom - oldClient.top});
    Invalidate(w, &exposed, RDW_INVALIDATE | RDW_ERASE);
  }
}

}  // namespace win::user

namespace win {

// A rectangle takes precedence over a region, and with neither the whole window or client area is
// meant. RDW_UPDATENOW includes the work of RDW_ERASENOW, so that flag matters only without it.
BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags) {
  user::Window* w = user::FindWindow(hwnd);
  if (!w) return FALSE;
  user::WindowGuard guard;
  gdi::Region area;
  const gdi::Region* areaPtr = nullptr;
  if (rect) {
    area = gdi::Region(*rect);
    areaPtr = &area;
  } else if (const gdi::Region* r = gdi::FindRegion(region)) {
    area = *r;
    areaPtr = &area;
  }
  if (flags & RDW_INVALIDATE) user::Invalidate(w, areaPtr, flags);
  if (flags & RDW_VALIDATE) {
    const gdi::Region whole = user::WholeWindowInClient(w);
    // Validating without an area covers the frame as well, so RDW_FRAME is added to drop a pending
    // WM_NCPAINT.
    user::ValidateTree(w, areaPtr ? *areaPtr : whole, flags | (areaPtr ? 0u : UINT(RDW_FRAME)));
  }
  const bool children = (flags & RDW_ALLCHILDREN) != 0;
  if (flags & RDW_UPDATENOW) {
    user::EraseNow(w, children);
    if (!w->destroyed) user::PaintNow(w, children);
  } else if (flags & RDW_ERASENOW) {
    user::EraseNow(w, children);
  }
  return TRUE;
}

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  return RedrawWindow(hwnd, rect, nullptr, RDW_INVALIDATE | (erase ? UINT(RDW_ERASE) : 0u));
}

BOOL InvalidateRgn(HWND hwnd, HRGN region, BOOL erase) {
  // RedrawWindow takes a handle it cannot find for no region at all and would invalidate
  // everything, so a bad handle is refused here.
  if (region && !gdi::FindRegion(region)) return FALSE;
  return RedrawWindow(hwnd, nullptr, region, RDW_INVALIDATE | (erase ? UINT(RDW_ERASE) : 0u));
}

// RDW_NOCHILDREN keeps the children's own update regions pending, whatever the parent's clipping
// style.
BOOL ValidateRect(HWND hwnd, const RECT* rect) {
  return RedrawWindow(hwnd, rect, nullptr, RDW_VALIDATE | RDW_NOCHILDREN);
}

BOOL ValidateRgn(HWND hwnd, HRGN region) {
  if (region && !gdi::FindRegion(region)) return FALSE;
  return RedrawWindow(hwnd, nullptr, region, RDW_VALIDATE | RDW_NOCHILDREN);
}

BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL erase) {
  user::Window* w = user::FindWindow(hwnd);
  if (!w) return FALSE;
  // Erasing comes before the region is read, because the handlers it runs may change the region.
  if (erase && w->erasePending) user::EraseNow(w, false);
  if (rect) *rect = w->update.Bounds();
  return w->update.IsEmpty() ? FALSE : TRUE;
}

int GetUpdateRgn(HWND hwnd, HRGN region, BOOL erase) {
  user::Window* w = user::FindWindow(hwnd);
  gdi::Region* target = gdi::FindRegion(region);
  if (!w || !target) return ERROR;
  if (erase && w->erasePending) user::EraseNow(w, false);
  *target = w->update;
  return gdi::RegionComplexity(*target);
}

BOOL UpdateWindow(HWND hwnd) {
  user::Window* w = user::FindWindow(hwnd);
  if (!w) return FALSE;
  // Paints this window alone, without waiting for the queue; the answer is TRUE even when nothing
  // was due.
  user::PaintNow(w, false);
  return TRUE;
}

int GetPaintCount(HWND hwnd) {
  user::Window* w = user::FindWindow(hwnd);
  return w ? w->paintCount : 0;
}

}  // namespace win
