/*
 * Converts between logical, device and surface coordinates, keeps the effective clip of a DC, and
 * paints coverage masks and solid rectangles straight into surface pixels. Both painters turn
 * their device area into surface coordinates and let ForEachClippedRect split it into rectangles
 * that may be written. The effective clip is cached, so whatever changes the surface, its origin,
 * the visible region or the clip region must call InvalidateEffectiveClip.
 */
#include "platform/gdi/DeviceContext.h"

#include <algorithm>

#include "platform/gdi/ObjectSelection.h"
#include "platform/gdi/Painter.h"
#include "platform/gdi/Pixel.h"
#include "platform/gdi/Region.h"
#include "platform/gdi/raster/Path.h"
#include "platform/rtl/Saturate.h"

namespace win::gdi {

// Constructor and destructor are defined here because the header only forward-declares Path and
// Region, and unique_ptr needs the complete types to destroy them.
DeviceContext::DeviceContext() = default;
DeviceContext::~DeviceContext() = default;

const Region& DeviceContext::EffectiveClip() {
  // The reference answered points into the cache and dies when the clip is next rebuilt, so it
  // must not be held across a clip or surface change.
  if (effectiveClipValid && effectiveClip) return *effectiveClip;
  Region clip(
      RECT{0, 0, surface.Empty() ? 0 : surface.width, surface.Empty() ? 0 : surface.height});
  // A region that cannot be moved onto the surface's coordinates leaves nothing to draw on.
  const auto within = [&](const Region& region) {
    Region shifted = region;
    if (!shifted.Offset(deviceOrigin.x, deviceOrigin.y)) shifted.Clear();
    clip &= shifted;
  };
  // Both regions can only narrow the surface bounds; a null one sets no limit.
  if (visible) within(*visible);
  if (state.clip) within(*state.clip);
  effectiveClip = std::make_unique<Region>(std::move(clip));
  effectiveClipValid = true;
  return *effectiveClip;
}

DeviceContext* FindDC(HDC dc) {
  // Every text call starts here, so a type check stands in for dynamic_cast.
  GdiObject* found = FindObject(dc);
  if (!found) return nullptr;
  const DWORD type = found->ObjectType();
  return type == OBJ_DC || type == OBJ_MEMDC ? static_cast<DeviceContext*>(found) : nullptr;
}

HDC CreateSurfaceDC(const Surface& surface, POINT deviceOrigin, const Region* visible) {
  auto dc = std::make_unique<DeviceContext>();
  SelectDefaultObjects(dc->state);
  // The DC is registered first because RetargetSurfaceDC finds it by handle.
  HDC handle = static_cast<HDC>(RegisterObject(std::move(dc)));
  RetargetSurfaceDC(handle, surface, deviceOrigin, visible);
  return handle;
}

void RetargetSurfaceDC(HDC handle, const Surface& surface, POINT deviceOrigin,
                       const Region* visible) {
  DeviceContext* dc = FindDC(handle);
  // A memory DC draws on its selected bitmap, so its surface is not replaced here.
  if (!dc || dc->isMemoryDC) return;
  dc->surface = surface;
  dc->deviceOrigin = deviceOrigin;
  // The visible region is copied, so the caller may change or free its own; the pixels are merely
  // referred to.
  dc->visible = visible ? std::make_shared<const Region>(*visible) : nullptr;
  dc->InvalidateEffectiveClip();
}

// Both stop at the ends of the coordinate range rather than wrap.
POINT LogicalToDevice(const DeviceContext& dc, POINT p) {
  // The sum is done in 64 bits and clamped at the end. With windowOrg 30 and viewportOrg 5, x =
  // 100 lands on 75.
  return {vcl::ClampToInteger(std::int64_t(p.x) - dc.state.windowOrg.x + dc.state.viewportOrg.x),
          vcl::ClampToInteger(std::int64_t(p.y) - dc.state.windowOrg.y + dc.state.viewportOrg.y)};
}

POINT DeviceToLogical(const DeviceContext& dc, POINT p) {
  return {vcl::ClampToInteger(std::int64_t(p.x) + dc.state.windowOrg.x - dc.state.viewportOrg.x),
          vcl::ClampToInteger(std::int64_t(p.y) + dc.state.windowOrg.y - dc.state.viewportOrg.y)};
}

RECT LogicalToDevice(const DeviceContext& dc, const RECT& r) {
  // Mapping is a pure shift with clamping, so ordered edges stay ordered, though a box at the end
  // of the range may shrink.
  const POINT a = LogicalToDevice(dc, POINT{r.left, r.top});
  const POINT b = LogicalToDevice(dc, POINT{r.right, r.bottom});
  return {a.x, a.y, b.x, b.y};
}

namespace {

RECT DeviceToSurface(const DeviceContext& dc, const RECT& r) {
  return {r.left + dc.deviceOrigin.x, r.top + dc.deviceOrigin.y, r.right + dc.deviceOrigin.x,
          r.bottom + dc.deviceOrigin.y};
}

RECT Intersect(const RECT& a, const RECT& b) {
  // Boxes that do not meet give a rectangle with left >= right or top >= bottom.
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

BYTE Blend(BYTE dst, BYTE src, unsigned coverage) {
  // Adding 128 and folding the high byte back in divides by 255 with rounding, without a division.
  // For dst 0, src 255 and coverage 128, v is 32768 and the result 128.
  const unsigned v = unsigned(src) * coverage + unsigned(dst) * (255 - coverage) + 128;
  return BYTE((v + (v >> 8)) >> 8);
}

}  // namespace

void PaintMask(DeviceContext& dc, POINT at, const CoverageMask& mask, COLORREF colour,
               const RECT* deviceClip) {
  if (!mask.bits || mask.width <= 0 || mask.height <= 0) return;
  RECT area{at.x, at.y, at.x + mask.width, at.y + mask.height};
  if (deviceClip) area = Intersect(area, *deviceClip);
  const RECT surfaceArea = DeviceToSurface(dc, area);
  // The mask's origin comes from the unclipped position, so mask and surface pixels stay aligned
  // when clipping trims the left or top.
  const POINT maskOrigin{at.x + dc.deviceOrigin.x, at.y + dc.deviceOrigin.y};
  const Pixel ink = ColorToPixel(colour);
  const BYTE inkB = BYTE(ink), inkG = BYTE(ink >> 8), inkR = BYTE(ink >> 16);
  ForEachClippedRect(dc, surfaceArea, [&](const RECT& r) {
    for (LONG y = r.top; y < r.bottom; ++y) {
      const BYTE* maskRow = mask.bits + std::ptrdiff_t(y - maskOrigin.y) * mask.stride;
      std::uint32_t* row = dc.surface.Row(y);
      for (LONG x = r.left; x < r.right; ++x) {
        const LONG mx = x - maskOrigin.x;
        if (mask.format == MaskFormat::Mono1) {
          // Bit 7 is leftmost: mx = 10 reads byte 1 with mask 0x20.
          if (maskRow[mx >> 3] & (0x80 >> (mx & 7))) row[x] = ink;
          continue;
        }
        const unsigned coverage = maskRow[mx];
        if (coverage == 0) continue;
        if (coverage == 255) {
          row[x] = ink;
          continue;
        }
        const Pixel d = row[x];
        // Each byte is blended by itself, and the top byte fades towards 0: 255 under coverage 128
        // becomes 127.
        row[x] = Pixel(Blend(BYTE(d), inkB, coverage)) |
                 (Pixel(Blend(BYTE(d >> 8), inkG, coverage)) << 8) |
                 (Pixel(Blend(BYTE(d >> 16), inkR, coverage)) << 16) |
                 (Pixel(Blend(BYTE(d >> 24), 0, coverage)) << 24);
      }
    }
  });
}

void FillDeviceRect(DeviceContext& dc, const RECT& deviceRect, COLORREF colour) {
  const Pixel ink = ColorToPixel(colour);
  ForEachClippedRect(dc, DeviceToSurface(dc, deviceRect), [&](const RECT& r) {
    for (LONG y = r.top; y < r.bottom; ++y) {
      std::uint32_t* row = dc.surface.Row(y);
      std::fill(row + r.left, row + r.right, ink);
    }
  });
}

}  // namespace win::gdi
