// Region operations on the clipping path and pie hit regions, beside plain rectangle arithmetic.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/gdi/Region.h"
#include "platform/gdi/raster/Shapes.h"

namespace {

using win::POINT;
using win::RECT;
using win::gdi::Region;

// Peer: the intersection of two rectangles as plain arithmetic.
void BM_PlainRectIntersect(benchmark::State& state) {
  RECT a{0, 0, 640, 480}, b{100, 50, 900, 300};
  for (auto _ : state) {
    benchmark::DoNotOptimize(a);
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_PlainRectIntersect);

void BM_RegionRectIntersect(benchmark::State& state) {
  const Region a(RECT{0, 0, 640, 480}), b(RECT{100, 50, 900, 300});
  for (auto _ : state) benchmark::DoNotOptimize(a & b);
}
BENCHMARK(BM_RegionRectIntersect);

void BM_RegionRectMinusRect(benchmark::State& state) {
  const Region a(RECT{0, 0, 640, 480}), b(RECT{100, 50, 300, 300});
  for (auto _ : state) benchmark::DoNotOptimize(a - b);
}
BENCHMARK(BM_RegionRectMinusRect);

// Clipping a window against a round-rect window region.
void BM_RegionClipRoundRect(benchmark::State& state) {
  const Region window = win::gdi::RoundRectRegion(RECT{0, 0, 401, 301}, 12, 12);
  const Region update(RECT{50, 0, 380, 200});
  for (auto _ : state) benchmark::DoNotOptimize(window & update);
}
BENCHMARK(BM_RegionClipRoundRect);

// The pie chart's hit regions: n slices of a 144-pixel disc, then a point test per slice.
void BM_PieSliceRegions(benchmark::State& state) {
  const int n = int(state.range(0));
  const RECT box{8, 5, 152, 149};
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) {
      const double a1 = 2 * M_PI * i / n, a2 = 2 * M_PI * (i + 1) / n;
      const POINT p1{80 + win::LONG(1000 * std::cos(a1)), 77 - win::LONG(1000 * std::sin(a1))};
      const POINT p2{80 + win::LONG(1000 * std::cos(a2)), 77 - win::LONG(1000 * std::sin(a2))};
      benchmark::DoNotOptimize(win::gdi::PieRegion(box, p1, p2, win::AD_COUNTERCLOCKWISE));
    }
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PieSliceRegions)->Arg(10)->Arg(1000);

void BM_PtInComplexRegion(benchmark::State& state) {
  const Region disc = win::gdi::EllipseRegion(RECT{0, 0, 641, 641});
  int x = 0;
  for (auto _ : state) {
    x = (x + 37) % 640;
    benchmark::DoNotOptimize(disc.Contains(x, (x * 7) % 640));
  }
}
BENCHMARK(BM_PtInComplexRegion);

}  // namespace
