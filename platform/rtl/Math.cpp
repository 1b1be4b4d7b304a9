/*
 * Implements tolerant floating-point comparison, the random generator and the conversions from
 * double to integer. Comparisons for each type share one template and differ only in the
 * resolution they pass. Random numbers come from NextSeed, which advances the global RandSeed, so
 * every draw changes the sequence seen by later callers. Conversions first round to an integral
 * double in their own way and then let Saturate bring it into the target range.
 */
#include "platform/rtl/Math.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <numbers>

namespace vcl {
namespace {

template <typename T>
bool SameWithin(T a, T b, T epsilon, T resolution) {
  if (epsilon == 0) {
    // The tolerance grows with the smaller magnitude but never drops below the resolution: for
    // Double, comparing values near 1000 allows about 1e-9, and values below 1 allow 1e-12.
    T smaller = std::fabs(a) < std::fabs(b) ? std::fabs(a) : std::fabs(b);
    epsilon = smaller * resolution > resolution ? smaller * resolution : resolution;
  }
  return a > b ? a - b <= epsilon : b - a <= epsilon;
}

template <typename T>
Integer CompareWithin(T a, T b, T epsilon, T resolution) {
  if (SameWithin(a, b, epsilon, resolution)) return 0;
  return a < b ? -1 : 1;
}

// Saturates an already integral double into [low, high]; NaN gives 0.
template <typename Target>
Target Saturate(Double integral) {
  // NaN fails both range tests below and would reach the cast, which is undefined for it.
  if (std::isnan(integral)) return 0;
  constexpr Double low = static_cast<Double>(std::numeric_limits<Target>::min());
  // 2^63 (or 2^31): the first double beyond the range.
  constexpr Double beyond = -low;
  if (integral <= low) return std::numeric_limits<Target>::min();
  // The Int64 maximum has no exact double and would round up to 2^63, so the test is against that
  // power itself, with >=. What passes is cast exactly.
  if (integral >= beyond) return std::numeric_limits<Target>::max();
  return static_cast<Target>(integral);
}

}  // namespace

// Until it is set or Randomize is called, the sequence is the same in each run.
Integer RandSeed = 0;

bool SameValue(Extended a, Extended b, Extended epsilon) {
  return SameWithin(a, b, epsilon, ExtendedResolution);
}
bool SameValue(Double a, Double b, Double epsilon) {
  return SameWithin(a, b, epsilon, DoubleResolution);
}
bool SameValue(Single a, Single b, Single epsilon) {
  return SameWithin(a, b, epsilon, SingleResolution);
}

Integer CompareValue(Extended a, Extended b, Extended epsilon) {
  return CompareWithin(a, b, epsilon, ExtendedResolution);
}
Integer CompareValue(Double a, Double b, Double epsilon) {
  return CompareWithin(a, b, epsilon, DoubleResolution);
}
Integer CompareValue(Single a, Single b, Single epsilon) {
  return CompareWithin(a, b, epsilon, SingleResolution);
}

Double DegToRad(Double degrees) { return degrees * (std::numbers::pi / 180.0); }
Double RadToDeg(Double radians) { return radians * (180.0 / std::numbers::pi); }

namespace {
std::uint32_t NextSeed() {
  // The step is done in unsigned arithmetic because it relies on wrapping, and signed overflow is
  // undefined.
  std::uint32_t next = static_cast<std::uint32_t>(RandSeed) * 134775813u + 1u;
  RandSeed = static_cast<Integer>(next);
  return next;
}
}  // namespace

void Randomize() {
  auto ticks = std::chrono::steady_clock::now().time_since_epoch().count() ^
               std::chrono::system_clock::now().time_since_epoch().count();
  RandSeed = static_cast<Integer>(static_cast<std::uint32_t>(ticks));
}

Integer Random(Integer range) {
  std::uint32_t seed = NextSeed();
  // The seed has already advanced, so a call with an empty range still uses up one step of the
  // sequence.
  if (range <= 0) return 0;
  // Scales by the high bits instead of taking a remainder. From RandSeed 0 the first seeds are 1
  // and 134775814, so Random(100) gives 0 and then 3.
  return static_cast<Integer>((static_cast<UInt64>(seed) * static_cast<UInt64>(range)) >> 32);
}

Double Random() { return NextSeed() * (1.0 / 4294967296.0); }

Integer RandomRange(Integer from, Integer to) {
  const Int64 low = from < to ? from : to;
  // The span is taken in 64 bits since it can reach 2^32 - 1. Its product with a 32-bit seed still
  // fits UInt64. Equal bounds give span 0 and return that bound.
  const UInt64 span = static_cast<UInt64>((from < to ? to : from) - low);
  return static_cast<Integer>(low + static_cast<Int64>((NextSeed() * span) >> 32));
}

Int64 Trunc(Double value) { return Saturate<Int64>(std::trunc(value)); }
// nearbyint follows the current floating-point rounding mode; halves go to even under the default
// one.
Int64 Round(Double value) { return Saturate<Int64>(std::nearbyint(value)); }
Int64 Floor(Double value) { return Saturate<Int64>(std::floor(value)); }
Int64 Ceil(Double value) { return Saturate<Int64>(std::ceil(value)); }
Integer TruncToInteger(Double value) { return Saturate<Integer>(std::trunc(value)); }
Integer RoundToInteger(Double value) { return Saturate<Integer>(std::nearbyint(value)); }
Integer FloorToInteger(Double value) { return Saturate<Integer>(std::floor(value)); }
Integer CeilToInteger(Double value) { return Saturate<Integer>(std::ceil(value)); }

Double Frac(Double value) { return value - std::trunc(value); }
Double Int(Double value) { return std::trunc(value); }

}  // namespace vcl
