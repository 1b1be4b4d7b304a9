/*
 * Fills contours row by row with a list of active edges. BuildEdges turns the contours into
 * downward edges sorted by first row, ScanContours moves them in and out of the active list as it
 * goes down, and AddRowSpans turns the crossings of a row into spans. Rounding up with CeilToRow
 * in both directions is what implements the top-left rule.
 */
#include "platform/gdi/raster/ScanConverter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/gdi/WinTypes.h"

namespace win::gdi {
namespace {

struct Edge {
  double x0, y0, x1, y1;  // y0 < y1
  int winding;            // +1 when the contour runs downwards along the edge
  LONG firstRow, endRow;  // rows [firstRow, endRow) cross the edge

  double XAt(double y) const { return x0 + ((y - y0) * (x1 - x0)) / (y1 - y0); }
  bool Vertical() const { return x0 == x1; }
};

struct Crossing {
  double x;
  int winding;
};

// An edge from y = 0.5 to y = 3 covers rows 1 and 2: the start rounds up and the end is excluded.
// Clamping keeps the conversion within LONG.
LONG CeilToRow(double v) {
  constexpr double lo = std::numeric_limits<LONG>::min(), hi = std::numeric_limits<LONG>::max();
  return LONG(std::clamp(std::ceil(v), lo, hi));
}

std::vector<Edge> BuildEdges(std::span<const std::vector<PathPoint>> contours) {
  std::vector<Edge> edges;
  for (const std::vector<PathPoint>& contour : contours) {
    for (std::size_t i = 0; i < contour.size(); ++i) {
      const PathPoint& a = contour[i];
      const PathPoint& b = contour[(i + 1) % contour.size()];
      // Horizontal edges cross no row, and the edges beside them settle which rows are filled. The
      // sum is non-finite when a coordinate is, so such edges are dropped.
      if (a.y == b.y || !std::isfinite(a.x + a.y + b.x + b.y)) continue;
      Edge e = a.y < b.y ? Edge{a.x, a.y, b.x, b.y, 1, 0, 0} : Edge{b.x, b.y, a.x, a.y, -1, 0, 0};
      e.firstRow = CeilToRow(e.y0);
      e.endRow = CeilToRow(e.y1);
      if (e.firstRow < e.endRow) edges.push_back(e);
    }
  }
  std::sort(edges.begin(), edges.end(),
            [](const Edge& a, const Edge& b) { return a.firstRow < b.firstRow; });
  return edges;
}

void AddRowSpans(std::vector<Crossing>& crossings, int fillMode, LONG y, const RECT& clip,
                 RegionBuilder& out) {
  std::sort(crossings.begin(), crossings.end(),
            [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
  int winding = 0;
  for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
    // ALTERNATE counts crossings and fills after odd ones; WINDING adds directions and fills while
    // the sum is not zero. Crossings at 1.5 and 4 fill pixels 2 and 3.
    winding += fillMode == WINDING ? crossings[i].winding : 1;
    const bool inside = fillMode == WINDING ? winding != 0 : (winding % 2) != 0;
    if (!inside) continue;
    const LONG first = std::max(CeilToRow(crossings[i].x), clip.left);
    const LONG end = std::min(CeilToRow(crossings[i + 1].x), clip.right);
    if (first < end) out.AddSpan(y, first, end);
  }
}

}  // namespace

Region ScanContours(std::span<const std::vector<PathPoint>> contours, int fillMode,
                    const RECT& clip) {
  const std::vector<Edge> edges = BuildEdges(contours);
  RegionBuilder out;
  if (edges.empty()) return out.Finish();
  std::vector<const Edge*> active;
  std::vector<Crossing> crossings;
  std::size_t next = 0;
  LONG y = std::max(edges.front().firstRow, clip.top);
  while ((next < edges.size() || !active.empty()) && y < clip.bottom) {
    // Jumps over empty rows between separate contours.
    if (active.empty()) y = std::max(y, edges[next].firstRow);
    if (y >= clip.bottom) break;
    while (next < edges.size() && edges[next].firstRow <= y) active.push_back(&edges[next++]);
    // Also removes edges that ended above the clip, since the walk starts at the clip's top.
    std::erase_if(active, [y](const Edge* e) { return e->endRow <= y; });
    if (active.empty()) continue;
    // Until the next edge starts or ends, rows of vertical edges repeat: emit them as one band.
    LONG until = next < edges.size() ? edges[next].firstRow : std::numeric_limits<LONG>::max();
    bool allVertical = true;
    for (const Edge* e : active) {
      until = std::min(until, e->endRow);
      allVertical = allVertical && e->Vertical();
    }
    // A slanted edge crosses at a new x on the next row, so such rows go one at a time.
    const LONG rows = allVertical ? std::min(until, clip.bottom) : y + 1;
    crossings.clear();
    for (const Edge* e : active) crossings.push_back({e->XAt(y), e->winding});
    if (rows == y + 1) {
      AddRowSpans(crossings, fillMode, y, clip, out);
    } else {
      // The spans are worked out once in a scratch builder and repeated for the whole band, so a
      // tall rectangle costs one row.
      RegionBuilder band;
      AddRowSpans(crossings, fillMode, y, clip, band);
      const Region row = band.Finish();
      if (!row.IsEmpty()) out.AddBand(y, rows, row.Band(0).spans);
    }
    y = rows;
  }
  return out.Finish();
}

}  // namespace win::gdi
