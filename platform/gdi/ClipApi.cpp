/*
 * Sets, combines and queries the clip region of a DC. Each change builds a new Region and passes
 * it to SetClip, which swaps the pointer in the DC state, so saved states that share the old
 * region keep it unchanged. The stored clip is in device coordinates, while EffectiveClip answers
 * in surface coordinates with the surface bounds and visible region already applied. The queries
 * therefore apply deviceOrigin whenever they cross between the two.
 */
#include "platform/gdi/ClipApi.h"

#include <memory>

#include "platform/gdi/DeviceContext.h"
#include "platform/rtl/Saturate.h"

namespace win {
namespace {

using gdi::DeviceContext;
using gdi::Region;

// The area a DC has without a clip region, in device coordinates.
Region WholeSurface(const DeviceContext& dc) {
  // Device point d is surface pixel d + deviceOrigin, so the origin is subtracted from the bounds:
  // origin (10, 20) on a 100x50 surface gives (-10, -20, 90, 30).
  return Region(RECT{-dc.deviceOrigin.x, -dc.deviceOrigin.y, dc.surface.width - dc.deviceOrigin.x,
                     dc.surface.height - dc.deviceOrigin.y});
}

Region CurrentClip(const DeviceContext& dc) {
  return dc.state.clip ? *dc.state.clip : WholeSurface(dc);
}

// The cached clip must be dropped before EffectiveClip is asked, or the answer would describe the
// old clip. The kind answered is that of the effective clip, so a non-empty clip lying off the
// surface gives NULLREGION.
int SetClip(DeviceContext& dc, std::shared_ptr<const Region> clip) {
  dc.state.clip = std::move(clip);
  dc.InvalidateEffectiveClip();
  return gdi::RegionComplexity(dc.EffectiveClip());
}

RECT Normalised(int left, int top, int right, int bottom) {
  return {std::min(left, right), std::min(top, bottom), std::max(left, right),
          std::max(top, bottom)};
}

}  // namespace

int SelectClipRgn(HDC dc, HRGN rgn) { return ExtSelectClipRgn(dc, rgn, RGN_COPY); }

int ExtSelectClipRgn(HDC handle, HRGN rgn, int mode) {
  DeviceContext* dc = gdi::FindDC(handle);
  if (!dc) return ERROR;
  const Region* given = gdi::FindRegion(rgn);
  if (!given) {
    // Only a null handle with RGN_COPY removes the clip; a handle that finds no region, or null
    // with another mode, fails and leaves the clip alone.
    if (rgn || mode != RGN_COPY) return ERROR;
    return SetClip(*dc, nullptr);
  }
  Region result;
  switch (mode) {
    case RGN_COPY:
      result = *given;
      break;
    case RGN_AND:
      result = CurrentClip(*dc) & *given;
      break;
    case RGN_OR:
      result = CurrentClip(*dc) | *given;
      break;
    case RGN_XOR:
      result = CurrentClip(*dc) ^ *given;
      break;
    case RGN_DIFF:
      result = CurrentClip(*dc) - *given;
      break;
    default:
      return ERROR;
  }
  return SetClip(*dc, std::make_shared<const Region>(std::move(result)));
}

int IntersectClipRect(HDC handle, int left, int top, int right, int bottom) {
  DeviceContext* dc = gdi::FindDC(handle);
  if (!dc) return ERROR;
  const RECT r = gdi::LogicalToDevice(*dc, Normalised(left, top, right, bottom));
  return SetClip(*dc, std::make_shared<const Region>(CurrentClip(*dc) & Region(r)));
}

int ExcludeClipRect(HDC handle, int left, int top, int right, int bottom) {
  DeviceContext* dc = gdi::FindDC(handle);
  if (!dc) return ERROR;
  const RECT r = gdi::LogicalToDevice(*dc, Normalised(left, top, right, bottom));
  return SetClip(*dc, std::make_shared<const Region>(CurrentClip(*dc) - Region(r)));
}

int OffsetClipRgn(HDC handle, int dx, int dy) {
  DeviceContext* dc = gdi::FindDC(handle);
  if (!dc) return ERROR;
  // Without a clip region there is nothing to move, and the surface bounds stay where they are.
  if (!dc->state.clip) return gdi::RegionComplexity(dc->EffectiveClip());
  // The stored region is shared with saved states, so a copy is moved; if Offset fails, the DC
  // keeps its clip.
  Region moved = *dc->state.clip;
  if (!moved.Offset(dx, dy)) return ERROR;
  return SetClip(*dc, std::make_shared<const Region>(std::move(moved)));
}

int GetClipBox(HDC handle, RECT* box) {
  DeviceContext* dc = gdi::FindDC(handle);
  if (!dc || !box) return ERROR;
  const Region& clip = dc->EffectiveClip();
  if (clip.IsEmpty()) {
    *box = RECT{};
    return NULLREGION;
  }
  const RECT& b = clip.Bounds();
  // Bounds are surface coordinates: left 15 with deviceOrigin 10 is device 5, and with windowOrg 3
  // and viewportOrg 0 it is logical 8.
  const POINT topLeft =
      gdi::DeviceToLogical(*dc, POINT{b.left - dc->deviceOrigin.x, b.top - dc->deviceOrigin.y});
  *box = {topLeft.x, topLeft.y, topLeft.x + (b.right - b.left), topLeft.y + (b.bottom - b.top)};
  return gdi::RegionComplexity(clip);
}

int GetClipRgn(HDC handle, HRGN rgn) {
  DeviceContext* dc = gdi::FindDC(handle);
  Region* target = gdi::FindRegion(rgn);
  if (!dc || !target) return -1;
  // The target region is left untouched when the DC has no clip region.
  if (!dc->state.clip) return 0;
  *target = *dc->state.clip;
  return 1;
}

BOOL PtVisible(HDC handle, int x, int y) {
  DeviceContext* dc = gdi::FindDC(handle);
  if (!dc) return FALSE;
  const POINT d = gdi::LogicalToDevice(*dc, POINT{x, y});
  // Saturation keeps a far-off point at the end of the range, where a wrapped sum could land
  // inside the clip.
  return dc->EffectiveClip().Contains(vcl::AddSaturated(d.x, dc->deviceOrigin.x),
                                      vcl::AddSaturated(d.y, dc->deviceOrigin.y));
}

BOOL RectVisible(HDC handle, const RECT* rect) {
  DeviceContext* dc = gdi::FindDC(handle);
  if (!dc || !rect) return FALSE;
  RECT r = gdi::LogicalToDevice(*dc, Normalised(rect->left, rect->top, rect->right, rect->bottom));
  r = {vcl::AddSaturated(r.left, dc->deviceOrigin.x), vcl::AddSaturated(r.top, dc->deviceOrigin.y),
       vcl::AddSaturated(r.right, dc->deviceOrigin.x),
       vcl::AddSaturated(r.bottom, dc->deviceOrigin.y)};
  return dc->EffectiveClip().Intersects(r) ? TRUE : FALSE;
}

}  // namespace win
