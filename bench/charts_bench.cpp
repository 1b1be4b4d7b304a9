// One step of the scrolling value graph (1000 x 200, four series) against a memcpy of the graph's
// bitmap bytes. The counter "ratio" is time(step) / time(memcpy), measured in interleaved rounds
// in the same run (goal: <= 20).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "src/charts/ZuGrid.h"

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 200;

template <class F>
double Seconds(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Median over interleaved rounds of time(subject) / time(peer), each run `repeat` times.
template <class S, class P>
double MedianRatio(S&& subject, P&& peer, int repeat = 20, int rounds = 15) {
  std::vector<double> ratios;
  for (int i = 0; i < rounds; ++i) {
    const double p = Seconds([&] {
      for (int r = 0; r < repeat; ++r) peer();
    });
    const double s = Seconds([&] {
      for (int r = 0; r < repeat; ++r) subject();
    });
    ratios.push_back(s / p);
  }
  std::nth_element(ratios.begin(), ratios.begin() + rounds / 2, ratios.end());
  return ratios[std::size_t(rounds / 2)];
}

// A graph without a window: its picture is drawn, only the screen is not involved.
struct GraphFixture {
  GraphFixture() {
    grid = new zu::TZuGrid(nullptr);
    grid->SetBounds(0, 0, kWidth, kHeight);
    for (int i = 0; i < 4; ++i) grid->GetGraphs()->Add()->SetBarShowLine(i == 3);
    grid->InitRepaint(false);
    vcl::TBitmap* bitmap = grid->GetBitmap();
    bytes = std::size_t(bitmap->GetWidth()) * std::size_t(bitmap->GetHeight()) * 4;
    // The pixels start at the lowest scan line of the bottom-up bitmap.
    pixels = static_cast<const unsigned char*>(bitmap->ScanLine(bitmap->GetHeight() - 1));
    copy.resize(bytes);
  }
  ~GraphFixture() { grid->Free(); }

  void Step() {
    ++tick;
    for (int i = 0; i < 4; ++i) {
      grid->GetGraphs()->GetItem(i)->SetDynamicValue((tick * (7 + 13 * i)) % 101);
    }
    grid->RepaintGrid();
  }
  void Memcpy() {
    std::memcpy(copy.data(), pixels, bytes);
    benchmark::DoNotOptimize(copy.data());
  }

  zu::TZuGrid* grid = nullptr;
  const unsigned char* pixels = nullptr;
  std::size_t bytes = 0;
  std::vector<unsigned char> copy;
  int tick = 0;
};

GraphFixture& Shared() {
  static GraphFixture fixture;
  return fixture;
}

void BM_GraphBitmapMemcpy(benchmark::State& state) {
  GraphFixture& f = Shared();
  for (auto _ : state) f.Memcpy();
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(f.bytes));
}

void BM_GraphStep(benchmark::State& state) {
  GraphFixture& f = Shared();
  for (auto _ : state) f.Step();
  state.counters["ratio"] = MedianRatio([&] { f.Step(); }, [&] { f.Memcpy(); });
}

BENCHMARK(BM_GraphBitmapMemcpy)
    ->Name("BM_Memcpy/GraphBitmap1000x200")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GraphStep)->Name("BM_GraphStep/1000x200")->Unit(benchmark::kMicrosecond);

}  // namespace
