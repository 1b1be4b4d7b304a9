// One step of the scrolling value graph (1000 x 200) on a shown form, the paint to its window
// included, with 1, 4 and 64 series; the peer is a memcpy of the graph's bitmap bytes.
//
// A 160 x 160 pie tilted to 45 degrees on the same form with 10 and 1000 slices: a change that
// lays it out again (picture, hit regions, paint to its window) drawn 4 times as large and
// reduced, or drawn directly; and the lookup of the slice under a point.

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/BenchStage.h"
#include "bench/Goals.h"
#include "src/charts/ZuGrid.h"
#include "src/charts/ZuPie.h"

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

// A tilted pie of `slices` values of a few sizes, with its default shadow and outline.
class TPie {
 public:
  TPie(int slices, zu::TZuSmoothingMode quality) {
    FPie = new zu::TZuPie(zu::bench::StageForm());
    FPie->SetParent(zu::bench::StageForm());
    FPie->SetBounds(0, 0, 160, 160);
    FPie->SetPieZAngle(45);
    FPie->SetQuality(quality);
    zu::TZuPieValues* values = FPie->GetValues();
    values->BeginUpdate();
    for (int i = 0; i < slices; ++i) values->Add()->SetValue(1 + i % 7);
    values->EndUpdate();
    zu::bench::PumpMessages();
  }
  ~TPie() { FPie->Free(); }

  // A change of the start angle: laid out, drawn and painted again.
  void Repaint() {
    FPie->SetPieStartAngle(zu::TAngle(++FTick % 2));
    FPie->Update();
  }
  zu::TZuPie* Pie() const { return FPie; }

 private:
  zu::TZuPie* FPie = nullptr;
  int FTick = 0;
};

void BM_PieRepaint4x(benchmark::State& state) {
  TPie pie(int(state.range(0)), zu::smMMXSmoothing4x);
  for (auto _ : state) pie.Repaint();
}
BENCHMARK(BM_PieRepaint4x)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_PieRepaintDirect(benchmark::State& state) {
  TPie pie(int(state.range(0)), zu::smNoSmoothing);
  for (auto _ : state) pie.Repaint();
}
BENCHMARK(BM_PieRepaintDirect)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The slice under each of 64 x 64 points spread over the control, one per iteration.
void BM_PieHitTest(benchmark::State& state) {
  TPie pie(int(state.range(0)), zu::smNoSmoothing);
  int point = 0;
  for (auto _ : state) {
    const int x = (point % 64) * 5 / 2, y = (point / 64) * 5 / 2;
    benchmark::DoNotOptimize(pie.Pie()->GetValueAtXY(x, y));
    point = (point + 1) % 4096;
  }
}
BENCHMARK(BM_PieHitTest)->Arg(10)->Arg(1000);

const zu::bench::Goals goals{
    zu::bench::Ratio("BM_GraphStep/series:4", 20, "BM_Memcpy/GraphBitmap1000x200"),
    zu::bench::CostPerItem("BM_GraphStep/series:64", "BM_GraphStep/series:1", 1.5e-6),
    zu::bench::Ratio("BM_PieRepaint4x/1000", 3, "BM_PieRepaint4x/10"),
    zu::bench::Ratio("BM_PieHitTest/1000", 10, "BM_PieHitTest/10"),
    zu::bench::Ratio("BM_PieRepaint4x/10", 6, "BM_PieRepaintDirect/10"),
};

}  // namespace
