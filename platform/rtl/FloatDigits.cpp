/*
 * Turns a finite Extended into decimal digits in two stages: the value is printed once at 18
 * significant digits, then shorter results are cut from that digit string. Both public functions
 * share this path and differ in how they choose the number of digits kept.
 */
#include "platform/rtl/FloatDigits.h"

#include <charconv>

namespace vcl {
namespace {

TFloatDigits ExactDigits(Extended value) {
  TFloatDigits result;
  if (value == 0) return result;
  char buffer[64];
  // "d.ddddddddddddddddde±x": 18 significant digits.
  auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                               MaxFloatDigits - 1);
  const char* p = buffer;
  if (*p == '-') {
    result.Negative = true;
    ++p;
  }
  for (; *p != 'e'; ++p) {
    if (*p != '.') result.Digits += *p;
  }
  ++p;
  int exponent = 0;
  std::from_chars(*p == '+' ? p + 1 : p, written.ptr, exponent);
  // One more than the printed exponent, because the point sits before the first digit: 1.25e+02
  // becomes 125 with Exponent 3.
  result.Exponent = exponent + 1;
  return result;
}

void StripTrailingZeros(TFloatDigits& digits) {
  auto last = digits.Digits.find_last_not_of('0');
  digits.Digits.erase(last == std::string::npos ? 0 : last + 1);
  // Resetting the whole struct drops the sign and exponent too, so a value rounded away to nothing
  // cannot print as minus zero.
  if (digits.Digits.empty()) digits = TFloatDigits{};
}

// Keeps the first `keep` digits, rounding half away from zero on the digit that follows.
void RoundTo(TFloatDigits& digits, Integer keep) {
  auto& d = digits.Digits;
  if (keep >= static_cast<Integer>(d.size())) {
    StripTrailingZeros(digits);
    return;
  }
  if (keep < 0) {
    digits = TFloatDigits{};
    return;
  }
  // keep may be 0 here: 0.006 at two decimals has Exponent -2, so its 6 rounds up with no digit
  // left to carry into, and the inserted 1 with Exponent -1 means 0.01.
  bool roundUp = d[keep] >= '5';
  d.erase(keep);
  if (roundUp) {
    Integer i = keep - 1;
    for (; i >= 0 && d[i] == '9'; --i) d[i] = '0';
    if (i >= 0) {
      ++d[i];
    } else {
      d.insert(d.begin(), '1');
      ++digits.Exponent;
    }
  }
  StripTrailingZeros(digits);
}

}  // namespace

TFloatDigits FloatToDigits(Extended value, Integer significant) {
  TFloatDigits digits = ExactDigits(value);
  if (significant < 1) significant = 1;
  RoundTo(digits, significant);
  return digits;
}

TFloatDigits FloatToDigitsFixed(Extended value, Integer decimals) {
  TFloatDigits digits = ExactDigits(value);
  if (digits.IsZero()) return digits;
  RoundTo(digits, digits.Exponent + decimals);
  return digits;
}

}  // namespace vcl
