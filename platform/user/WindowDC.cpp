/*
 * Hands out device contexts that draw on a top-level window's surface, clipped to what can be seen
 * of one window. The visible region is worked out in root surface coordinates, from the window up
 * through its ancestors, and then moved to the DC's own origin. Each DC is recorded with its
 * window and flags, so that RefreshHandedOutDCs can rebuild its clipping when the tree changes.
 * Drawing reaches the screen when ReleaseDC presents the DC's visible bounds, and BeginPaint and
 * EndPaint wrap the same path around the update region.
 */
#include <algorithm>
#include <optional>
#include <unordered_map>

#include "platform/gdi/DcApi.h"
#include "platform/gdi/RegionApi.h"
#include "platform/rtl/Saturate.h"
#include "platform/user/Backend.h"
#include "platform/user/Messages.h"
#include "platform/user/Painting.h"
#include "platform/user/UserInternal.h"
#include "platform/user/Window.h"

namespace win::user {
namespace {

// A DC the window system handed out, with what it needs to rebuild its visible region when the
// tree changes while the DC is held.
struct HandedOutDC {
  HDC dc = nullptr;
  // Becomes null when the window goes away while the program still holds the DC. The entry itself
  // stays until ReleaseDC.
  Window* window = nullptr;
  DWORD flags = 0;
  std::optional<gdi::Region> intersect;  // device coordinates
  std::optional<gdi::Region> exclude;
};

// By DC: a program may hold many at once (a canvas per control of a large form).
std::unordered_map<HDC, HandedOutDC>& HandedOut() {
  static std::unordered_map<HDC, HandedOutDC> dcs;
  return dcs;
}

// The window rectangle cut by its window region, if it has one. The region is kept relative to the
// window, so it is moved to the window's place in the surface. If that move leaves the coordinate
// range, the shape is empty.
gdi::Region ShapeInSurface(const Window* w) {
  const POINT at = OffsetInRoot(w);
  gdi::Region shape(
      RECT{at.x, at.y, vcl::AddSaturated(at.x, w->Width()), vcl::AddSaturated(at.y, w->Height())});
  if (const gdi::Region* region = gdi::FindRegion(w->windowRegion)) {
    gdi::Region r = *region;
    if (!r.Offset(at.x, at.y)) r.Clear();
    shape &= r;
  }
  return shape;
}

gdi::Region ClientInSurface(const Window* w) {
  const POINT at = OffsetInRoot(w);
  return gdi::Region(
      RECT{vcl::AddSaturated(at.x, w->client.left), vcl::AddSaturated(at.y, w->client.top),
           vcl::AddSaturated(at.x, w->client.right), vcl::AddSaturated(at.y, w->client.bottom)});
}

// The surface point that is (0, 0) for the DC: the window's corner for a window DC, the client
// area's corner otherwise.
POINT DeviceOrigin(const Window* w, bool windowArea) {
  POINT at = OffsetInRoot(w);
  if (!windowArea) {
    at.x = vcl::AddSaturated(at.x, w->client.left);
    at.y = vcl::AddSaturated(at.y, w->client.top);
  }
  return at;
}

// Takes the visible children of `parent` (up to `last`, excluded) out of `visible`. Only those
// whose rectangle meets what is left need their shape built.
void ExcludeChildren(gdi::Region& visible, const Window* parent, const Window* last) {
  const POINT at = OffsetInRoot(parent);
  // The sums are 64-bit because child rectangles may lie near the ends of the LONG range.
  const std::int64_t left = std::int64_t(at.x) + parent->client.left;
  const std::int64_t top = std::int64_t(at.y) + parent->client.top;
  for (const Window* s : parent->children) {
    // Children are stored topmost first, so stopping at `last` subtracts just the siblings above
    // it.
    if (s == last || visible.IsEmpty()) break;
    if (!(s->style & WS_VISIBLE)) continue;
    const RECT& b = visible.Bounds();
    if (s->rect.left + left >= b.right || s->rect.right + left <= b.left ||
        s->rect.top + top >= b.bottom || s->rect.bottom + top <= b.top)
      continue;
    visible -= ShapeInSurface(s);
  }
}

// Starts from the window's own shape and cuts it by the client area and shape of each ancestor.
// DCX_CLIPSIBLINGS decides whether the window's own siblings are removed, while for each ancestor
// its WS_CLIPSIBLINGS style decides. A top-level window skips the loop, so other top-level windows
// take nothing away from it.
gdi::Region VisibleInSurface(const Window* w, DWORD flags) {
  if (!IsShowing(w) || w->destroyed) return gdi::Region();
  gdi::Region visible = ShapeInSurface(w);
  if (!(flags & DCX_WINDOW)) visible &= ClientInSurface(w);
  for (const Window* c = w; c->parent && !visible.IsEmpty(); c = c->parent) {
    const Window* p = c->parent;
    visible &= ClientInSurface(p) & ShapeInSurface(p);
    const bool clipSiblings = c == w ? (flags & DCX_CLIPSIBLINGS) : (c->style & WS_CLIPSIBLINGS);
    if (clipSiblings) ExcludeChildren(visible, p, c);
  }
  if (flags & DCX_CLIPCHILDREN) ExcludeChildren(visible, w, nullptr);
  return visible;
}

// Moves the visible region from surface to device coordinates, then applies the caller's regions,
// which are already in device coordinates. With a client origin of (30, 50), a visible area of
// {30, 50, 130, 90} becomes {0, 0, 100, 40}.
gdi::Region DeviceVisible(const HandedOutDC& record) {
  const Window* w = record.window;
  if (!w) return gdi::Region();
  gdi::Region visible = VisibleInSurface(w, record.flags);
  const POINT origin = DeviceOrigin(w, record.flags & DCX_WINDOW);
  // Pixels beyond the range of device coordinates cannot be drawn on.
  if (!visible.Offset(vcl::NegateSaturated(origin.x), vcl::NegateSaturated(origin.y))) {
    visible.Clear();
  }
  if (record.intersect) visible &= *record.intersect;
  if (record.exclude) visible -= *record.exclude;
  return visible;
}

// A DC whose window is gone is pointed at an empty surface, so the program can keep using its
// handle without reaching freed pixels.
void Retarget(const HandedOutDC& record) {
  Window* w = record.window;
  if (!w) {
    gdi::RetargetSurfaceDC(record.dc, gdi::Surface{}, POINT{}, nullptr);
    return;
  }
  const gdi::Region visible = DeviceVisible(record);
  gdi::RetargetSurfaceDC(record.dc, RootOf(w)->surface->View(),
                         DeviceOrigin(w, record.flags & DCX_WINDOW), &visible);
}

DWORD StyleClipFlags(const Window* w) {
  DWORD flags = 0;
  if (w->style & WS_CLIPCHILDREN) flags |= DCX_CLIPCHILDREN;
  if (w->style & WS_CLIPSIBLINGS) flags |= DCX_CLIPSIBLINGS;
  return flags;
}

// `dirty` is in surface coordinates and is cut to the surface first. Nothing is sent for a hidden
// root or an empty rectangle.
void Present(Window* root, RECT dirty) {
  if (!root->surface || !IsShowing(root)) return;
  dirty.left = std::max<LONG>(dirty.left, 0);
  dirty.top = std::max<LONG>(dirty.top, 0);
  dirty.right = std::min(dirty.right, root->surface->width);
  dirty.bottom = std::min(dirty.bottom, root->surface->height);
  if (dirty.left >= dirty.right || dirty.top >= dirty.bottom) return;
  backend::Current().Present(root->handle, root->surface->View(), dirty);
}

}  // namespace

HDC HandOutDC(Window* w, DWORD flags, std::optional<gdi::Region> intersect,
              std::optional<gdi::Region> exclude) {
  HandedOutDC record{nullptr, w, flags, std::move(intersect), std::move(exclude)};
  const gdi::Region visible = DeviceVisible(record);
  record.dc = gdi::CreateSurfaceDC(RootOf(w)->surface->View(), DeviceOrigin(w, flags & DCX_WINDOW),
                                   &visible);
  const HDC dc = record.dc;
  // A DC that could not be created is not recorded, so the table holds no null key.
  if (dc) HandedOut().emplace(dc, std::move(record));
  return dc;
}

// Needed after any change that moves, hides, covers or reshapes windows, as SetWindowRgn does,
// because a held DC keeps its old clipping until then.
void RefreshHandedOutDCs() {
  for (const auto& [dc, record] : HandedOut()) Retarget(record);
}

// Has to run before the window's record is freed, since the table holds plain pointers that a
// later refresh would follow.
void DetachHandedOutDCs(Window* window) {
  for (auto& [dc, record] : HandedOut()) {
    if (record.window != window) continue;
    record.window = nullptr;
    Retarget(record);
  }
}

void PresentArea(Window* window, const RECT& surfaceRect) { Present(RootOf(window), surfaceRect); }

gdi::Region VisibleClientInSurface(Window* window) {
  // Leaves the areas under child windows in the result, even when the window has WS_CLIPCHILDREN.
  return VisibleInSurface(window, StyleClipFlags(window) & ~DCX_CLIPCHILDREN);
}

}  // namespace win::user

namespace win {

HDC GetDCEx(HWND hwnd, HRGN clip, DWORD flags) {
  user::Window* w = user::FindWindow(hwnd);
  if (!w) return nullptr;
  std::optional<gdi::Region> intersect, exclude;
  const gdi::Region* clipRegion = gdi::FindRegion(clip);
  // Without one of the two flags the region is ignored. With both set, it is used for
  // intersecting.
  if (clipRegion && (flags & (DCX_INTERSECTRGN | DCX_EXCLUDERGN))) {
    // The region comes in screen coordinates; the DC works in device coordinates.
    gdi::Region r = *clipRegion;
    POINT at = user::ClientOriginOnScreen(w);
    if (flags & DCX_WINDOW) {
      RECT wr;
      GetWindowRect(hwnd, &wr);
      at = POINT{wr.left, wr.top};
    }
    // With the DC origin at screen (100, 200), a region starting at (110, 220) starts at (10, 20)
    // in the DC. This works on a copy, so the caller's region keeps its coordinates.
    if (!r.Offset(vcl::NegateSaturated(at.x), vcl::NegateSaturated(at.y))) r.Clear();
    (flags & DCX_INTERSECTRGN ? intersect : exclude) = std::move(r);
  }
  if (flags & DCX_INTERSECTUPDATE) {
    // The update region is in client coordinates, so a window DC needs it shifted by the client
    // area's offset inside the window.
    gdi::Region update = w->update;
    if (flags & DCX_WINDOW) update.Offset(w->client.left, w->client.top);
    intersect = intersect ? (*intersect & update) : update;
  }
  return user::HandOutDC(w, flags, std::move(intersect), std::move(exclude));
}

HDC GetDC(HWND hwnd) {
  user::Window* w = user::FindWindow(hwnd);
  return w ? GetDCEx(hwnd, nullptr, user::StyleClipFlags(w)) : nullptr;
}

HDC GetWindowDC(HWND hwnd) {
  user::Window* w = user::FindWindow(hwnd);
  return w ? GetDCEx(hwnd, nullptr, DCX_WINDOW | (user::StyleClipFlags(w) & DCX_CLIPSIBLINGS))
           : nullptr;
}

// The window argument is ignored, because the table knows which window the DC belongs to. An
// unknown DC gives 0 and is left alone.
int ReleaseDC(HWND, HDC dc) {
  auto& dcs = user::HandedOut();
  const auto it = dcs.find(dc);
  if (it == dcs.end()) return 0;
  // Moved out before the erase, which destroys the entry, because the record is still needed to
  // work out what to present.
  const user::HandedOutDC record = std::move(it->second);
  dcs.erase(it);
  DeleteDC(dc);
  if (user::Window* w = record.window) {
    // The visible bounds are worked out afresh from the present tree and moved back to surface
    // coordinates. The whole of them is presented, however little was drawn.
    RECT dirty = user::DeviceVisible(record).Bounds();
    const POINT origin = user::DeviceOrigin(w, record.flags & DCX_WINDOW);
    dirty =
        RECT{vcl::AddSaturated(dirty.left, origin.x), vcl::AddSaturated(dirty.top, origin.y),
             vcl::AddSaturated(dirty.right, origin.x), vcl::AddSaturated(dirty.bottom, origin.y)};
    user::Present(user::RootOf(w), dirty);
  }
  return 1;
}

HWND WindowFromDC(HDC dc) {
  const auto it = user::HandedOut().find(dc);
  if (it == user::HandedOut().end() || !it->second.window) return nullptr;
  return it->second.window->handle;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint) {
  user::Window* w = user::FindWindow(hwnd);
  if (!w || !paint) return nullptr;
  user::WindowGuard guard;
  ++w->paintCount;
  if (w->framePending) {
    // Cleared before sending, so that a BeginPaint inside the WM_NCPAINT handler does not send the
    // message again.
    w->framePending = false;
    user::Send(w, WM_NCPAINT, 1, 0);
    if (w->destroyed) return nullptr;
  }
  gdi::Region area = w->update;
  // The pending state is taken and cleared before WM_ERASEBKGND goes out, so an area invalidated
  // by that handler is kept for the next paint.
  w->update.Clear();
  w->internalPaint = false;
  const bool erase = w->erasePending;
  w->erasePending = false;
  *paint = PAINTSTRUCT{};
  // Has to be read before `area` is moved into the DC on the next line.
  paint->rcPaint = area.Bounds();
  paint->hdc = user::HandOutDC(w, user::StyleClipFlags(w), std::move(area), std::nullopt);
  if (!paint->hdc) return nullptr;
  w->inPaint = true;
  // fErase tells the program that the background is still to be erased: it is TRUE when the
  // handler answers 0, and FALSE when it erased or no erase was pending.
  if (erase)
    paint->fErase =
        user::Send(w, WM_ERASEBKGND, reinterpret_cast<WPARAM>(paint->hdc), 0) ? FALSE : TRUE;
  return paint->hdc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint) {
  if (!paint) return FALSE;
  if (user::Window* w = user::FindWindow(hwnd)) w->inPaint = false;
  // This presents what was painted. It runs even if the window is gone, so the DC is still freed.
  ReleaseDC(hwnd, paint->hdc);
  return TRUE;
}

}  // namespace win
