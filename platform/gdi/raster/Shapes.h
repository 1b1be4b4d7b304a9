#pragma once
// Scan conversion of the system's shapes into regions. Painting and the region constructors both
// take their pixels from these functions, so a painted shape and the region of the same shape
// always agree. The pixel rules are described in docs/pixel-rules.md; in short:
//   - pixel (x, y) is the point (x, y); polygons fill with the top-left rule (left and top edges
//     in, right and bottom edges out), so the polygon of a rectangle fills as the rectangle does;
//   - ellipse-based interiors in (L, T, R, B) cover one column and row less than the rectangle,
//     so (0, 0, W + 1, H + 1) covers exactly W x H pixels, as the system's regions do;
//   - outlines drawn with a pen of width 1 in (L, T, R, B) reach the right and bottom excluded
//     edge of the rectangle, so outline and interior together cover (L, T, R, B).
// Radial points give directions from the centre of the rectangle; arcs run counter-clockwise on
// the screen (AD_COUNTERCLOCKWISE) or clockwise (AD_CLOCKWISE). Identical radial points make a
// full ellipse.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/gdi/Region.h"
#include "platform/gdi/WinTypes.h"

namespace win::gdi {

// How a pen's stroke is laid around a shape's outline.
struct StrokeShape {
  int width = 1;             // pixels; values below 1 mean 1
  bool insideFrame = false;  // PS_INSIDEFRAME: the stroke of a closed shape stays inside its box
};

// ---- Interiors (what the brush paints; the region constructors) ----

Region PolygonRegion(std::span<const POINT> points, int fillMode);
// `counts` splits `points` into polygons; they fill together under the fill mode.
Region PolyPolygonRegion(std::span<const POINT> points, std::span<const INT> counts, int fillMode);
Region EllipseRegion(const RECT& box);
// `cornerWidth` x `cornerHeight` is the corner ellipse, clamped to the box; 0 gives square corners.
Region RoundRectRegion(const RECT& box, int cornerWidth, int cornerHeight);
Region PieRegion(const RECT& box, POINT radial1, POINT radial2, int arcDirection);
Region ChordRegion(const RECT& box, POINT radial1, POINT radial2, int arcDirection);

// ---- Outlines (what the pen paints) ----

// Rectangle(L, T, R, B): the frame just inside (L, T, R, B) for width 1 and inside frames,
// centred on that frame otherwise.
Region RectangleOutline(const RECT& box, const StrokeShape& pen);
Region EllipseOutline(const RECT& box, const StrokeShape& pen);
Region RoundRectOutline(const RECT& box, int cornerWidth, int cornerHeight, const StrokeShape& pen);
// Arc: the elliptic arc alone; Pie adds both radii, Chord the chord between the arc's ends.
Region ArcOutline(const RECT& box, POINT radial1, POINT radial2, int arcDirection,
                  const StrokeShape& pen);
Region PieOutline(const RECT& box, POINT radial1, POINT radial2, int arcDirection,
                  const StrokeShape& pen);
Region ChordOutline(const RECT& box, POINT radial1, POINT radial2, int arcDirection,
                    const StrokeShape& pen);

// What the brush paints when a pen outlines the shape: the pixels enclosed by the outline, so
// brush and pen together cover the outline's outer edge without gaps or stray pixels. Without a
// pen the brush paints the interior functions above.
Region EllipseInsideOutline(const RECT& box, const StrokeShape& pen);
Region RoundRectInsideOutline(const RECT& box, int cornerWidth, int cornerHeight,
                              const StrokeShape& pen);
Region PieInsideOutline(const RECT& box, POINT radial1, POINT radial2, int arcDirection,
                        const StrokeShape& pen);
Region ChordInsideOutline(const RECT& box, POINT radial1, POINT radial2, int arcDirection,
                          const StrokeShape& pen);

// ---- Lines ----

// The pixels of a one-pixel line from `from` up to, but excluding, `to` (LineTo's rule): one
// pixel per step along the longer axis, max(|dx|, |dy|) pixels, the shorter axis rounded to the
// nearest pixel with halves rounded towards `to`.
std::vector<POINT> CosmeticLinePoints(POINT from, POINT to);
// The same points, one visit(POINT) each, in order from `from`, without listing them: the minor
// offset i * d / steps is kept as a running quotient and remainder, with no division per point.
template <class Visit>
void ForEachCosmeticLinePoint(POINT from, POINT to, Visit&& visit) {
  const std::int64_t dx = std::int64_t(to.x) - from.x, dy = std::int64_t(to.y) - from.y;
  const std::int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  const bool xMajor = adx >= ady;
  const std::int64_t steps = xMajor ? adx : ady;
  const std::int64_t minorLength = xMajor ? ady : adx;
  const std::int64_t majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const std::int64_t minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
  // The minor offset at step i is (2 i |d| + steps) div (2 steps), halves away from the start.
  std::int64_t quotient = 0, remainder = steps;
  for (std::int64_t i = 0; i < steps; ++i) {
    const std::int64_t major = majorSign * i, minor = minorSign * quotient;
    visit(POINT{LONG(from.x + (xMajor ? major : minor)), LONG(from.y + (xMajor ? minor : major))});
    remainder += 2 * minorLength;
    if (remainder >= 2 * steps) {
      remainder -= 2 * steps;
      ++quotient;
    }
  }
}
Region CosmeticLine(POINT from, POINT to);
// Polyline with a pen: width 1 joins cosmetic lines (each excluding its end point, so the last
// point is not painted); wider pens stroke the whole polyline with round caps and round joins.
Region PolylineStroke(std::span<const POINT> points, int penWidth);
// A closed outline (Polygon's pen): the polyline back to the first point.
Region PolygonStroke(std::span<const POINT> points, int penWidth);

}  // namespace win::gdi
