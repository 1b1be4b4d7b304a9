#include "platform/gdi/raster/Stroke.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/gdi/raster/ShapeGeometry.h"

namespace win::gdi {
namespace {

// Rows are probed just below their centre line so that a stroke edge lying exactly on a row
// keeps the row above it and drops the row below.
constexpr double kRowBias = 1e-7;

struct RowSpan {
  LONG y;
  double left, right;  // continuous extent; pixels [ceil(left), ceil(right))
};

struct Range {
  double lo = -std::numeric_limits<double>::infinity();
  double hi = std::numeric_limits<double>::infinity();
  bool Empty() const { return !(lo <= hi); }
  // Restricts to the x where a * x + b lies in [min, max].
  void Limit(double a, double b, double min, double max) {
    if (a == 0) {
      if (b < min || b > max) lo = 1, hi = 0;
      return;
    }
    double x0 = (min - b) / a, x1 = (max - b) / a;
    if (x0 > x1) std::swap(x0, x1);
    lo = std::max(lo, x0);
    hi = std::min(hi, x1);
  }
  void Join(const Range& other) {
    if (other.Empty()) return;
    if (Empty()) {
      *this = other;
      return;
    }
    lo = std::min(lo, other.lo);
    hi = std::max(hi, other.hi);
  }
};

Range DiscRow(PathPoint c, double r, double y) {
  const double dy = y - c.y;
  if (std::abs(dy) > r) return Range{1, 0};
  const double half = std::sqrt(r * r - dy * dy);
  return Range{c.x - half, c.x + half};
}

// The capsule around segment a-b within the clip's rows; convex, so each row meets it in one
// range.
void AddCapsule(PathPoint a, PathPoint b, double r, const RECT& clip, std::vector<RowSpan>& out) {
  const double top = std::ceil(std::min(a.y, b.y) - r - kRowBias);
  const double bottom = std::floor(std::max(a.y, b.y) + r - kRowBias);
  if (!(top <= bottom) || bottom < clip.top || top >= clip.bottom) return;
  const LONG first = std::max(ClampToLong(top), clip.top);
  const LONG last = std::min(ClampToLong(bottom), LONG(clip.bottom - 1));
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  const double tx = len > 0 ? (b.x - a.x) / len : 1, ty = len > 0 ? (b.y - a.y) / len : 0;
  for (LONG y = first; y <= last; ++y) {
    const double py = y + kRowBias;
    Range row = DiscRow(a, r, py);
    row.Join(DiscRow(b, r, py));
    if (len > 0) {
      Range body;
      body.Limit(tx, (py - a.y) * ty - a.x * tx, 0, len);
      body.Limit(-ty, (py - a.y) * tx + a.x * ty, -r, r);
      row.Join(body);
    }
    if (!row.Empty()) out.push_back({y, row.lo, row.hi});
  }
}

}  // namespace

Region StrokePolylines(std::span<const std::vector<PathPoint>> polylines, double width,
                       const RECT& clip) {
  const double r = std::max(width, 1.0) / 2;
  std::vector<RowSpan> rows;
  for (const std::vector<PathPoint>& line : polylines) {
    if (line.size() == 1) AddCapsule(line[0], line[0], r, clip, rows);
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
      AddCapsule(line[i], line[i + 1], r, clip, rows);
    }
  }
  std::stable_sort(rows.begin(), rows.end(),
                   [](const RowSpan& a, const RowSpan& b) { return a.y < b.y; });
  RegionBuilder builder;
  const double left = clip.left, right = clip.right;
  for (const RowSpan& s : rows) {
    const LONG first = ClampToLong(std::ceil(std::max(s.left, left)));
    const LONG end = ClampToLong(std::ceil(std::min(s.right, right)));
    if (first < end) builder.AddSpan(s.y, first, end);
  }
  return builder.Finish();
}

}  // namespace win::gdi
