#pragma once
// The framework's mathematics helpers.

#include "platform/rtl/Types.h"

namespace vcl {

inline Integer Min(Integer a, Integer b) { return a < b ? a : b; }
inline Int64 Min(Int64 a, Int64 b) { return a < b ? a : b; }
inline Single Min(Single a, Single b) { return a < b ? a : b; }
inline Double Min(Double a, Double b) { return a < b ? a : b; }
inline Extended Min(Extended a, Extended b) { return a < b ? a : b; }
inline Integer Max(Integer a, Integer b) { return a > b ? a : b; }
inline Int64 Max(Int64 a, Int64 b) { return a > b ? a : b; }
inline Single Max(Single a, Single b) { return a > b ? a : b; }
inline Double Max(Double a, Double b) { return a > b ? a : b; }
inline Extended Max(Extended a, Extended b) { return a > b ? a : b; }

inline Integer IfThen(bool condition, Integer whenTrue, Integer whenFalse = 0) {
  return condition ? whenTrue : whenFalse;
}
inline Int64 IfThen(bool condition, Int64 whenTrue, Int64 whenFalse = 0) {
  return condition ? whenTrue : whenFalse;
}
inline Double IfThen(bool condition, Double whenTrue, Double whenFalse = 0.0) {
  return condition ? whenTrue : whenFalse;
}
inline String IfThen(bool condition, const String& whenTrue, const String& whenFalse = String()) {
  return condition ? whenTrue : whenFalse;
}

// -1, 0 or 1.
using TValueSign = Integer;
inline TValueSign Sign(Integer value) { return (value > 0) - (value < 0); }
inline TValueSign Sign(Int64 value) { return (value > 0) - (value < 0); }
inline TValueSign Sign(Double value) { return (value > 0) - (value < 0); }

// Tolerances used when a comparison is given epsilon 0: the larger of the smaller magnitude
// times the resolution and the resolution itself, as the framework does.
inline constexpr Extended ExtendedResolution = 1e-16L;
inline constexpr Double DoubleResolution = 1e-12;
inline constexpr Single SingleResolution = 1e-4f;

// A and B differ by at most epsilon (0 = the automatic tolerance of the type). NaN is never
// the same as anything.
bool SameValue(Extended a, Extended b, Extended epsilon = 0);
bool SameValue(Double a, Double b, Double epsilon = 0);
bool SameValue(Single a, Single b, Single epsilon = 0);

// -1, 0 or 1; floating values within epsilon (as SameValue) are equal; NaN compares greater.
inline Integer CompareValue(Integer a, Integer b) { return (a > b) - (a < b); }
inline Integer CompareValue(Int64 a, Int64 b) { return (a > b) - (a < b); }
Integer CompareValue(Extended a, Extended b, Extended epsilon = 0);
Integer CompareValue(Double a, Double b, Double epsilon = 0);
Integer CompareValue(Single a, Single b, Single epsilon = 0);

Double DegToRad(Double degrees);
Double RadToDeg(Double radians);

// The framework's generator: RandSeed advances as RandSeed * 134775813 + 1 (mod 2^32), so a
// sequence is reproduced by setting RandSeed. Single-threaded use only.
extern Integer RandSeed;
// Seeds from the clock.
void Randomize();
// 0 <= result < range; 0 when range <= 0.
Integer Random(Integer range);
// 0 <= result < 1.
Double Random();
// Between from and to, including the smaller and excluding the larger.
Integer RandomRange(Integer from, Integer to);

// The one checked way to turn a computed double into an integer: NaN gives 0, values beyond the
// range give the nearest end of it.
Int64 Trunc(Double value);
// Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4), as the framework rounds.
Int64 Round(Double value);
Int64 Floor(Double value);
Int64 Ceil(Double value);
// The same, clamped to the range of Integer.
Integer TruncToInteger(Double value);
Integer RoundToInteger(Double value);
Integer FloorToInteger(Double value);
Integer CeilToInteger(Double value);
// The fractional and the integral part, both with the sign of value.
Double Frac(Double value);
Double Int(Double value);

}  // namespace vcl
