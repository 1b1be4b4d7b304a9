#include "platform/rtl/DateUtils.h"

#include <cmath>

#include "platform/rtl/DateTime.h"

namespace vcl {
namespace {

constexpr Double kOneMillisecond = 1.0 / MSecsPerDay;

// The time of day as a fraction, whatever the sign of the value.
Double TimeOfDay(TDateTime value) { return std::fabs(value - std::trunc(value)); }

// Days and time of day on one line that runs forward also before day 0, where the stored
// fraction runs backwards.
Double Timeline(TDateTime value) { return std::trunc(value) + TimeOfDay(value); }

Integer CompareWithinMillisecond(Double a, Double b) {
  if (std::fabs(a - b) < kOneMillisecond) return 0;
  return a < b ? -1 : 1;
}

}  // namespace

Integer CompareDate(TDateTime a, TDateTime b) {
  Double x = std::trunc(a), y = std::trunc(b);
  return (x > y) - (x < y);
}

Integer CompareTime(TDateTime a, TDateTime b) {
  return CompareWithinMillisecond(TimeOfDay(a), TimeOfDay(b));
}

Integer CompareDateTime(TDateTime a, TDateTime b) {
  return CompareWithinMillisecond(Timeline(a), Timeline(b));
}

bool SameDate(TDateTime a, TDateTime b) { return CompareDate(a, b) == 0; }
bool SameTime(TDateTime a, TDateTime b) { return CompareTime(a, b) == 0; }
bool SameDateTime(TDateTime a, TDateTime b) { return CompareDateTime(a, b) == 0; }

}  // namespace vcl
