#pragma once
// Comparing dates and times. Results are -1, 0 or 1. Inline, because sorts call them for every
// pair they compare.

#include <cmath>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Types.h"

namespace vcl {

inline constexpr Double kOneMillisecond = 1.0 / MSecsPerDay;

// The time of day as a fraction, whatever the sign of the value.
inline Double TimeOfDay(TDateTime value) { return std::fabs(value - std::trunc(value)); }

// Days and time of day on one line that runs forward also before day 0, where the stored
// fraction runs backwards.
inline Double Timeline(TDateTime value) { return std::trunc(value) + TimeOfDay(value); }

// -1, 0 or 1; less than a millisecond apart is equal.
inline Integer CompareWithinMillisecond(Double a, Double b) {
  if (std::fabs(a - b) < kOneMillisecond) return 0;
  return a < b ? -1 : 1;
}

// By day only.
inline Integer CompareDate(TDateTime a, TDateTime b) {
  const Double x = std::trunc(a), y = std::trunc(b);
  return (x > y) - (x < y);
}
// By time of day only; less than a millisecond apart is equal.
inline Integer CompareTime(TDateTime a, TDateTime b) {
  return CompareWithinMillisecond(TimeOfDay(a), TimeOfDay(b));
}
// Date first, then time of day; less than a millisecond apart is equal.
inline Integer CompareDateTime(TDateTime a, TDateTime b) {
  return CompareWithinMillisecond(Timeline(a), Timeline(b));
}
inline bool SameDate(TDateTime a, TDateTime b) { return CompareDate(a, b) == 0; }
inline bool SameTime(TDateTime a, TDateTime b) { return CompareTime(a, b) == 0; }
inline bool SameDateTime(TDateTime a, TDateTime b) { return CompareDateTime(a, b) == 0; }

}  // namespace vcl
