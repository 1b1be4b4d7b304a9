// Blits against memcpy of the same bytes. Each benchmark also reports its time ratio to its peer
// (memcpy for BitBlt, BitBlt for the others) measured in interleaved rounds in the same run, as
// the counter "ratio" (goals: BitBlt <= 1.25, StretchBlt <= 3, constant AlphaBlend <= 2.5).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Blit.h"
#include "platform/gdi/DcApi.h"
#include "platform/gdi/ObjectApi.h"

namespace {

using namespace win;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// A memory DC with a 32-bit bottom-up DIB section of the given size, filled with a pattern.
class BenchSurface {
 public:
  BenchSurface(int width, int height) {
    dc = CreateCompatibleDC(nullptr);
    BITMAPINFO info{};
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biBitCount = 32;
    void* raw = nullptr;
    bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &raw, nullptr, 0);
    bits = static_cast<std::uint32_t*>(raw);
    bytes = std::size_t(width) * std::size_t(height) * 4;
    for (std::size_t i = 0; i < bytes / 4; ++i) bits[i] = std::uint32_t(i * 2654435761u);
    previous = SelectObject(dc, bitmap);
  }
  ~BenchSurface() {
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ previous = nullptr;
  std::uint32_t* bits = nullptr;
  std::size_t bytes = 0;
};

template <class F>
double Seconds(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Median over interleaved rounds of time(subject) / time(peer).
template <class S, class P>
double MedianRatio(S&& subject, P&& peer, int rounds = 15) {
  std::vector<double> ratios;
  for (int i = 0; i < rounds; ++i) {
    const double p = Seconds(peer);
    const double s = Seconds(subject);
    ratios.push_back(s / p);
  }
  std::nth_element(ratios.begin(), ratios.begin() + rounds / 2, ratios.end());
  return ratios[std::size_t(rounds / 2)];
}

struct Fixture {
  BenchSurface src{kWidth, kHeight};
  BenchSurface dst{kWidth, kHeight};
  BenchSurface big{2 * kWidth, 2 * kHeight};
  std::vector<std::uint32_t> copy = std::vector<std::uint32_t>(std::size_t(kWidth) * kHeight);

  void Memcpy() {
    std::memcpy(copy.data(), src.bits, src.bytes);
    benchmark::DoNotOptimize(copy.data());
  }
  void Blit() { BitBlt(dst.dc, 0, 0, kWidth, kHeight, src.dc, 0, 0, SRCCOPY); }
  void Stretch() {
    StretchBlt(dst.dc, 0, 0, kWidth, kHeight, big.dc, 0, 0, 2 * kWidth, 2 * kHeight, SRCCOPY);
  }
  void Blend() {
    AlphaBlend(dst.dc, 0, 0, kWidth, kHeight, src.dc, 0, 0, kWidth, kHeight,
               BLENDFUNCTION{AC_SRC_OVER, 0, 127, 0});
  }
};

Fixture& Shared() {
  static Fixture fixture;
  SetStretchBltMode(fixture.dst.dc, COLORONCOLOR);
  return fixture;
}

void BM_Memcpy(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) f.Memcpy();
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(f.src.bytes));
}

void BM_BitBlt(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) f.Blit();
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(f.src.bytes));
  state.counters["ratio"] = MedianRatio([&] { f.Blit(); }, [&] { f.Memcpy(); });
}

void BM_StretchBlt(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) f.Stretch();
  state.counters["ratio"] = MedianRatio([&] { f.Stretch(); }, [&] { f.Blit(); });
}

void BM_AlphaBlendConst(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) f.Blend();
  state.counters["ratio"] = MedianRatio([&] { f.Blend(); }, [&] { f.Blit(); });
}

BENCHMARK(BM_Memcpy)->Name("BM_Memcpy/1920x1080")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BitBlt)->Name("BM_BitBlt/1920x1080")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StretchBlt)->Name("BM_StretchBlt/1920x1080")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AlphaBlendConst)->Name("BM_AlphaBlendConst/1920x1080")->Unit(benchmark::kMicrosecond);

}  // namespace
