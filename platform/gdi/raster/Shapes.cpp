#include "platform/gdi/raster/Shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/gdi/raster/ScanConverter.h"
#include "platform/gdi/raster/ShapeGeometry.h"
#include "platform/gdi/raster/Stroke.h"

namespace win::gdi {
namespace {

RECT Normalized(const RECT& r) {
  return RECT{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
              std::max(r.top, r.bottom)};
}

double CentreX(const PixelRoundRect& e) { return (double(e.left) + e.right) / 2; }
double CentreY(const PixelRoundRect& e) { return (double(e.top) + e.bottom) / 2; }

// The rows of the ellipse a sector can reach: those between the centre, the arc's end points and
// the ellipse's top or bottom when the sector holds them, so a thin slice costs its own rows.
std::pair<LONG, LONG> SectorRows(const PixelRoundRect& ellipse, const Sector& sector) {
  if (sector.full) return {ellipse.top, ellipse.bottom};
  double lo = sector.cy, hi = sector.cy;
  const double rx = ellipse.right - sector.cx + 1, ry = ellipse.bottom - sector.cy + 1;
  for (const auto& [dx, dy] :
       {std::pair(sector.d1x, sector.d1y), std::pair(sector.d2x, sector.d2y)}) {
    const double t = 1 / std::hypot(dx / rx, dy / ry);
    lo = std::min(lo, sector.cy - t * dy);
    hi = std::max(hi, sector.cy - t * dy);
  }
  const double far = 4.0 * (double(ellipse.bottom) - ellipse.top + 2);
  if (sector.Contains(sector.cx, sector.cy - far)) lo = ellipse.top;
  if (sector.Contains(sector.cx, sector.cy + far)) hi = ellipse.bottom;
  return {std::max(ellipse.top, LONG(std::floor(lo)) - 1),
          std::min(ellipse.bottom, LONG(std::ceil(hi)) + 1)};
}

// The ellipse's pixels that also lie in the sector.
Region EllipseSectorRegion(const PixelRoundRect& ellipse, const Sector& sector) {
  RegionBuilder builder;
  std::vector<PixelInterval> parts;
  const auto [first, last] = SectorRows(ellipse, sector);
  for (LONG y = first; y <= last; ++y) {
    sector.Row(y, ellipse.Row(y), parts);
    for (const PixelInterval& p : parts) builder.AddSpan(y, LONG(p.first), LONG(p.last + 1));
  }
  return builder.Finish();
}

// The ellipse's pixels on the arc's side of the chord from radial 1's point to radial 2's.
Region EllipseChordRegion(const PixelRoundRect& ellipse, POINT radial1, POINT radial2,
                          int arcDirection) {
  if (radial1 == radial2) return ellipse.ToRegion();
  const double cx = CentreX(ellipse), cy = CentreY(ellipse);
  PathPoint a = RadialPoint(cx, cy, ellipse.rx, ellipse.ry, radial1);
  PathPoint b = RadialPoint(cx, cy, ellipse.rx, ellipse.ry, radial2);
  if (arcDirection == AD_CLOCKWISE) std::swap(a, b);
  // Counter-clockwise on the screen from a to b, the arc lies left of a->b (y pointing down).
  const double ex = b.x - a.x, ey = b.y - a.y;
  RegionBuilder builder;
  for (LONG y = ellipse.top; y <= ellipse.bottom; ++y) {
    const PixelInterval row = ellipse.Row(y);
    if (row.Empty()) continue;
    auto onArcSide = [&](std::int64_t x) { return ex * (y - a.y) - ey * (double(x) - a.x) >= 0; };
    // The side is a half-plane: walk in from whichever end lies on it.
    std::int64_t first = row.first, last = row.last;
    if (ey == 0) {
      if (!onArcSide(first)) continue;
    } else {
      const double boundary = a.x + ex * (y - a.y) / ey;
      const std::int64_t cut =
          std::int64_t(std::clamp(std::floor(boundary), double(first - 1), double(last + 1)));
      if (ey > 0) {  // arc side is x <= boundary
        std::int64_t k = std::min(cut, last);
        while (k + 1 <= last && onArcSide(k + 1)) ++k;
        while (k >= first && !onArcSide(k)) --k;
        last = k;
      } else {  // arc side is x >= boundary
        std::int64_t k = std::max(cut + 1, first);
        while (k - 1 >= first && onArcSide(k - 1)) --k;
        while (k <= last && !onArcSide(k)) ++k;
        first = k;
      }
    }
    if (first <= last) builder.AddSpan(y, LONG(first), LONG(last + 1));
  }
  return builder.Finish();
}

// The box whose region rule covers a pen's outer edge: the rectangle's pixels for width 1 and
// inside frames, grown outwards by half the pen otherwise.
RECT OuterBox(const RECT& box, const StrokeShape& pen) {
  const RECT r = Normalized(box);
  const int w = std::max(pen.width, 1);
  const LONG out = pen.insideFrame ? 0 : w / 2, outFar = pen.insideFrame ? 0 : (w - 1) / 2;
  return RECT{r.left - out, r.top - out, r.right + 1 + outFar, r.bottom + 1 + outFar};
}

RECT Shrunk(const RECT& r, int by) {
  return RECT{r.left + by, r.top + by, r.right - by, r.bottom - by};
}

bool HasRoom(const RECT& r, LONG rule) {
  return r.right - r.left > rule && r.bottom - r.top > rule;
}

Region Ring(const RECT& box, int cornerWidth, int cornerHeight, const StrokeShape& pen) {
  const int w = std::max(pen.width, 1);
  const RECT outer = OuterBox(box, pen);
  const int grow =
      int((outer.right - outer.left) - (Normalized(box).right - Normalized(box).left) - 1);
  Region ring = RoundRectOfBox(outer, cornerWidth + grow, cornerHeight + grow).ToRegion();
  const RECT inner = Shrunk(outer, w);
  if (HasRoom(inner, 1)) {
    ring -= RoundRectOfBox(inner, std::max(0, cornerWidth + grow - 2 * w),
                           std::max(0, cornerHeight + grow - 2 * w))
                .ToRegion();
  }
  return ring;
}

Region EllipseRing(const RECT& box, const StrokeShape& pen) {
  constexpr int kWhole = 1 << 30;
  return Ring(box, kWhole, kWhole, pen);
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
  frame.ellipse = EllipseOfBox(RECT{r.left, r.top, r.right + 1, r.bottom + 1});
  frame.cx = CentreX(frame.ellipse);
  frame.cy = CentreY(frame.ellipse);
  const PixelRoundRect& e = frame.ellipse;
  frame.start = RadialPoint(frame.cx, frame.cy, e.rx, e.ry, radial1);
  frame.end = RadialPoint(frame.cx, frame.cy, e.rx, e.ry, radial2);
  if (arcDirection == AD_CLOCKWISE) std::swap(frame.start, frame.end);
  return frame;
}

POINT Rounded(PathPoint p) {
  return POINT{LONG(std::floor(p.x + 0.5)), LONG(std::floor(p.y + 0.5))};
}

Region SegmentsStroke(std::vector<PathPoint> points, int penWidth) {
  if (penWidth > 1) return StrokePolylines(std::span(&points, 1), penWidth);
  std::vector<POINT> pixels;
  for (const PathPoint& p : points) pixels.push_back(Rounded(p));
  return PolylineStroke(pixels, 1);
}

Region ArcOnly(const RECT& box, POINT radial1, POINT radial2, int arcDirection,
               const StrokeShape& pen) {
  Region ring = EllipseRing(box, pen);
  if (radial1 == radial2) return ring;
  const ArcFrame frame = OutlineFrame(box, radial1, radial2, arcDirection);
  const Sector sector = MakeSector(frame.cx, frame.cy, radial1, radial2, arcDirection);
  const RECT& b = ring.Bounds();
  PixelRoundRect whole{b.left, b.top, b.right - 1, b.bottom - 1, 0, 0};
  return ring & EllipseSectorRegion(whole, sector);
}

}  // namespace

Region PolygonRegion(std::span<const POINT> points, int fillMode) {
  const INT count = INT(points.size());
  return PolyPolygonRegion(points, std::span(&count, 1), fillMode);
}

Region PolyPolygonRegion(std::span<const POINT> points, std::span<const INT> counts, int fillMode) {
  std::vector<std::vector<PathPoint>> contours;
  std::size_t at = 0;
  for (INT count : counts) {
    if (count < 0 || std::size_t(count) > points.size() - at) break;
    std::vector<PathPoint>& contour = contours.emplace_back();
    for (INT i = 0; i < count; ++i, ++at)
      contour.push_back({double(points[at].x), double(points[at].y)});
  }
  return ScanContours(contours, fillMode);
}

Region EllipseRegion(const RECT& box) { return EllipseOfBox(box).ToRegion(); }

Region RoundRectRegion(const RECT& box, int cornerWidth, int cornerHeight) {
  return RoundRectOfBox(box, cornerWidth, cornerHeight).ToRegion();
}

Region PieRegion(const RECT& box, POINT radial1, POINT radial2, int arcDirection) {
  const PixelRoundRect ellipse = EllipseOfBox(box);
  if (ellipse.Empty()) return Region();
  return EllipseSectorRegion(
      ellipse, MakeSector(CentreX(ellipse), CentreY(ellipse), radial1, radial2, arcDirection));
}

Region ChordRegion(const RECT& box, POINT radial1, POINT radial2, int arcDirection) {
  const PixelRoundRect ellipse = EllipseOfBox(box);
  if (ellipse.Empty()) return Region();
  return EllipseChordRegion(ellipse, radial1, radial2, arcDirection);
}

Region RectangleOutline(const RECT& box, const StrokeShape& pen) {
  const RECT r = Normalized(box);
  const int w = std::max(pen.width, 1);
  const LONG out = pen.insideFrame ? 0 : w / 2, outFar = pen.insideFrame ? 0 : (w - 1) / 2;
  const RECT outer{r.left - out, r.top - out, r.right + outFar, r.bottom + outFar};
  return Region(outer) - Region(Shrunk(outer, w));
}

Region EllipseOutline(const RECT& box, const StrokeShape& pen) { return EllipseRing(box, pen); }

Region RoundRectOutline(const RECT& box, int cornerWidth, int cornerHeight,
                        const StrokeShape& pen) {
  return Ring(box, std::abs(cornerWidth), std::abs(cornerHeight), pen);
}

Region ArcOutline(const RECT& box, POINT radial1, POINT radial2, int arcDirection,
                  const StrokeShape& pen) {
  return ArcOnly(box, radial1, radial2, arcDirection, pen);
}

Region PieOutline(const RECT& box, POINT radial1, POINT radial2, int arcDirection,
                  const StrokeShape& pen) {
  Region outline = ArcOnly(box, radial1, radial2, arcDirection, pen);
  if (radial1 == radial2) return outline;
  const ArcFrame frame = OutlineFrame(box, radial1, radial2, arcDirection);
  const PathPoint centre{frame.cx, frame.cy};
  return outline | SegmentsStroke({frame.end, centre, frame.start}, pen.width);
}

Region ChordOutline(const RECT& box, POINT radial1, POINT radial2, int arcDirection,
                    const StrokeShape& pen) {
  Region outline = ArcOnly(box, radial1, radial2, arcDirection, pen);
  if (radial1 == radial2) return outline;
  const ArcFrame frame = OutlineFrame(box, radial1, radial2, arcDirection);
  return outline | SegmentsStroke({frame.end, frame.start}, pen.width);
}

Region EllipseInsideOutline(const RECT& box, const StrokeShape& pen) {
  return EllipseRegion(OuterBox(box, pen)) - EllipseOutline(box, pen);
}

Region RoundRectInsideOutline(const RECT& box, int cornerWidth, int cornerHeight,
                              const StrokeShape& pen) {
  const RECT outer = OuterBox(box, pen);
  const int grow =
      int((outer.right - outer.left) - (Normalized(box).right - Normalized(box).left) - 1);
  return RoundRectRegion(outer, std::abs(cornerWidth) + grow, std::abs(cornerHeight) + grow) -
         RoundRectOutline(box, cornerWidth, cornerHeight, pen);
}

Region PieInsideOutline(const RECT& box, POINT radial1, POINT radial2, int arcDirection,
                        const StrokeShape& pen) {
  return PieRegion(OuterBox(box, pen), radial1, radial2, arcDirection) -
         PieOutline(box, radial1, radial2, arcDirection, pen);
}

Region ChordInsideOutline(const RECT& box, POINT radial1, POINT radial2, int arcDirection,
                          const StrokeShape& pen) {
  return ChordRegion(OuterBox(box, pen), radial1, radial2, arcDirection) -
         ChordOutline(box, radial1, radial2, arcDirection, pen);
}

std::vector<POINT> CosmeticLinePoints(POINT from, POINT to) {
  const std::int64_t dx = std::int64_t(to.x) - from.x, dy = std::int64_t(to.y) - from.y;
  std::vector<POINT> points;
  points.reserve(std::size_t(std::max(std::abs(dx), std::abs(dy))));
  ForEachCosmeticLinePoint(from, to, [&](POINT p) { points.push_back(p); });
  return points;
}

namespace {

Region PointsRegion(std::vector<POINT> points) {
  std::sort(points.begin(), points.end(),
            [](const POINT& a, const POINT& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  RegionBuilder builder;
  for (const POINT& p : points) builder.AddSpan(p.y, p.x, p.x + 1);
  return builder.Finish();
}

// The pixels of a horizontal or vertical cosmetic line, end point excluded, as one rectangle; the
// same pixels CosmeticLinePoints gives, without listing them.
std::optional<Region> AxisAlignedLine(POINT from, POINT to) {
  if (from.y == to.y) {
    const LONG left = from.x <= to.x ? from.x : to.x + 1;
    const LONG right = from.x <= to.x ? to.x : from.x + 1;
    return Region(RECT{left, from.y, right, from.y + 1});
  }
  if (from.x == to.x) {
    const LONG top = from.y <= to.y ? from.y : to.y + 1;
    const LONG bottom = from.y <= to.y ? to.y : from.y + 1;
    return Region(RECT{from.x, top, from.x + 1, bottom});
  }
  return std::nullopt;
}

}  // namespace

Region CosmeticLine(POINT from, POINT to) {
  if (std::optional<Region> straight = AxisAlignedLine(from, to)) return *straight;
  return PointsRegion(CosmeticLinePoints(from, to));
}

Region PolylineStroke(std::span<const POINT> points, int penWidth) {
  if (penWidth > 1) {
    std::vector<PathPoint> line;
    for (const POINT& p : points) line.push_back({double(p.x), double(p.y)});
    return StrokePolylines(std::span(&line, 1), penWidth);
  }
  if (points.size() == 2) return CosmeticLine(points[0], points[1]);
  std::vector<POINT> pixels;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const std::vector<POINT> segment = CosmeticLinePoints(points[i], points[i + 1]);
    pixels.insert(pixels.end(), segment.begin(), segment.end());
  }
  return PointsRegion(std::move(pixels));
}

Region PolygonStroke(std::span<const POINT> points, int penWidth) {
  if (points.empty()) return Region();
  std::vector<POINT> closed(points.begin(), points.end());
  closed.push_back(points.front());
  return PolylineStroke(closed, penWidth);
}

}  // namespace win::gdi
