#pragma once
// Comparing dates and times. Results are -1, 0 or 1.

#include "platform/rtl/Types.h"

namespace vcl {

// By day only.
Integer CompareDate(TDateTime a, TDateTime b);
// By time of day only; less than a millisecond apart is equal.
Integer CompareTime(TDateTime a, TDateTime b);
// Date first, then time of day; less than a millisecond apart is equal.
Integer CompareDateTime(TDateTime a, TDateTime b);
bool SameDate(TDateTime a, TDateTime b);
bool SameTime(TDateTime a, TDateTime b);
bool SameDateTime(TDateTime a, TDateTime b);

}  // namespace vcl
