// One step of the scrolling value graph (1000 x 200) on a shown form, the paint to its window
// included, with 1, 4 and 64 series; the peer is a memcpy of the graph's bitmap bytes.

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/BenchStage.h"
#include "bench/Goals.h"
#include "src/charts/ZuGrid.h"

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 200;

// A graph with `series` lines (every fourth a bar) on the stage form.
class TGraph {
 public:
  explicit TGraph(int series) {
    FGrid = new zu::TZuGrid(zu::bench::StageForm());
    FGrid->SetParent(zu::bench::StageForm());
    FGrid->SetBounds(0, 0, kWidth, kHeight);
    for (int i = 0; i < series; ++i) FGrid->GetGraphs()->Add()->SetBarShowLine(i % 4 == 3);
    FGrid->HandleNeeded();
    zu::bench::PumpMessages();
  }
  ~TGraph() { FGrid->Free(); }

  void Step() {
    ++FTick;
    zu::TZuGridValues* graphs = FGrid->GetGraphs();
    for (int i = 0; i < graphs->GetCount(); ++i) {
      graphs->GetItem(i)->SetDynamicValue((FTick * (7 + 13 * i)) % 101);
    }
    FGrid->RepaintGrid();
    FGrid->Update();
  }
  zu::TZuGrid* Grid() const { return FGrid; }

 private:
  zu::TZuGrid* FGrid = nullptr;
  int FTick = 0;
};

void BM_GraphBitmapMemcpy(benchmark::State& state) {
  TGraph graph(1);
  vcl::TBitmap* bitmap = graph.Grid()->GetBitmap();
  const std::size_t bytes = std::size_t(bitmap->GetWidth()) * std::size_t(bitmap->GetHeight()) * 4;
  // The pixels start at the lowest scan line of the bottom-up bitmap.
  const auto* pixels = static_cast<const unsigned char*>(bitmap->ScanLine(bitmap->GetHeight() - 1));
  std::vector<unsigned char> copy(bytes);
  for (auto _ : state) {
    std::memcpy(copy.data(), pixels, bytes);
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes));
}
BENCHMARK(BM_GraphBitmapMemcpy)
    ->Name("BM_Memcpy/GraphBitmap1000x200")
    ->Unit(benchmark::kMicrosecond);

void BM_GraphStep(benchmark::State& state) {
  const int series = int(state.range(0));
  TGraph graph(series);
  for (auto _ : state) graph.Step();
  state.SetItemsProcessed(std::int64_t(state.iterations()) * series);
}
BENCHMARK(BM_GraphStep)->ArgName("series")->Arg(1)->Arg(4)->Arg(64)->Unit(benchmark::kMicrosecond);

const zu::bench::Goals goals{
    zu::bench::Ratio("BM_GraphStep/series:4", 20, "BM_Memcpy/GraphBitmap1000x200"),
    zu::bench::CostPerItem("BM_GraphStep/series:64", "BM_GraphStep/series:1", 1.5e-6),
};

}  // namespace
