// The box resamplers against the memory traffic they cannot avoid. Each resampler also reports
// its time ratio to its peer, measured in interleaved rounds in the same run, as the counter
// "ratio". Goals: each resampler over the 4096 x 4096 source (64 MiB, beyond the caches) takes
// at most 1.67 x a read-only pass over the same bytes; the 4x resampler over a 512 x 512 source
// (1 MiB, cache-resident) takes at most 1.0 x memcpy of the same bytes.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "src/foundation/ZuUtils.h"

namespace {

// A square 32-bit picture, resampled in place as every caller does.
struct TSquare {
  explicit TSquare(int side) : Side(side), Pixels(std::size_t(side) * std::size_t(side)) {
    for (std::size_t i = 0; i < Pixels.size(); ++i) Pixels[i] = std::uint32_t(i * 2654435761u);
  }
  std::size_t Bytes() const { return Pixels.size() * 4; }
  int Pitch() const { return Side * 4; }
  void Resample(int scale) {
    const vcl::TRect r{0, 0, Side / scale, Side / scale};
    if (scale == 2) {
      zu::ZuResample2x32MMX(Pixels.data(), Pitch(), r, Pixels.data(), Pitch(), 0, 0);
    } else {
      zu::ZuResample4x32MMX(Pixels.data(), Pitch(), r, Pixels.data(), Pitch(), 0, 0);
    }
    benchmark::ClobberMemory();
  }
  int Side;
  std::vector<std::uint32_t> Pixels;
};

#if defined(__x86_64__)
// Reads every byte with the widest loads the processor has; four accumulators keep the loads
// independent.
__attribute__((target("avx2"))) void ReadPassAvx2(const std::uint8_t* bytes, std::size_t size) {
  __m256i a = _mm256_setzero_si256(), b = a, c = a, d = a;
  for (std::size_t i = 0; i + 128 <= size; i += 128) {
    a = _mm256_or_si256(a, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + i)));
    b = _mm256_or_si256(b, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + i + 32)));
    c = _mm256_or_si256(c, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + i + 64)));
    d = _mm256_or_si256(d, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + i + 96)));
  }
  __m256i all = _mm256_or_si256(_mm256_or_si256(a, b), _mm256_or_si256(c, d));
  benchmark::DoNotOptimize(all);
}
#endif

void ReadPassPortable(const std::uint8_t* bytes, std::size_t size) {
  std::uint64_t a = 0, b = 0, c = 0, d = 0;
  for (std::size_t i = 0; i + 32 <= size; i += 32) {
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
  if (__builtin_cpu_supports("avx2")) return ReadPassAvx2(bytes, square.Bytes());
#endif
  ReadPassPortable(bytes, square.Bytes());
}

template <class F>
double Seconds(F&& f, int repeat) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < repeat; ++i) f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Median over interleaved rounds of time(subject) / time(peer); each round runs both `repeat`
// times so that short operations are timed over more than a clock tick.
template <class S, class P>
double MedianRatio(S&& subject, P&& peer, int repeat = 1, int rounds = 15) {
  std::vector<double> ratios;
  for (int i = 0; i < rounds; ++i) {
    const double p = Seconds(peer, repeat);
    const double s = Seconds(subject, repeat);
    ratios.push_back(s / p);
  }
  std::nth_element(ratios.begin(), ratios.begin() + rounds / 2, ratios.end());
  return ratios[std::size_t(rounds / 2)];
}

TSquare& Large() {
  static TSquare square(4096);
  return square;
}

struct TCached {
  TSquare Square{512};
  std::vector<std::uint32_t> Copy = std::vector<std::uint32_t>(Square.Pixels.size());
  void Memcpy() {
    std::memcpy(Copy.data(), Square.Pixels.data(), Square.Bytes());
    benchmark::ClobberMemory();
  }
};

TCached& Cached() {
  static TCached cached;
  return cached;
}

void BM_ReadPass(benchmark::State& state) {
  TSquare& square = Large();
  for (auto _ : state) ReadPass(square);
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(square.Bytes()));
}

void BM_ResampleLarge(benchmark::State& state, int scale) {
  TSquare& square = Large();
  for (auto _ : state) square.Resample(scale);
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(square.Bytes()));
  state.counters["ratio"] = MedianRatio([&] { square.Resample(scale); }, [&] { ReadPass(square); });
}

void BM_Resample2x(benchmark::State& state) { BM_ResampleLarge(state, 2); }
void BM_Resample4x(benchmark::State& state) { BM_ResampleLarge(state, 4); }

void BM_Memcpy512(benchmark::State& state) {
  TCached& cached = Cached();
  for (auto _ : state) cached.Memcpy();
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(cached.Square.Bytes()));
}

void BM_Resample4xCached(benchmark::State& state) {
  TCached& cached = Cached();
  for (auto _ : state) cached.Square.Resample(4);
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(cached.Square.Bytes()));
  state.counters["ratio"] =
      MedianRatio([&] { cached.Square.Resample(4); }, [&] { cached.Memcpy(); }, 64);
}

BENCHMARK(BM_ReadPass)->Name("BM_ReadPass/4096")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Resample2x)->Name("BM_Resample2x/4096")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Resample4x)->Name("BM_Resample4x/4096")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memcpy512)->Name("BM_Memcpy/512")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Resample4xCached)->Name("BM_Resample4x/512")->Unit(benchmark::kMicrosecond);

}  // namespace
