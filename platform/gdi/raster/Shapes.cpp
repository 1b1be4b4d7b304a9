/*
 * Builds the regions of filled shapes, their outlines and lines, limited by a clip so that huge
 * shapes cost about what is visible. Fills cut an ellipse row by row with a sector or a chord.
 * Curved outlines are an outer shape minus an inner one, cut by a sector for arcs, with the
 * straight sides of pies and chords stroked separately. The inside functions subtract that outline
 * from the fill of its outer edge. One-pixel lines come from CosmeticLineSteps, which numbers a
 * line's points so that the visible ones can be found without walking the rest.
 */
#include "platform/gdi/raster/Shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/gdi/raster/ScanConverter.h"
#include "platform/gdi/raster/ShapeGeometry.h"
#include "platform/gdi/raster/Stroke.h"
#include "platform/rtl/Saturate.h"

namespace win::gdi {
namespace {


RECT Normalized(const RECT& r) {
  return RECT{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
              std::max(r.top, r.bottom)};
}

// The centre falls between two pixels when their number is even: columns 0 to 8 give 4, columns 0
// to 9 give 4.5.
double CentreX(const PixelRoundRect& e) { return (double(e.left) + e.right) / 2; }
double CentreY(const PixelRoundRect& e) { return (double(e.top) + e.bottom) / 2; }

// The rows of the ellipse a sector can reach: those between the centre, the arc's end points and
// the ellipse's top or bottom when the sector holds them, so a thin slice costs its own rows.
std::pair<std::int64_t, std::int64_t> SectorRows(const PixelRoundRect& ellipse,
                                                 const Sector& sector) {
  if (sector.full) return {ellipse.top, ellipse.bottom};
  double lo = sector.cy, hi = sector.cy;
  // The extra pixel allows for pixels slightly outside the curve, and keeps both radii at 1 or
  // more, so the divisions below are defined for a shape that is not empty.
  const double rx = ellipse.right - sector.cx + 1, ry = ellipse.bottom - sector.cy + 1;
  for (const auto& [dx, dy] :
       {std::pair(sector.d1x, sector.d1y), std::pair(sector.d2x, sector.d2y)}) {
    const double t = 1 / std::hypot(dx / rx, dy / ry);
    // The direction has y pointing up and rows count downwards, hence the minus.
    lo = std::min(lo, sector.cy - t * dy);
    hi = std::max(hi, sector.cy - t * dy);
  }
  // Contains looks only at the direction from the centre, so a point straight above or below tells
  // whether the sector holds the ellipse's top or bottom.
  const double far = 4.0 * (double(ellipse.bottom) - ellipse.top + 2);
  if (sector.Contains(sector.cx, sector.cy - far)) lo = ellipse.top;
  if (sector.Contains(sector.cx, sector.cy + far)) hi = ellipse.bottom;
  // One more row on each side absorbs rounding of the end points; the ellipse's own rows still
  // bound the result.
  return {std::max<std::int64_t>(ellipse.top, std::int64_t(ClampToLong(std::floor(lo))) - 1),
          std::min<std::int64_t>(ellipse.bottom, std::int64_t(ClampToLong(std::ceil(hi))) + 1)};
}

// The columns of the clip as a row's inclusive interval, for narrowing rows before they are
// walked.
PixelInterval Columns(const RECT& clip) { return {clip.left, std::int64_t(clip.right) - 1}; }

PixelInterval Intersect(PixelInterval a, PixelInterval b) {
  return {std::max(a.first, b.first), std::min(a.last, b.last)};
}

// The ellipse's pixels that also lie in the sector.
Region EllipseSectorRegion(const PixelRoundRect& ellipse, const Sector& sector, const RECT& clip) {
  RegionBuilder builder;
  std::vector<PixelInterval> parts;
  const auto [first, last] = SectorRows(ellipse, sector);
  const std::int64_t end = std::min<std::int64_t>(last, std::int64_t(clip.bottom) - 1);
  for (std::int64_t y = std::max<std::int64_t>(first, clip.top); y <= end; ++y) {
    // The ellipse's row is cut to the clip's columns first. The sector may then split it in two,
    // for instance where a reflex sector leaves a notch.
    sector.Row(LONG(y), Intersect(ellipse.Row(LONG(y)), Columns(clip)), parts);
    RegionSpan span;
    for (const PixelInterval& p : parts) {
      if (ClipSpan(p, clip, span)) builder.AddSpan(LONG(y), span.left, span.right);
    }
  }
  return builder.Finish();
}

// The ellipse's pixels on the arc's side of the chord from radial 1's point to radial 2's.
Region EllipseChordRegion(const PixelRoundRect& ellipse, POINT radial1, POINT radial2,
                          int arcDirection, const RECT& clip) {
  // Equal radials define no chord, and the whole ellipse is meant.
  if (radial1 == radial2) return ellipse.ToRegion(clip);
  const double cx = CentreX(ellipse), cy = CentreY(ellipse);
  PathPoint a = RadialPoint(cx, cy, ellipse.rx, ellipse.ry, radial1);
  PathPoint b = RadialPoint(cx, cy, ellipse.rx, ellipse.ry, radial2);
  // Exchanging the ends of a clockwise arc lets the rest assume counter-clockwise order.
  if (arcDirection == AD_CLOCKWISE) std::swap(a, b);
  // Counter-clockwise on the screen from a to b, the arc lies left of a->b (y pointing down).
  const double ex = b.x - a.x, ey = b.y - a.y;
  RegionBuilder builder;
  const std::int64_t end = std::min<std::int64_t>(ellipse.bottom, std::int64_t(clip.bottom) - 1);
  for (std::int64_t y = std::max(ellipse.top, clip.top); y <= end; ++y) {
    const PixelInterval row = Intersect(ellipse.Row(LONG(y)), Columns(clip));
    if (row.Empty()) continue;
    // The sign of a cross product tells the side, and pixels exactly on the chord count as inside.
    // From a = (8, 4) to b = (4, 0), pixel (7, 1) gives 12 - 4 = 8 and is in, while the centre (4,
    // 4) gives -16 and is out.
    auto onArcSide = [&](std::int64_t x) { return ex * (y - a.y) - ey * (double(x) - a.x) >= 0; };
    // The side is a half-plane: walk in from whichever end lies on it.
    std::int64_t first = row.first, last = row.last;
    // A horizontal chord has the whole row on one side, so testing one pixel is enough and the
    // division below is avoided.
    if (ey == 0) {
      if (!onArcSide(first)) continue;
    } else {
      const double boundary = a.x + ex * (y - a.y) / ey;
      // Clamping to one pixel beyond the row keeps the conversion in range when a nearly
      // horizontal chord crosses far away.
      const std::int64_t cut =
          std::int64_t(std::clamp(std::floor(boundary), double(first - 1), double(last + 1)));
      if (ey > 0) {  // arc side is x <= boundary
        // The division may round across a pixel, so the cut is only a first guess and the exact
        // test moves it. If no pixel qualifies, last ends before first and the row adds nothing.
        std::int64_t k = std::min(cut, last);
        while (k + 1 <= last && onArcSide(k + 1)) ++k;
        while (k >= first && !onArcSide(k)) --k;
        last = k;
      } else {  // arc side is x >= boundary
        // With the chord from (8, 4) to (4, 0), row 1 has its boundary at 5. The walk starts at 6
        // and steps back to 5, because a pixel on the chord belongs to the arc's side.
        std::int64_t k = std::max(cut + 1, first);
        while (k - 1 >= first && onArcSide(k - 1)) --k;
        while (k <= last && !onArcSide(k)) ++k;
        first = k;
      }
    }
    if (first <= last) builder.AddSpan(LONG(y), LONG(first), LONG(last + 1));
  }
  return builder.Finish();
}

// The box whose region rule covers a pen's outer edge: the rectangle's pixels for width 1 and
// inside frames, grown outwards by half the pen otherwise.
RECT OuterBox(const RECT& box, const StrokeShape& pen) {
  const RECT r = Normalized(box);
  const std::int64_t w = std::max(pen.width, 1);
  // An even pen puts its odd pixel on the left and top: width 4 reaches 2 pixels out there and 1
  // on the right and bottom. A box from 0 to 10 becomes -2 to 12, whose region rule covers pixels
  // -2 to 10.
  const std::int64_t out = pen.insideFrame ? 0 : w / 2, outFar = pen.insideFrame ? 0 : (w - 1) / 2;
  return RECT{vcl::ClampToInteger(r.left - out), vcl::ClampToInteger(r.top - out),
              vcl::ClampToInteger(std::int64_t(r.right) + 1 + outFar),
              vcl::ClampToInteger(std::int64_t(r.bottom) + 1 + outFar)};
}

// The region rule loses one column and row, so with rule 1 the box must be at least 2 wide and
// high to hold a pixel.
bool HasRoom(const RECT& r, LONG rule) {
  return std::int64_t(r.right) - r.left > rule && std::int64_t(r.bottom) - r.top > rule;
}

int ClampToInt(std::int64_t value) { return vcl::ClampToInteger(value); }

// How much the outer box's corner ellipse grows beyond the shape's.
std::int64_t CornerGrowth(const RECT& box, const RECT& outer) {
  const RECT r = Normalized(box);
  // The final 1 takes back the column OuterBox adds for the region rule. A pen of width 4 on a 10
  // wide box gives 14 - 10 - 1 = 3; width 1 and inside frames give 0.
  return (std::int64_t(outer.right) - outer.left) - (std::int64_t(r.right) - r.left) - 1;
}

// Subtracts the shape lying one pen width further in from the outer shape. With a box from 0 to
// 10, pen 4 and corner 6, the outer shape covers -2 to 10 with corner 9 and the inner one 2 to 6
// with corner 1, leaving 4 pixels on either side. Corner sizes must not be negative.
Region Ring(const RECT& box, int cornerWidth, int cornerHeight, const StrokeShape& pen,
            const RECT& clip) {
  const std::int64_t w = std::max(pen.width, 1);
  const RECT outer = OuterBox(box, pen);
  const std::int64_t grow = CornerGrowth(box, outer);
  Region ring =
      RoundRectOfBox(outer, ClampToInt(cornerWidth + grow), ClampToInt(cornerHeight + grow))
          .ToRegion(clip);
  const RECT inner = Grown(outer, -w);
  // When the pen fills the box there is no hole, and the outer shape is returned solid.
  if (HasRoom(inner, 1)) {
    // A corner no larger than the pen takes away shrinks to 0, which gives the hole square
    // corners.
    ring -= RoundRectOfBox(inner, ClampToInt(std::max<std::int64_t>(0, cornerWidth + grow - 2 * w)),
                           ClampToInt(std::max<std::int64_t>(0, cornerHeight + grow - 2 * w)))
                .ToRegion(clip);
  }
  return ring;
}

Region EllipseRing(const RECT& box, const StrokeShape& pen, const RECT& clip) {
  // RoundRectOfBox cuts corners to the size of the box, so this large value turns both the outer
  // shape and the hole into ellipses.
  constexpr int kWhole = 1 << 30;
  return Ring(box, kWhole, kWhole, pen, clip);
}

// The centre line of an outline: the ellipse through the pixel centres of the 1-pixel outline.
struct ArcFrame {
  PixelRoundRect ellipse;
  double cx = 0, cy = 0;
  PathPoint start, end;  // the arc's end points, in arc order
};

ArcFrame OutlineFrame(const RECT& box, POINT radial1, POINT radial2, int arcDirection) {
  const RECT r = Normalized(box);
  ArcFrame frame;
  // An outline reaches one column and row further than the region rule, so the box is widened by
  // 1: 0 to 10 gives pixels 0 to 9, with centre and radius 4.5.
  frame.ellipse = EllipseOfBox(
      RECT{r.left, r.top, vcl::AddSaturated(r.right, 1), vcl::AddSaturated(r.bottom, 1)});
  frame.cx = CentreX(frame.ellipse);
  frame.cy = CentreY(frame.ellipse);
  const PixelRoundRect& e = frame.ellipse;
  frame.start = RadialPoint(frame.cx, frame.cy, e.rx, e.ry, radial1);
  frame.end = RadialPoint(frame.cx, frame.cy, e.rx, e.ry, radial2);
  // The end points are kept in counter-clockwise order, matching the order MakeSector uses.
  if (arcDirection == AD_CLOCKWISE) std::swap(frame.start, frame.end);
  return frame;
}

POINT Rounded(PathPoint p) {
  return POINT{ClampToLong(std::floor(p.x + 0.5)), ClampToLong(std::floor(p.y + 0.5))};
}

Region SegmentsStroke(std::vector<PathPoint> points, int penWidth, const RECT& clip) {
  // Wide pens keep the fractional points; one-pixel lines need whole pixels and leave out the last
  // point.
  if (penWidth > 1) return StrokePolylines(std::span(&points, 1), penWidth, clip);
  std::vector<POINT> pixels;
  for (const PathPoint& p : points) pixels.push_back(Rounded(p));
  return PolylineStroke(pixels, 1, clip);
}

// The rows an arc's outline can reach: those between its end points, from the ellipse's top or
// down to its bottom where the arc passes them, and as far again as the pen reaches, so a short
// arc costs its own rows rather than the whole ring's.
std::pair<std::int64_t, std::int64_t> ArcRows(const ArcFrame& frame, const Sector& sector,
                                              int penWidth) {
  // The pen's width plus two rows covers the pen on either side of the centre line and the
  // rounding of the end points.
  const std::int64_t reach = std::int64_t(std::max(penWidth, 1)) + 2;
  const double far = 4.0 * (double(frame.ellipse.bottom) - frame.ellipse.top + 2);
  // If the sector holds the direction straight up, the arc passes the ellipse's top; otherwise its
  // higher end point is the limit. The same reasoning applies to the bottom below.
  const std::int64_t first = sector.Contains(frame.cx, frame.cy - far)
                                 ? frame.ellipse.top
                                 : ClampToLong(std::floor(std::min(frame.start.y, frame.end.y)));
  const std::int64_t last = sector.Contains(frame.cx, frame.cy + far)
                                ? frame.ellipse.bottom
                                : ClampToLong(std::ceil(std::max(frame.start.y, frame.end.y)));
  return {first - reach, last + reach};
}

Region ArcOnly(const RECT& box, POINT radial1, POINT radial2, int arcDirection,
               const StrokeShape& pen, const RECT& clip) {
  // Equal radials mean the complete ellipse, which needs no sector.
  if (radial1 == radial2) return EllipseRing(box, pen, clip);
  const ArcFrame frame = OutlineFrame(box, radial1, radial2, arcDirection);
  const Sector sector = MakeSector(frame.cx, frame.cy, radial1, radial2, arcDirection);
  // Only the rows the arc reaches are walked, so a pie's slices cost their own rows.
  const auto [firstRow, lastRow] = ArcRows(frame, sector, pen.width);
  RECT rows = clip;
  rows.top = vcl::ClampToInteger(std::max<std::int64_t>(clip.top, firstRow));
  // The last row is inclusive and the clip's bottom is not, hence the 1.
  rows.bottom = vcl::ClampToInteger(std::min<std::int64_t>(clip.bottom, lastRow + 1));
  if (rows.top >= rows.bottom) return RegionBuilder().Finish();
  Region ring = EllipseRing(box, pen, rows);
  if (ring.IsEmpty()) return ring;
  const RECT outer = OuterBox(box, pen);
  // Zero radii make this a plain rectangle over the outer box, so the sector cuts out a full
  // wedge. The ring already carries the curve, and a second ellipse here could only take pixels
  // away from it.
  PixelRoundRect whole{outer.left, outer.top, outer.right - 2, outer.bottom - 2, 0, 0};
  return ring & EllipseSectorRegion(whole, sector, rows);
}

}  // namespace

Region PolygonRegion(std::span<const POINT> points, int fillMode, const RECT& clip) {
  const INT count = INT(points.size());
  return PolyPolygonRegion(points, std::span(&count, 1), fillMode, clip);
}

Region PolyPolygonRegion(std::span<const POINT> points, std::span<const INT> counts, int fillMode,
                         const RECT& clip) {
  std::vector<std::vector<PathPoint>> contours;
  std::size_t at = 0;
  for (INT count : counts) {
    // Stops at the first count that is negative or asks for more points than remain, and keeps the
    // contours before it. With 7 points and counts 4 and 4, only the first contour is filled.
    if (count < 0 || std::size_t(count) > points.size() - at) break;
    std::vector<PathPoint>& contour = contours.emplace_back();
    for (INT i = 0; i < count; ++i, ++at)
      contour.push_back({double(points[at].x), double(points[at].y)});
  }
  return ScanContours(contours, fillMode, clip);
}

Region EllipseRegion(const RECT& box, const RECT& clip) { return EllipseOfBox(box).ToRegion(clip); }

Region RoundRectRegion(const RECT& box, int cornerWidth, int cornerHeight, const RECT& clip) {
  return RoundRectOfBox(box, cornerWidth, cornerHeight).ToRegion(clip);
}

Region PieRegion(const RECT& box, POINT radial1, POINT radial2, int arcDirection,
                 const RECT& clip) {
  const PixelRoundRect ellipse = EllipseOfBox(box);
  // An empty ellipse, from a box less than 2 pixels wide or high, has no meaningful centre to
  // build a sector around.
  if (ellipse.Empty()) return Region();
  return EllipseSectorRegion(
      ellipse, MakeSector(CentreX(ellipse), CentreY(ellipse), radial1, radial2, arcDirection),
      clip);
}

Region ChordRegion(const RECT& box, POINT radial1, POINT radial2, int arcDirection,
                   const RECT& clip) {
  const PixelRoundRect ellipse = EllipseOfBox(box);
  if (ellipse.Empty()) return Region();
  return EllipseChordRegion(ellipse, radial1, radial2, arcDirection, clip);
}

// Works with half-open rectangles, so unlike OuterBox it adds no extra column. A box from 0 to 10
// with pen 4 has its outer edges at -2 and 11, and the hole runs from 2 to 7.
Region RectangleOutline(const RECT& box, const StrokeShape& pen, const RECT& clip) {
  const RECT r = Normalized(box);
  const std::int64_t w = std::max(pen.width, 1);
  const std::int64_t out = pen.insideFrame ? 0 : w / 2, outFar = pen.insideFrame ? 0 : (w - 1) / 2;
  // Edges beyond the clip are moved to just outside it: the visible frame stays the same.
  const RECT near = Grown(clip, 1);
  const auto inNear = [&](std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) {
    return RECT{LONG(std::clamp<std::int64_t>(l, near.left, near.right)),
                LONG(std::clamp<std::int64_t>(t, near.top, near.bottom)),
                LONG(std::clamp<std::int64_t>(r, near.left, near.right)),
                LONG(std::clamp<std::int64_t>(b, near.top, near.bottom))};
  };
  const std::int64_t left = std::int64_t(r.left) - out, top = std::int64_t(r.top) - out;
  const std::int64_t right = std::int64_t(r.right) + outFar;
  const std::int64_t bottom = std::int64_t(r.bottom) + outFar;
  const Region outer(inNear(left, top, right, bottom));
  // Both sides of the pen together fill the width or height, so there is no hole to subtract.
  if (right - left <= 2 * w || bottom - top <= 2 * w) return outer;
  return outer - Region(inNear(left + w, top + w, right - w, bottom - w));
}

Region EllipseOutline(const RECT& box, const StrokeShape& pen, const RECT& clip) {
  return EllipseRing(box, pen, clip);
}

Region RoundRectOutline(const RECT& box, int cornerWidth, int cornerHeight, const StrokeShape& pen,
                        const RECT& clip) {
  // Ring expects corner sizes that are not negative; taking the absolute value in 64 bits also
  // works for the smallest int, whose positive counterpart does not fit.
  return Ring(box, ClampToInt(std::abs(std::int64_t(cornerWidth))),
              ClampToInt(std::abs(std::int64_t(cornerHeight))), pen, clip);
}

Region ArcOutline(const RECT& box, POINT radial1, POINT radial2, int arcDirection,
                  const StrokeShape& pen, const RECT& clip) {
  return ArcOnly(box, radial1, radial2, arcDirection, pen, clip);
}

Region PieOutline(const RECT& box, POINT radial1, POINT radial2, int arcDirection,
                  const StrokeShape& pen, const RECT& clip) {
  Region outline = ArcOnly(box, radial1, radial2, arcDirection, pen, clip);
  // A complete ellipse has no straight sides.
  if (radial1 == radial2) return outline;
  const ArcFrame frame = OutlineFrame(box, radial1, radial2, arcDirection);
  const PathPoint centre{frame.cx, frame.cy};
  // The sides run from the arc's end through the centre to its start as one polyline, so a wide
  // pen treats the centre as a join, not as two line ends.
  return outline | SegmentsStroke({frame.end, centre, frame.start}, pen.width, clip);
}

Region ChordOutline(const RECT& box, POINT radial1, POINT radial2, int arcDirection,
                    const StrokeShape& pen, const RECT& clip) {
  Region outline = ArcOnly(box, radial1, radial2, arcDirection, pen, clip);
  if (radial1 == radial2) return outline;
  const ArcFrame frame = OutlineFrame(box, radial1, radial2, arcDirection);
  // The chord runs from the arc's end back to its start, completing the outline in the arc's
  // direction.
  return outline | SegmentsStroke({frame.end, frame.start}, pen.width, clip);
}

Region EllipseInsideOutline(const RECT& box, const StrokeShape& pen, const RECT& clip) {
  // Subtracting the outline from the fill of the same outer box leaves no pixel in both and no gap
  // between them. The other inside functions follow the same pattern.
  return EllipseRegion(OuterBox(box, pen), clip) - EllipseOutline(box, pen, clip);
}

Region RoundRectInsideOutline(const RECT& box, int cornerWidth, int cornerHeight,
                              const StrokeShape& pen, const RECT& clip) {
  const RECT outer = OuterBox(box, pen);
  // The corners must grow exactly as in Ring, or the fill's corners would not match the outline's
  // outer edge.
  const std::int64_t grow = CornerGrowth(box, outer);
  return RoundRectRegion(outer, ClampToInt(std::abs(std::int64_t(cornerWidth)) + grow),
                         ClampToInt(std::abs(std::int64_t(cornerHeight)) + grow), clip) -
         RoundRectOutline(box, cornerWidth, cornerHeight, pen, clip);
}

Region PieInsideOutline(const RECT& box, POINT radial1, POINT radial2, int arcDirection,
                        const StrokeShape& pen, const RECT& clip) {
  return PieRegion(OuterBox(box, pen), radial1, radial2, arcDirection, clip) -
         PieOutline(box, radial1, radial2, arcDirection, pen, clip);
}

Region ChordInsideOutline(const RECT& box, POINT radial1, POINT radial2, int arcDirection,
                          const StrokeShape& pen, const RECT& clip) {
  return ChordRegion(OuterBox(box, pen), radial1, radial2, arcDirection, clip) -
         ChordOutline(box, radial1, radial2, arcDirection, pen, clip);
}

// ---- Lines ----

CosmeticLineSteps::CosmeticLineSteps(POINT from, POINT to)
    : FFrom(from),
      FDx(std::int64_t(to.x) - from.x),
      FDy(std::int64_t(to.y) - from.y),
      FSteps(std::max(std::abs(FDx), std::abs(FDy))),
      FXMajor(std::abs(FDx) >= std::abs(FDy)) {}

// The offset along the shorter axis at a step: step * d / steps rounded to nearest, halves away
// from the start. Steps and offsets reach 2^32, so the product needs more than 64 bits.
std::int64_t CosmeticLineSteps::Minor(std::int64_t step) const {
  const std::int64_t d = FXMajor ? FDy : FDx;
  const __int128 twice = __int128(2) * step * std::abs(d) + FSteps;
  const auto magnitude = std::int64_t(twice / (__int128(2) * FSteps));
  return d < 0 ? -magnitude : magnitude;
}

POINT CosmeticLineSteps::At(std::int64_t step) const {
  // The longer axis moves one pixel per step in the line's direction, so consecutive points always
  // touch, at least at a corner.
  const std::int64_t ox = FXMajor ? (FDx < 0 ? -step : step) : Minor(step);
  const std::int64_t oy = FXMajor ? Minor(step) : (FDy < 0 ? -step : step);
  return POINT{LONG(FFrom.x + ox), LONG(FFrom.y + oy)};
}

// Returns the half-open range of steps whose points lie in the clip. One range is enough because
// both coordinates move in one direction only.
std::pair<std::int64_t, std::int64_t> CosmeticLineSteps::Within(const RECT& clip) const {
  // Along the longer axis the steps inside the clip follow directly.
  const std::int64_t major = FXMajor ? FDx : FDy;
  const std::int64_t start = FXMajor ? FFrom.x : FFrom.y;
  const std::int64_t low = FXMajor ? clip.left : clip.top;
  const std::int64_t high = FXMajor ? clip.right : clip.bottom;  // excluded
  // Moving left from x = 10 with clip columns 0 to 4, the first step inside is 10 - 4 = 6 and the
  // range ends before 10 - 0 + 1 = 11.
  std::int64_t first = major >= 0 ? low - start : start - (high - 1);
  std::int64_t last = major >= 0 ? high - start : start - low + 1;
  first = std::max<std::int64_t>(first, 0);
  // Limiting to FSteps leaves out the line's end point. A line without steps returns just below,
  // before Minor could divide by zero.
  last = std::min(last, FSteps);
  if (first >= last) return {0, 0};
  // Along the shorter one the coordinate moves monotonically: bisect for its ends.
  const std::int64_t minorLow = FXMajor ? clip.top : clip.left;
  const std::int64_t minorHigh = FXMajor ? clip.bottom : clip.right;
  const std::int64_t minorStart = FXMajor ? FFrom.y : FFrom.x;
  const bool rising = (FXMajor ? FDy : FDx) >= 0;
  const auto coordinate = [&](std::int64_t step) { return minorStart + Minor(step); };
  // The first step whose coordinate has reached the clip (or, falling, has come below its end).
  const auto firstWhere = [&](std::int64_t lo, std::int64_t hi, auto&& reached) {
    // Bisection needs a test that changes from false to true once along the range; if it stays
    // false, the result is the range's end.
    while (lo < hi) {
      const std::int64_t mid = lo + (hi - lo) / 2;
      if (reached(coordinate(mid))) {
        hi = mid;
      } else {
        lo = mid + 1;
      }
    }
    return lo;
  };
  if (rising) {
    first = firstWhere(first, last, [&](std::int64_t c) { return c >= minorLow; });
    // Searching from the new first step keeps last from falling below it, so a line that misses
    // the clip gives an empty range. CosmeticLinePoints relies on this when it reserves last -
    // first points.
    last = firstWhere(first, last, [&](std::int64_t c) { return c >= minorHigh; });
  } else {
    // A falling coordinate enters the clip from its far edge and leaves at the near one, so the
    // two limits exchange roles.
    first = firstWhere(first, last, [&](std::int64_t c) { return c < minorHigh; });
    last = firstWhere(first, last, [&](std::int64_t c) { return c < minorLow; });
  }
  return {first, last};
}

std::vector<POINT> CosmeticLinePoints(POINT from, POINT to, const RECT& clip) {
  const CosmeticLineSteps line(from, to);
  const auto [first, last] = line.Within(clip);
  std::vector<POINT> points;
  points.reserve(std::size_t(last - first));
  for (std::int64_t i = first; i < last; ++i) points.push_back(line.At(i));
  return points;
}

namespace {

Region PointsRegion(std::vector<POINT> points) {
  // Sorting by row and then column gives the builder its spans from top to bottom and left to
  // right, whichever way the lines ran.
  std::sort(points.begin(), points.end(),
            [](const POINT& a, const POINT& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  RegionBuilder builder;
  for (const POINT& p : points) builder.AddSpan(p.y, p.x, p.x + 1);
  return builder.Finish();
}

// The pixels of a horizontal or vertical cosmetic line, end point excluded, as one rectangle; the
// same pixels CosmeticLinePoints gives, without listing them.
std::optional<Region> AxisAlignedLine(POINT from, POINT to, const RECT& clip) {
  const auto clipped = [&](std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) {
    // Clamping every edge collapses the rectangle to zero width or height when the line lies
    // outside the clip.
    return Region(RECT{LONG(std::clamp<std::int64_t>(l, clip.left, clip.right)),
                       LONG(std::clamp<std::int64_t>(t, clip.top, clip.bottom)),
                       LONG(std::clamp<std::int64_t>(r, clip.left, clip.right)),
                       LONG(std::clamp<std::int64_t>(b, clip.top, clip.bottom))});
  };
  // In 64 bits the additions of 1 below cannot overflow at the end of the coordinate range.
  const std::int64_t fx = from.x, fy = from.y, tx = to.x, ty = to.y;
  if (fy == ty) {
    if (fx == tx) return Region();
    // The start is included and the end left out in both directions: from 5 to 2 the pixels are 5,
    // 4 and 3, which is the span from 3 up to 6.
    return fx <= tx ? clipped(fx, fy, tx, fy + 1) : clipped(tx + 1, fy, fx + 1, fy + 1);
  }
  if (fx == tx) return fy <= ty ? clipped(fx, fy, fx + 1, ty) : clipped(fx, ty + 1, fx + 1, fy + 1);
  return std::nullopt;
}

}  // namespace

Region CosmeticLine(POINT from, POINT to, const RECT& clip) {
  if (std::optional<Region> straight = AxisAlignedLine(from, to, clip)) return *straight;
  return PointsRegion(CosmeticLinePoints(from, to, clip));
}

Region PolylineStroke(std::span<const POINT> points, int penWidth, const RECT& clip) {
  if (penWidth > 1) {
    std::vector<PathPoint> line;
    for (const POINT& p : points) line.push_back({double(p.x), double(p.y)});
    return StrokePolylines(std::span(&line, 1), penWidth, clip);
  }
  // Two points go through CosmeticLine, which can answer a straight line with a single rectangle.
  if (points.size() == 2) return CosmeticLine(points[0], points[1], clip);
  std::vector<POINT> pixels;
  // Each segment leaves out its end, which the next one draws as its start, so only the polyline's
  // final point is missing. Fewer than two points give an empty region.
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const std::vector<POINT> segment = CosmeticLinePoints(points[i], points[i + 1], clip);
    pixels.insert(pixels.end(), segment.begin(), segment.end());
  }
  return PointsRegion(std::move(pixels));
}

Region PolygonStroke(std::span<const POINT> points, int penWidth, const RECT& clip) {
  if (points.empty()) return Region();
  std::vector<POINT> closed(points.begin(), points.end());
  // Returning to the first point closes the outline, and the end pixel left out is the one already
  // drawn as the start.
  closed.push_back(points.front());
  return PolylineStroke(closed, penWidth, clip);
}

}  // namespace win::gdi
