#pragma once
// Decimal digits of a floating-point value, the common ground of every float formatter. The value
// is first taken to 18 significant digits (correctly rounded, as the framework's 80-bit decimal
// conversion does); further rounding works on those digits and rounds halves away from zero, so
// 0.125 at two decimals gives 0.13 while 2.675 (really 2.67499999999999982...) gives 2.67.

#include <string>

#include "platform/rtl/Types.h"

namespace vcl {

// value = 0.Digits × 10^Exponent. Digits has no trailing zeros; a value that rounds to zero has
// empty Digits, Exponent 0 and is never Negative. Only finite values are allowed.
struct TFloatDigits {
  bool Negative = false;
  Integer Exponent = 0;
  std::string Digits;

  bool IsZero() const { return Digits.empty(); }
};

inline constexpr Integer MaxFloatDigits = 18;

// Rounded to `significant` digits (1..18).
TFloatDigits FloatToDigits(Extended value, Integer significant = MaxFloatDigits);
// Rounded to `decimals` digits after the decimal point (may be negative: to tens, hundreds...).
TFloatDigits FloatToDigitsFixed(Extended value, Integer decimals);

}  // namespace vcl
