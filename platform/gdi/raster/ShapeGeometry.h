#pragma once
// The geometry shared by the shape rasterisers and by paths: the pixel ellipse of a box, and
// the angular sector between two radials.

#include <cstdint>
#include <vector>

#include "platform/gdi/Region.h"
#include "platform/gdi/WinTypes.h"
#include "platform/gdi/raster/Path.h"

namespace win::gdi {

// Inclusive integer intervals of a row.
struct PixelInterval {
  std::int64_t first = 0;
  std::int64_t last = -1;
  bool Empty() const { return first > last; }
};

// The rounded rectangle whose pixels span columns [left, right] and rows [top, bottom]
// (inclusive), with corner ellipses cornerWidth x cornerHeight pixels. With corners as large as
// the box it is an ellipse. A pixel belongs to a corner ellipse with centre c and radii r when
// its row lies within r + 1/2 of the centre's row and it is within 1/2 pixel of the ellipse
// horizontally, or the same with rows and columns exchanged; this keeps a one-pixel curve in
// every row and column the ellipse passes, as the system's ellipses do.
struct PixelRoundRect {
  LONG left = 0, top = 0, right = -1, bottom = -1;
  double rx = 0, ry = 0;  // corner radii in pixels (between pixel centres)

  bool Empty() const { return left > right || top > bottom; }
  PixelInterval Row(LONG y) const;
  // The pixels within `clip`; costs the clip's rows, not the shape's.
  Region ToRegion(const RECT& clip) const;
};

// A computed coordinate as a LONG, clamped to the range (NaN gives 0).
LONG ClampToLong(double value);
// The box grown by `by` on every side (shrunk for a negative `by`), within the coordinate range.
RECT Grown(const RECT& box, std::int64_t by);
// The part of `span` (a row's pixels [first, last]) inside the columns of `clip`, as the
// half-open span a region holds; false when nothing is left.
bool ClipSpan(PixelInterval span, const RECT& clip, RegionSpan& out);

// The region rule: (L, T, R, B) covers columns L .. R - 2 and rows T .. B - 2.
PixelRoundRect RoundRectOfBox(const RECT& box, int cornerWidth, int cornerHeight);
PixelRoundRect EllipseOfBox(const RECT& box);

// The points whose direction from `centre` lies from radial 1 up to (not including) radial 2,
// turning counter-clockwise on the screen; consecutive sectors sharing a radial tile the plane.
struct Sector {
  double cx = 0, cy = 0;
  double d1x = 1, d1y = 0, d2x = 1, d2y = 0;  // directions with y pointing up
  bool full = true;
  bool reflex = false;  // wider than a half turn

  bool Contains(double x, double y) const;
  // The pixels of row y within [within.first, within.last] inside the sector (at most two).
  void Row(LONG y, PixelInterval within, std::vector<PixelInterval>& out) const;
};

Sector MakeSector(double cx, double cy, POINT radial1, POINT radial2, int arcDirection);

// Where the radial through `radial` meets the ellipse with centre (cx, cy) and radii rx, ry.
PathPoint RadialPoint(double cx, double cy, double rx, double ry, POINT radial);

}  // namespace win::gdi
