// The box resamplers against the memory traffic they cannot avoid: a read-only pass over the
// same source. Both run over a 4096 x 4096 source (64 MiB, beyond the caches) and over a
// 512 x 512 one (1 MiB, cache-resident), resampled in place as every caller does, so subject and
// peer touch the same bytes.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "bench/Goals.h"
#include "src/foundation/ZuUtils.h"

namespace {

// A square 32-bit picture.
struct TSquare {
  explicit TSquare(int side) : Side(side), Pixels(std::size_t(side) * std::size_t(side)) {
    // The product is cut to its low 32 bits, and since the multiplier is odd no two pixels of
    // either square start out equal.
    for (std::size_t i = 0; i < Pixels.size(); ++i) Pixels[i] = std::uint32_t(i * 2654435761u);
  }
  std::size_t Bytes() const { return Pixels.size() * 4; }
  int Pitch() const { return Side * 4; }
  void Resample(int scale) {
    // The rectangle has the reduced size, 2048 x 2048 for side 4096 at scale 2, while both pitches
    // stay those of the full picture. Source and result share the buffer, so each call overwrites
    // pixels that the next one reads.
    const vcl::TRect r{0, 0, Side / scale, Side / scale};
    if (scale == 2) {
      zu::ZuResample2x32MMX(Pixels.data(), Pitch(), r, Pixels.data(), Pitch(), 0, 0);
    } else {
      zu::ZuResample4x32MMX(Pixels.data(), Pitch(), r, Pixels.data(), Pitch(), 0, 0);
    }
    // Makes the compiler treat the written pixels as observed, so that it cannot drop the stores.
    benchmark::ClobberMemory();
  }
  int Side;
  std::vector<std::uint32_t> Pixels;
};

TSquare& Square(int side) {
  // The first call builds both squares, whichever side it asks for, and all benchmarks here then
  // share them. Any side other than 4096 gets the small one.
  static TSquare large(4096), cached(512);
  return side == 4096 ? large : cached;
}

#if defined(__x86_64__)
// Reads every byte with the widest loads the processor has; four accumulators keep the loads
// independent.
__attribute__((target("avx2"))) void ReadPassAvx2(const std::uint8_t* bytes, std::size_t size) {
  __m256i a = _mm256_setzero_si256(), b = a, c = a, d = a;
  // A tail shorter than 128 bytes would be skipped, but both squares are whole multiples: 1 MiB is
  // 8192 rounds.
  for (std::size_t i = 0; i + 128 <= size; i += 128) {
    a = _mm256_or_si256(a, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + i)));
    b = _mm256_or_si256(b, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + i + 32)));
    c = _mm256_or_si256(c, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + i + 64)));
    d = _mm256_or_si256(d, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + i + 96)));
  }
  // Folding all four accumulators into one value that must be produced keeps every load alive.
  __m256i all = _mm256_or_si256(_mm256_or_si256(a, b), _mm256_or_si256(c, d));
  benchmark::DoNotOptimize(all);
}
#endif

void ReadPassPortable(const std::uint8_t* bytes, std::size_t size) {
  std::uint64_t a = 0, b = 0, c = 0, d = 0;
  for (std::size_t i = 0; i + 32 <= size; i += 32) {
    // Copying through memcpy reads the bytes as 64-bit words without breaking alignment or
    // aliasing rules.
    std::uint64_t w[4];
    std::memcpy(w, bytes + i, sizeof w);
    a |= w[0];
    b |= w[1];
    c |= w[2];
    d |= w[3];
  }
  std::uint64_t all = a | b | c | d;
  benchmark::DoNotOptimize(all);
}

void ReadPass(const TSquare& square) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(square.Pixels.data());
#if defined(__x86_64__)
  // Only the callee is compiled for AVX2, so the processor is asked at run time; without the check
  // an older one would fault on an illegal instruction.
  if (__builtin_cpu_supports("avx2")) return ReadPassAvx2(bytes, square.Bytes());
#endif
  ReadPassPortable(bytes, square.Bytes());
}

void BM_ReadPass(benchmark::State& state) {
  TSquare& square = Square(int(state.range(0)));
  for (auto _ : state) ReadPass(square);
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(square.Bytes()));
}

void BM_Resample(benchmark::State& state, int scale) {
  TSquare& square = Square(int(state.range(0)));
  for (auto _ : state) square.Resample(scale);
  // Counts the full source, not the smaller result, so the rates compare directly with the read
  // pass.
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(square.Bytes()));
}

void BM_Resample2x(benchmark::State& state) { BM_Resample(state, 2); }
void BM_Resample4x(benchmark::State& state) { BM_Resample(state, 4); }

BENCHMARK(BM_ReadPass)->Arg(4096)->Arg(512)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Resample2x)->Arg(4096)->Arg(512)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Resample4x)->Arg(4096)->Arg(512)->Unit(benchmark::kMicrosecond);

// The names must match the registered function plus its argument, as in BM_ReadPass/4096.
const zu::bench::Goals goals{
    zu::bench::Ratio("BM_Resample2x/4096", 1.4, "BM_ReadPass/4096"),
    zu::bench::Ratio("BM_Resample4x/4096", 1.4, "BM_ReadPass/4096"),
    zu::bench::Ratio("BM_Resample2x/512", 1.4, "BM_ReadPass/512"),
    zu::bench::Ratio("BM_Resample4x/512", 1.4, "BM_ReadPass/512"),
};

}  // namespace
