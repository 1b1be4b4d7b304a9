// Blits onto one 1920 x 1080 destination, each against BitBlt of the same destination, and
// BitBlt against memcpy of the same bytes. Surfaces are 32-bit bottom-up DIB sections, as the
// framework's bitmaps are.

#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/Goals.h"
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
  BenchSurface(int width, int height, bool premultiplied = false) {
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
    if (premultiplied) Premultiply();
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

 private:
  // Every colour byte at most the alpha byte, as premultiplied pixels are.
  void Premultiply() {
    for (std::size_t i = 0; i < bytes / 4; ++i) {
      const std::uint32_t alpha = bits[i] >> 24;
      std::uint32_t pixel = alpha << 24;
      for (int shift = 0; shift < 24; shift += 8) {
        pixel |= (((bits[i] >> shift) & 0xFF) * alpha / 255) << shift;
      }
      bits[i] = pixel;
    }
  }
};

// One source per size, made on first use so that only the benchmarks run allocate. The surfaces
// live as long as the process: the graphics objects' table may be gone before static destructors
// would free them.
BenchSurface& Source(int width, int height) {
  static auto* surfaces = new std::map<std::pair<int, int>, std::unique_ptr<BenchSurface>>;
  auto& surface = (*surfaces)[{width, height}];
  if (!surface) surface = std::make_unique<BenchSurface>(width, height);
  return *surface;
}

BenchSurface& PremultipliedSource() {
  static auto* source = new BenchSurface(kWidth, kHeight, true);
  return *source;
}

BenchSurface& Destination() {
  static auto* destination = new BenchSurface(kWidth, kHeight);
  return *destination;
}

void BM_Memcpy(benchmark::State& state) {
  BenchSurface& src = Source(kWidth, kHeight);
  static std::vector<std::uint32_t> copy(std::size_t(kWidth) * kHeight);
  for (auto _ : state) {
    std::memcpy(copy.data(), src.bits, copy.size() * 4);
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(copy.size() * 4));
}
BENCHMARK(BM_Memcpy)->Name("BM_Memcpy/1920x1080")->Unit(benchmark::kMicrosecond);

void BM_BitBlt(benchmark::State& state) {
  BenchSurface& src = Source(kWidth, kHeight);
  BenchSurface& dst = Destination();
  for (auto _ : state) BitBlt(dst.dc, 0, 0, kWidth, kHeight, src.dc, 0, 0, SRCCOPY);
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(dst.bytes));
}
BENCHMARK(BM_BitBlt)->Name("BM_BitBlt/1920x1080")->Unit(benchmark::kMicrosecond);

struct StretchMode {
  const char* name;
  int mode;
};
const StretchMode kModes[] = {{"BLACKONWHITE", BLACKONWHITE},
                              {"WHITEONBLACK", WHITEONBLACK},
                              {"COLORONCOLOR", COLORONCOLOR},
                              {"HALFTONE", HALFTONE}};

// Source sizes: the labels' 2x and 4x tiles drawn at full size, and shrinks by 2 and by 1.5.
struct StretchRatio {
  const char* name;
  int srcWidth, srcHeight;
};
const StretchRatio kRatios[] = {{"up2", kWidth / 2, kHeight / 2},
                                {"up4", kWidth / 4, kHeight / 4},
                                {"down2", kWidth * 2, kHeight * 2},
                                {"down1.5", kWidth * 3 / 2, kHeight * 3 / 2}};

std::string StretchName(const StretchMode& mode, const StretchRatio& ratio) {
  return std::string("BM_StretchBlt/") + mode.name + "/" + ratio.name;
}

void BM_StretchBlt(benchmark::State& state, int mode, StretchRatio ratio) {
  BenchSurface& src = Source(ratio.srcWidth, ratio.srcHeight);
  BenchSurface& dst = Destination();
  SetStretchBltMode(dst.dc, mode);
  for (auto _ : state) {
    StretchBlt(dst.dc, 0, 0, kWidth, kHeight, src.dc, 0, 0, ratio.srcWidth, ratio.srcHeight,
               SRCCOPY);
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(dst.bytes));
}

void BM_AlphaBlend(benchmark::State& state, BLENDFUNCTION blend) {
  BenchSurface& src = blend.AlphaFormat ? PremultipliedSource() : Source(kWidth, kHeight);
  BenchSurface& dst = Destination();
  for (auto _ : state)
    AlphaBlend(dst.dc, 0, 0, kWidth, kHeight, src.dc, 0, 0, kWidth, kHeight, blend);
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(dst.bytes));
}
BENCHMARK_CAPTURE(BM_AlphaBlend, Constant, BLENDFUNCTION{AC_SRC_OVER, 0, 127, 0})
    ->Name("BM_AlphaBlend/constant")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AlphaBlend, PerPixel, BLENDFUNCTION{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA})
    ->Name("BM_AlphaBlend/per-pixel")
    ->Unit(benchmark::kMicrosecond);

std::vector<zu::bench::Goal> StretchGoals() {
  std::vector<zu::bench::Goal> goals;
  for (const StretchMode& mode : kModes) {
    for (const StretchRatio& ratio : kRatios) {
      benchmark::RegisterBenchmark(StretchName(mode, ratio).c_str(), BM_StretchBlt, mode.mode,
                                   ratio)
          ->Unit(benchmark::kMicrosecond);
      goals.push_back(zu::bench::Ratio(StretchName(mode, ratio), 3, "BM_BitBlt/1920x1080"));
    }
  }
  return goals;
}

const zu::bench::Goals goals{
    zu::bench::Ratio("BM_BitBlt/1920x1080", 1.15, "BM_Memcpy/1920x1080"),
    zu::bench::Ratio("BM_AlphaBlend/constant", 2.5, "BM_BitBlt/1920x1080"),
    zu::bench::Ratio("BM_AlphaBlend/per-pixel", 3, "BM_BitBlt/1920x1080"),
};
const zu::bench::Goals stretchGoals(StretchGoals());

}  // namespace
