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
//
// Every function takes a clip box and rasterises only within it (the result may miss pixels
// outside, never inside), so that painting costs what is visible however large the shape; the
// region constructors pass the whole plane. Coordinates may be anywhere in the 32-bit range.

#include <span>
#include <vector>

#include <cstdint>
#include <limits>
#include <utility>

#include "platform/gdi/Region.h"
#include "platform/gdi/WinTypes.h"

namespace win::gdi {

inline constexpr RECT kWholePlane{std::numeric_limits<LONG>::min(),
                                  std::numeric_limits<LONG>::min(),
                                  std::numeric_limits<LONG>::max(),
                                  std::numeric_limits<LONG>::max()};

// How a pen's stroke is laid around a shape's outline.
struct StrokeShape {
  int width = 1;             // pixels; values below 1 mean 1
  bool insideFrame = false;  // PS_INSIDEFRAME: the stroke of a closed shape stays inside its box
};

// ---- Interiors (what the brush paints; the region constructors) ----

Region PolygonRegion(std::span<const POINT> points, int fillMode, const RECT& clip = kWholePlane);
// `counts` splits `points` into polygons; they fill together under the fill mode.
Region PolyPolygonRegion(std::span<const POINT> points, std::span<const INT> counts, int fillMode,
                         const RECT& clip = kWholePlane);
Region EllipseRegion(const RECT& box, const RECT& clip = kWholePlane);
// `cornerWidth` x `cornerHeight` is the corner ellipse, clamped to the box; 0 gives square corners.
Region RoundRectRegion(const RECT& box, int cornerWidth, int cornerHeight,
                       const RECT& clip = kWholePlane);
Region PieRegion(const RECT& box, POINT radial1, POINT radial2, int arcDirection,
                 const RECT& clip = kWholePlane);
Region ChordRegion(const RECT& box, POINT radial1, POINT radial2, int arcDirection,
                   const RECT& clip = kWholePlane);

// ---- Outlines (what the pen paints) ----

// Rectangle(L, T, R, B): the frame just inside (L, T, R, B) for width 1 and inside frames,
// centred on that frame otherwise.
Region RectangleOutline(const RECT& box, const StrokeShape& pen, const RECT& clip = kWholePlane);
Region EllipseOutline(const RECT& box, const StrokeShape& pen, const RECT& clip = kWholePlane);
Region RoundRectOutline(const RECT& box, int cornerWidth, int cornerHeight, const StrokeShape& pen,
                        const RECT& clip = kWholePlane);
// Arc: the elliptic arc alone; Pie adds both radii, Chord the chord between the arc's ends.
Region ArcOutline(const RECT& box, POINT radial1, POINT radial2, int arcDirection,
                  const StrokeShape& pen, const RECT& clip = kWholePlane);
Region PieOutline(const RECT& box, POINT radial1, POINT radial2, int arcDirection,
                  const StrokeShape& pen, const RECT& clip = kWholePlane);
Region ChordOutline(const RECT& box, POINT radial1, POINT radial2, int arcDirection,
                    const StrokeShape& pen, const RECT& clip = kWholePlane);

// What the brush paints when a pen outlines the shape: the pixels enclosed by the outline, so
// brush and pen together cover the outline's outer edge without gaps or stray pixels. Without a
// pen the brush paints the interior functions above.
Region EllipseInsideOutline(const RECT& box, const StrokeShape& pen,
                            const RECT& clip = kWholePlane);
Region RoundRectInsideOutline(const RECT& box, int cornerWidth, int cornerHeight,
                              const StrokeShape& pen, const RECT& clip = kWholePlane);
Region PieInsideOutline(const RECT& box, POINT radial1, POINT radial2, int arcDirection,
                        const StrokeShape& pen, const RECT& clip = kWholePlane);
Region ChordInsideOutline(const RECT& box, POINT radial1, POINT radial2, int arcDirection,
                          const StrokeShape& pen, const RECT& clip = kWholePlane);

// ---- Lines ----

// A one-pixel line from `from` up to, but excluding, `to` (LineTo's rule): one pixel per step
// along the longer axis, max(|dx|, |dy|) steps, the shorter axis rounded to the nearest pixel
// with halves rounded towards `to`.
class CosmeticLineSteps {
 public:
  CosmeticLineSteps(POINT from, POINT to);
  std::int64_t Count() const { return FSteps; }
  POINT At(std::int64_t step) const;
  // The steps [first, last) whose pixels lie in `clip`; a line meets a box in one run of steps.
  std::pair<std::int64_t, std::int64_t> Within(const RECT& clip) const;

 private:
  std::int64_t Minor(std::int64_t step) const;

  POINT FFrom;
  std::int64_t FDx, FDy, FSteps;
  bool FXMajor;
};

// The pixels of the line within `clip`, in order.
std::vector<POINT> CosmeticLinePoints(POINT from, POINT to, const RECT& clip = kWholePlane);
Region CosmeticLine(POINT from, POINT to, const RECT& clip = kWholePlane);
// Polyline with a pen: width 1 joins cosmetic lines (each excluding its end point, so the last
// point is not painted); wider pens stroke the whole polyline with round caps and round joins.
Region PolylineStroke(std::span<const POINT> points, int penWidth, const RECT& clip = kWholePlane);
// A closed outline (Polygon's pen): the polyline back to the first point.
Region PolygonStroke(std::span<const POINT> points, int penWidth, const RECT& clip = kWholePlane);

}  // namespace win::gdi
