/*
 * Works out shapes as intervals of pixels in a row. RoundRectOfBox and EllipseOfBox turn a box
 * into a PixelRoundRect whose Row gives the columns covered; MakeSector builds a wedge whose Row
 * cuts such an interval into at most two parts. ClipSpan then converts inclusive intervals to the
 * half-open spans of a region. Rows count downwards, but sector directions have y pointing up, so
 * the sign flips between them.
 */
#include "platform/gdi/raster/ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/rtl/Saturate.h"

namespace win::gdi {
namespace {

// Lies far beyond the range of LONG, yet adding or subtracting 1 cannot overflow 64 bits.
constexpr std::int64_t kUnbounded = std::int64_t(1) << 40;

// Half the width of a corner ellipse's pixels in a row dy rows from its centre row.
double CornerHalfWidth(double rx, double ry, double dy) {
  // A result of -1 means the row has no pixels. For radii of 4 and dy = 4 the first rule gives 0.5
  // and the second, half a row nearer the centre, about 1.94; the larger wins. Both radii must be
  // above zero.
  double best = -1;
  if (dy <= ry) best = rx * std::sqrt(std::max(0.0, 1 - (dy / ry) * (dy / ry))) + 0.5;
  if (dy >= 0.5 && dy - 0.5 <= ry) {
    const double q = (dy - 0.5) / ry;
    best = std::max(best, rx * std::sqrt(std::max(0.0, 1 - q * q)));
  }
  return best;
}

PixelInterval Intersect(PixelInterval a, PixelInterval b) {
  return {std::max(a.first, b.first), std::min(a.last, b.last)};
}

// Takes an empty interval, the whole row or a ray open at one end; the complement of a bounded
// interval would need two intervals.
PixelInterval Complement(PixelInterval ray) {
  if (ray.Empty()) return {-kUnbounded, kUnbounded};
  if (ray.first <= -kUnbounded && ray.last >= kUnbounded) return {};
  if (ray.first <= -kUnbounded) return {ray.last + 1, kUnbounded};
  return {-kUnbounded, ray.first - 1};
}

// Whether the direction (u, v) (y up) lies within a half turn counter-clockwise from d,
// d itself included.
bool Left(double dx, double dy, double u, double v) {
  // The cross product is positive for directions counter-clockwise of d. When it is zero, the dot
  // product accepts d and rejects the opposite direction and the centre itself.
  const double cross = dx * v - dy * u;
  return cross > 0 || (cross == 0 && dx * u + dy * v > 0);
}

}  // namespace

PixelInterval PixelRoundRect::Row(LONG y) const {
  if (Empty() || y < top || y > bottom) return {};
  const PixelInterval whole{left, right};
  if (rx <= 0 || ry <= 0) return whole;
  const double upper = top + ry, lower = bottom - ry;
  // The distance to the corner's centre row, or 0 between the corners, where the row has full
  // width.
  const double dy = y < upper ? upper - y : (y > lower ? y - lower : 0.0);
  if (dy == 0) return whole;
  const double half = CornerHalfWidth(rx, ry, dy);
  if (half < 0) return {};
  // In the ellipse of a box from 0 to 10, row 0 has half width 1.94 around column 4, which gives
  // columns 3 to 5.
  const PixelInterval row{std::int64_t(std::ceil(left + rx - half)),
                          std::int64_t(std::floor(right - rx + half))};
  return Intersect(row, whole);
}

Region PixelRoundRect::ToRegion(const RECT& clip) const {
  RegionBuilder builder;
  if (Empty()) return builder.Finish();
  const std::int64_t first = std::max(top, clip.top);
  const std::int64_t last = std::min<std::int64_t>(bottom, std::int64_t(clip.bottom) - 1);
  // Rows between the corners are the full width: one band.
  const double middleTop = std::ceil(top + ry), middleBottom = std::floor(bottom - ry);
  RegionSpan span;
  for (std::int64_t y = first; y <= last; ++y) {
    if (y >= middleTop && y <= middleBottom) {
      const std::int64_t bandEnd = std::min<std::int64_t>(std::int64_t(middleBottom), last);
      if (ClipSpan({left, right}, clip, span)) {
        builder.AddBand(LONG(y), LONG(bandEnd + 1), std::span(&span, 1));
      }
      // The loop's increment then moves on to the row after the band, even when the clip hid the
      // band's columns.
      y = bandEnd;
      continue;
    }
    if (ClipSpan(Row(LONG(y)), clip, span)) builder.AddSpan(LONG(y), span.left, span.right);
  }
  return builder.Finish();
}

LONG ClampToLong(double value) {
  constexpr double lo = std::numeric_limits<LONG>::min(), hi = std::numeric_limits<LONG>::max();
  // Clamping passes NaN through, and converting it to an integer is undefined, so it is caught
  // first.
  if (std::isnan(value)) return 0;
  return LONG(std::clamp(value, lo, hi));
}

RECT Grown(const RECT& box, std::int64_t by) {
  return RECT{vcl::ClampToInteger(box.left - by), vcl::ClampToInteger(box.top - by),
              vcl::ClampToInteger(box.right + by), vcl::ClampToInteger(box.bottom + by)};
}

bool ClipSpan(PixelInterval span, const RECT& clip, RegionSpan& out) {
  const std::int64_t first = std::max<std::int64_t>(span.first, clip.left);
  const std::int64_t end = std::min<std::int64_t>(span.last + 1, clip.right);
  if (first >= end) return false;
  out = RegionSpan{LONG(first), LONG(end)};
  return true;
}

PixelRoundRect RoundRectOfBox(const RECT& box, int cornerWidth, int cornerHeight) {
  const LONG l = std::min(box.left, box.right), r = std::max(box.left, box.right);
  const LONG t = std::min(box.top, box.bottom), b = std::max(box.top, box.bottom);
  PixelRoundRect shape{l, t, vcl::SubtractSaturated(r, 2), vcl::SubtractSaturated(b, 2), 0, 0};
  if (shape.Empty()) return shape;
  // These are pixel counts: a box from 0 to 10 holds 9 pixels, 0 to 8. A corner of n pixels has n
  // - 1 between its outer pixel centres, hence a radius of (n - 1) / 2.
  const std::int64_t width = std::int64_t(r) - l - 1, height = std::int64_t(b) - t - 1;
  const std::int64_t cw = std::min<std::int64_t>(std::abs(std::int64_t(cornerWidth)), width);
  const std::int64_t ch = std::min<std::int64_t>(std::abs(std::int64_t(cornerHeight)), height);
  if (cw > 0 && ch > 0) {
    shape.rx = double(cw - 1) / 2;
    shape.ry = double(ch - 1) / 2;
  }
  return shape;
}

PixelRoundRect EllipseOfBox(const RECT& box) {
  constexpr int kWhole = std::numeric_limits<int>::max();
  return RoundRectOfBox(box, kWhole, kWhole);
}

bool Sector::Contains(double x, double y) const {
  if (full) return true;
  const double u = x - cx, v = cy - y;
  const bool afterStart = Left(d1x, d1y, u, v), beforeEnd = !Left(d2x, d2y, u, v);
  // Up to a half turn the sector is the overlap of two half planes; beyond that it is their union.
  return reflex ? afterStart || beforeEnd : afterStart && beforeEnd;
}

namespace {

// The pixels of row y whose direction lies within a half turn counter-clockwise from d.
PixelInterval LeftRay(double cx, double cy, double dx, double dy, LONG y) {
  // Along one row the half-plane test changes at a single column, so the answer is a ray: to the
  // left for dy > 0, to the right for dy < 0. With dy = 0 the row is wholly in or out, except on
  // the centre's row.
  const double v = cy - y;
  const PixelInterval all{-kUnbounded, kUnbounded};
  auto inside = [&](std::int64_t x) { return Left(dx, dy, double(x) - cx, v); };
  if (dy == 0) {
    if (dx * v > 0) return all;
    if (dx * v < 0) return {};
    return dx > 0 ? PixelInterval{std::int64_t(std::floor(cx)) + 1, kUnbounded}
                  : PixelInterval{-kUnbounded, std::int64_t(std::ceil(cx)) - 1};
  }
  const double boundary = cx + dx * v / dy;
  if (!std::isfinite(boundary) || std::abs(boundary) >= double(kUnbounded)) {
    // The boundary is too far away to matter, so one probe near the centre decides the whole row.
    return inside(std::int64_t(std::clamp(cx, -1e12, 1e12))) ? all : PixelInterval{};
  }
  std::int64_t edge = std::int64_t(dy > 0 ? std::floor(boundary) : std::ceil(boundary));
  // The division can round across a pixel; settle the edge with the exact test.
  if (dy > 0) {
    while (inside(edge + 1)) ++edge;
    while (!inside(edge)) --edge;
    return {-kUnbounded, edge};
  }
  while (inside(edge - 1)) --edge;
  while (!inside(edge)) ++edge;
  return {edge, kUnbounded};
}

}  // namespace

void Sector::Row(LONG y, PixelInterval within, std::vector<PixelInterval>& out) const {
  out.clear();
  if (within.Empty()) return;
  if (full) {
    out.push_back(within);
    return;
  }
  const PixelInterval afterStart = Intersect(within, LeftRay(cx, cy, d1x, d1y, y));
  // Taking the complement excludes the end radial itself, so neighbouring sectors do not share
  // pixels.
  const PixelInterval beforeEnd = Intersect(within, Complement(LeftRay(cx, cy, d2x, d2y, y)));
  if (!reflex) {
    const PixelInterval both = Intersect(afterStart, beforeEnd);
    if (!both.Empty()) out.push_back(both);
    return;
  }
  PixelInterval a = afterStart, b = beforeEnd;
  if (a.Empty()) std::swap(a, b);
  if (a.Empty()) return;
  if (b.Empty()) {
    out.push_back(a);
    return;
  }
  if (b.first < a.first) std::swap(a, b);
  if (b.first <= a.last + 1) {
    // Overlapping or touching parts merge: 0 to 4 and 5 to 9 become 0 to 9.
    out.push_back({a.first, std::max(a.last, b.last)});
  } else {
    out.push_back(a);
    out.push_back(b);
  }
}

Sector MakeSector(double cx, double cy, POINT radial1, POINT radial2, int arcDirection) {
  Sector sector;
  sector.cx = cx;
  sector.cy = cy;
  if (radial1 == radial2) return sector;
  auto direction = [&](POINT p, double& dx, double& dy) {
    dx = p.x - cx;
    dy = cy - p.y;
    if (dx == 0 && dy == 0) dx = 1;
  };
  POINT from = radial1, to = radial2;
  // Sectors are stored counter-clockwise, so a clockwise arc exchanges its ends.
  if (arcDirection == AD_CLOCKWISE) std::swap(from, to);
  direction(from, sector.d1x, sector.d1y);
  direction(to, sector.d2x, sector.d2y);
  const double cross = sector.d1x * sector.d2y - sector.d1y * sector.d2x;
  const double dot = sector.d1x * sector.d2x + sector.d1y * sector.d2y;
  sector.full = false;
  // Radials pointing the same way count as reflex, which makes the union in Contains cover the
  // whole plane.
  sector.reflex = cross < 0 || (cross == 0 && dot > 0);
  return sector;
}

PathPoint RadialPoint(double cx, double cy, double rx, double ry, POINT radial) {
  double dx = radial.x - cx, dy = radial.y - cy;
  if (dx == 0 && dy == 0) dx = 1;
  if (rx <= 0 || ry <= 0) {
    const double len = std::hypot(dx, dy);
    return {cx + dx / len * rx, cy + dy / len * ry};
  }
  // Scales the direction until it meets the ellipse equation: radii 4 and 2 with direction (4, 2)
  // give t = 0.707 and the offset (2.83, 1.41).
  const double t = 1 / std::hypot(dx / rx, dy / ry);
  return {cx + t * dx, cy + t * dy};
}

}  // namespace win::gdi
