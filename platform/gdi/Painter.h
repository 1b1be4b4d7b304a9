#pragma once
// How drawing calls put colour on pixels: an Ink (a solid colour, a hatch or a pattern, with the
// DC's ROP2) applied to spans of a surface. Shapes arrive as regions in logical coordinates and
// are moved to the surface and clipped here.

#include <algorithm>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/Pixel.h"
#include "platform/gdi/Region.h"

namespace win::gdi {

struct Ink {
  enum class Kind { Solid, Hatch, Pattern };
  Kind kind = Kind::Solid;
  Pixel colour = 0;      // solid colour, hatch lines
  Pixel background = 0;  // hatch gaps when opaque
  bool opaqueBackground = true;
  int hatch = 0;
  const BrushObject* brush = nullptr;  // pattern brushes
  Pixel monoZero = 0;                  // monochrome patterns: 0 bits and 1 bits
  Pixel monoOne = 0;
  POINT origin;  // surface pixel where the pattern starts
  int rop2 = 13;

  bool IsPlainCopy() const { return kind == Kind::Solid && rop2 == 13; }
};

// A DC resolved for one drawing call. Keeps a 24-bit DIB section's pixels current around the
// call (see BitmapAccess).
class DrawTarget {
 public:
  explicit DrawTarget(HDC handle, bool writes = true);
  ~DrawTarget();
  DrawTarget(const DrawTarget&) = delete;
  DrawTarget& operator=(const DrawTarget&) = delete;

  explicit operator bool() const { return FDC != nullptr; }
  DeviceContext& operator*() const { return *FDC; }
  DeviceContext* operator->() const { return FDC; }

 private:
  DeviceContext* FDC = nullptr;
  BitmapObject* FBitmap = nullptr;
  bool FWrites = false;
};

// Whether the DC draws on a monochrome bitmap (colours then snap to black or white).
bool IsMonochrome(const DeviceContext& dc);

// The DC's pen and brush as inks; false when they paint nothing (null pen, hollow brush).
bool PenInk(const DeviceContext& dc, Ink& ink);
bool BrushInk(const DeviceContext& dc, HBRUSH brush, Ink& ink);
// A brush given as a system colour index plus one (COLOR_WINDOW + 1, as window classes name
// their background) stands for that colour's brush; any other brush stands for itself.
HBRUSH ResolveBrush(HBRUSH brush);
Ink SolidInk(const DeviceContext& dc, COLORREF colour);

// The ROP2 function of a pen pixel P and a destination pixel D, bit by bit.
Pixel ApplyRop2(int rop2, Pixel pen, Pixel dst);

// The ink's colours for surface row y, columns [left, left + n); hatch gaps get the background.
void InkPixels(const Ink& ink, LONG y, LONG left, std::size_t n, Pixel* out);

// The parts of `area` (surface coordinates) that the effective clip lets through.
template <class F>
void ForEachClippedRect(DeviceContext& dc, const RECT& area, F&& visit) {
  if (area.left >= area.right || area.top >= area.bottom) return;
  const Region& clip = dc.EffectiveClip();
  if (clip.IsRect()) {
    const RECT& c = clip.Bounds();
    const RECT r{std::max(area.left, c.left), std::max(area.top, c.top),
                 std::min(area.right, c.right), std::min(area.bottom, c.bottom)};
    if (r.left < r.right && r.top < r.bottom) visit(r);
    return;
  }
  if (!clip.Intersects(area)) return;
  (clip & Region(area)).ForEachRect(visit);
}

// Paints [left, right) of surface row y; no clipping.
void PaintSpan(const Surface& surface, LONG y, LONG left, LONG right, const Ink& ink);
// Paints a region given in surface coordinates, through the DC's effective clip.
void PaintSurfaceRegion(DeviceContext& dc, const Region& region, const Ink& ink);
// Paints a region given in logical coordinates; only its part within LogicalClipBox.
void PaintLogicalRegion(DeviceContext& dc, Region region, const Ink& ink);
// Paints one logical pixel.
void PaintLogicalPixel(DeviceContext& dc, POINT p, const Ink& ink);

// Device-to-surface offset plus the logical-to-device one, within the coordinate range.
POINT LogicalToSurfaceOffset(const DeviceContext& dc);
// The bounds of the effective clip in logical coordinates: what a drawing call can change. Shapes
// are rasterised within it, so their cost follows the visible pixels (raster/Shapes.h).
RECT LogicalClipBox(DeviceContext& dc);

}  // namespace win::gdi
