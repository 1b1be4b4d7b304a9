#pragma once
// The kernel's MulDiv: a * b / c with a 64-bit product, rounded to nearest with halves away from
// zero. Answers -1 for a zero divisor or a result outside the 32-bit range.

#include "platform/gdi/WinTypes.h"

namespace win {

INT MulDiv(INT number, INT numerator, INT denominator);

}  // namespace win
