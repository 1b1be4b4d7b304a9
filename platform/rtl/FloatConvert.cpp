/*
 * Converts between text and floating point. For reading, ScanNumber checks the syntax and gathers
 * the digits, then ConvertExactly tries a single arithmetic operation and ConvertByText handles
 * what that cannot do exactly. For writing, FloatToStrF chooses the layout, takes rounded decimal
 * digits from FloatToDigits or FloatToDigitsFixed, and lets the text helpers place separators,
 * padding and sign. Both directions take the separators from the settings passed in.
 */
#include "platform/rtl/FloatConvert.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/rtl/Exception.h"
#include "platform/rtl/FloatDigits.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/RtlConsts.h"

namespace vcl {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// What the scan of a number found. Up to 19 significant digits are also gathered into an
// integer mantissa, so that most texts convert with one exact multiplication or division.
struct TScannedNumber {
  bool Negative = false;
  bool AllZero = true;
  // A view into the text given to ScanNumber, so it must not outlive that text. The sign is not
  // part of it.
  std::string_view Digits;      // the digits with the decimal separator, if any
  Int64 Exponent = 0;           // the written exponent
  Int64 MagnitudeExponent = 0;  // > 0 when the value is at least 1
  UInt64 Mantissa = 0;
  Int64 MantissaExponent = 0;  // value = Mantissa * 10^(MantissaExponent + Exponent)
  bool MantissaExact = true;   // no nonzero digit was left out of Mantissa
};

// Nineteen digits always fit UInt64, whose maximum is about 1.8e19; a twentieth could overflow.
constexpr Integer kMantissaDigits = 19;

bool ScanNumber(std::string_view s, char decimalSeparator, TScannedNumber& number) {
  size_t i = 0, n = s.size();
  while (i < n && s[i] == ' ') ++i;
  if (i < n && (s[i] == '+' || s[i] == '-')) number.Negative = s[i++] == '-';
  const size_t digitsStart = i;
  Int64 digitCount = 0, integerDigits = 0, firstSignificant = 0;
  Integer mantissaDigits = 0;
  bool seenSeparator = false;
  // Zeros before the first nonzero digit only move the exponent. "0.00123" ends with Mantissa 123
  // and MantissaExponent -5.
  for (; i < n; ++i) {
    char c = s[i];
    if (IsDigit(c)) {
      if (c != '0' && number.AllZero) {
        number.AllZero = false;
        firstSignificant = digitCount;
      }
      if (number.AllZero) {
        if (seenSeparator) --number.MantissaExponent;
      } else if (mantissaDigits < kMantissaDigits) {
        number.Mantissa = number.Mantissa * 10 + (c - '0');
        ++mantissaDigits;
        if (seenSeparator) --number.MantissaExponent;
      } else {
        // Digits past the nineteenth are dropped. In the integer part each one still raises the
        // exponent, so 1 followed by 20 zeros becomes 10^18 with exponent 2 and remains exact.
        if (!seenSeparator) ++number.MantissaExponent;
        if (c != '0') number.MantissaExact = false;
      }
      ++digitCount;
      if (!seenSeparator) ++integerDigits;
    } else if (c == decimalSeparator && !seenSeparator) {
      seenSeparator = true;
    } else {
      // A second separator or any other character ends the digits; unless it starts an exponent or
      // is a trailing blank, the final test refuses the text.
      break;
    }
  }
  if (digitCount == 0) return false;
  number.Digits = s.substr(digitsStart, i - digitsStart);
  if (i < n && (s[i] == 'E' || s[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) negativeExponent = s[i++] == '-';
    if (i >= n || !IsDigit(s[i])) return false;
    for (; i < n && IsDigit(s[i]); ++i) {
      // Once the exponent reaches 100000 further digits are read but not added, so a very long
      // exponent cannot overflow.
      if (number.Exponent < 100000) number.Exponent = number.Exponent * 10 + (s[i] - '0');
    }
    if (negativeExponent) number.Exponent = -number.Exponent;
  }
  while (i < n && s[i] == ' ') ++i;
  if (i != n) return false;
  // The power of ten for the form 0.ddd: 3 for "123.4" and -2 for "0.00123". ConvertByText uses it
  // to tell overflow from underflow.
  number.MagnitudeExponent = integerDigits - firstSignificant + number.Exponent;
  return true;
}

// Exact when both the mantissa and the power of ten are exact in Extended: then one operation
// rounds correctly.
bool ConvertExactly(const TScannedNumber& number, Extended& value) {
  constexpr bool kWide = std::numeric_limits<Extended>::digits >= 64;
  // A power 10^n is exact when 5^n fits the significand, since the factor 2^n only changes the
  // binary exponent. 5^27 fits 64 bits and 5^22 fits 53.
  constexpr Integer kMaxPower = kWide ? 27 : 22;
  constexpr UInt64 kMaxMantissa = kWide ? std::numeric_limits<UInt64>::max()
                                        : UInt64{1} << std::numeric_limits<Extended>::digits;
  static constexpr Extended kPowers[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                         1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                         1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L,
                                         1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
  const Int64 power = number.MantissaExponent + number.Exponent;
  if (!number.MantissaExact || number.Mantissa > kMaxMantissa || power > kMaxPower ||
      power < -kMaxPower)
    return false;
  const Extended mantissa = static_cast<Extended>(number.Mantissa);
  // Negative powers of ten have no exact binary form, so the code divides by the positive power:
  // "2.5" is computed as 25 / 10.
  value = power < 0 ? mantissa / kPowers[-power] : mantissa * kPowers[power];
  return true;
}

bool ConvertByText(const TScannedNumber& number, char decimalSeparator, Extended& value) {
  std::string text(number.Digits);
  // std::from_chars knows only '.' as decimal separator, whatever the locale uses.
  std::replace(text.begin(), text.end(), decimalSeparator, '.');
  text += 'e';
  text += std::to_string(number.Exponent);
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // This error covers both ends of the range and leaves value unset. "1e9999" has a positive
  // MagnitudeExponent and fails; "1e-9999" becomes 0.
  if (error == std::errc::result_out_of_range) {
    if (number.MagnitudeExponent > 0) return false;
    value = 0;
    return true;
  }
  return error == std::errc() && end == text.data() + text.size();
}

// In the patterns '$' stands for CurrencyString and '1' for the number; other characters are
// copied. The number must come without a sign, because the negative patterns supply it:
// NegCurrFormat 5 turns 12.50 into "-12.50$" when CurrencyString is "$".
String CurrencyText(const String& number, bool negative, const TFormatSettings& settings) {
  static constexpr const char* kPositive[] = {"$1", "1$", "$ 1", "1 $"};
  static constexpr const char* kNegative[] = {"($1)", "-$1",  "$-1",   "$1-",  "(1$)", "-1$",
                                              "1-$",  "1$-",  "-1 $",  "-$ 1", "1 $-", "$ 1-",
                                              "$ -1", "1- $", "($ 1)", "(1 $)"};
  const char* pattern =
      negative ? kNegative[settings.NegCurrFormat % 16] : kPositive[settings.CurrencyFormat % 4];
  String result;
  for (const char* p = pattern; *p; ++p) {
    if (*p == '$') {
      result += settings.CurrencyString;
    } else if (*p == '1') {
      result += number;
    } else {
      result += *p;
    }
  }
  return result;
}

// Pads with zeros up to minDigits but never shortens: 5 with three digits and a forced sign gives
// "E+005".
String ExponentText(Integer exponent, Integer minDigits, bool alwaysSigned) {
  String result = "E";
  if (exponent < 0) {
    result += '-';
  } else if (alwaysSigned) {
    result += '+';
  }
  String digits = std::to_string(exponent < 0 ? -exponent : exponent);
  if (static_cast<Integer>(digits.size()) < minDigits)
    result.append(minDigits - digits.size(), '0');
  return result + digits;
}

String ScientificText(const TFloatDigits& d, Integer mantissaDigits, Integer exponentDigits,
                      bool alwaysSigned, char decimalSeparator) {
  String result = d.Negative ? "-" : "";
  String digits = d.IsZero() ? "0" : d.Digits;
  if (static_cast<Integer>(digits.size()) < mantissaDigits)
    digits.append(mantissaDigits - digits.size(), '0');
  result += digits[0];
  if (digits.size() > 1) {
    result += decimalSeparator;
    result.append(digits, 1);
  }
  // TFloatDigits puts the point before the first digit, this layout after it, hence one less:
  // 1234.5 has Exponent 4 and prints E3. Zero has Exponent 0 and must not become E-1.
  return result + ExponentText(d.IsZero() ? 0 : d.Exponent - 1, exponentDigits, alwaysSigned);
}

// The integer part of d (at least "0"), optionally grouped by three.
String IntegerPartText(const TFloatDigits& d, char thousandSeparator, bool grouped) {
  String digits;
  // Positions past the stored digits are zeros: Digits "15" with Exponent 4 gives "1500".
  for (Integer i = 0; i < d.Exponent; ++i)
    digits += i < static_cast<Integer>(d.Digits.size()) ? d.Digits[i] : '0';
  if (digits.empty()) digits.push_back('0');
  if (!grouped) return digits;
  String result;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A separator goes where the number of digits left is a multiple of three, as in "1,234,567".
    if (i > 0 && (digits.size() - i) % 3 == 0) result += thousandSeparator;
    result += digits[i];
  }
  return result;
}

String FractionText(const TFloatDigits& d, Integer decimals) {
  String result;
  for (Integer i = 0; i < decimals; ++i) {
    // A negative index is a zero between the point and the first digit: 0.005 has Digits "5" and
    // Exponent -2, so three decimals give "005".
    Integer index = d.Exponent + i;
    result += index >= 0 && index < static_cast<Integer>(d.Digits.size()) ? d.Digits[index] : '0';
  }
  return result;
}

String GeneralText(Extended value, Integer precision, Integer exponentDigits, char separator) {
  TFloatDigits d = FloatToDigits(value, precision);
  if (d.IsZero()) return "0";
  // The test uses the rounded digits: 9999.6 at precision 4 rounds to 10000, has Exponent 5 and
  // prints as "1E4".
  if (d.Exponent > precision || d.Exponent < -3)
    return ScientificText(d, 1, exponentDigits, false, separator);
  String result = d.Negative ? "-" : "";
  result += IntegerPartText(d, ',', false);
  Integer decimals = static_cast<Integer>(d.Digits.size()) - d.Exponent;
  if (decimals > 0) {
    result += separator;
    result += FractionText(d, decimals);
  }
  return result;
}

String FixedText(Extended value, Integer decimals, bool grouped, const TFormatSettings& settings,
                 bool& negative) {
  TFloatDigits d = FloatToDigitsFixed(value, decimals);
  // The sign is handed back separately because a currency pattern may place it elsewhere. It is
  // read after rounding, so -0.004 at two decimals is not negative.
  negative = d.Negative;
  String result = IntegerPartText(d, settings.ThousandSeparator, grouped);
  if (decimals > 0) {
    result += settings.DecimalSeparator;
    result += FractionText(d, decimals);
  }
  return result;
}

}  // namespace

bool TryStrToFloat(std::string_view text, Extended& value, const TFormatSettings& settings) {
  TScannedNumber number;
  if (!ScanNumber(text, settings.DecimalSeparator, number)) return false;
  Extended magnitude = 0;
  // A number of zeros alone needs no conversion, whatever its exponent. On failure value keeps its
  // old content.
  if (!number.AllZero && !ConvertExactly(number, magnitude) &&
      !ConvertByText(number, settings.DecimalSeparator, magnitude))
    return false;
  value = number.Negative ? -magnitude : magnitude;
  return true;
}

bool TryStrToFloat(std::string_view text, Double& value, const TFormatSettings& settings) {
  Extended extended = 0;
  if (!TryStrToFloat(text, extended, settings)) return false;
  // A number such as 1e400 fits an 80-bit Extended but becomes infinite as Double, so it is
  // refused here.
  if (std::isinf(static_cast<Double>(extended))) return false;
  value = static_cast<Double>(extended);
  return true;
}

Extended StrToFloat(std::string_view text, const TFormatSettings& settings) {
  Extended value = 0;
  if (!TryStrToFloat(text, value, settings)) throw EConvertError(Format(SInvalidFloat, {text}));
  return value;
}

Extended StrToFloatDef(std::string_view text, Extended defaultValue,
                       const TFormatSettings& settings) {
  Extended value = 0;
  return TryStrToFloat(text, value, settings) ? value : defaultValue;
}

String FloatToStrF(Extended value, TFloatFormat format, Integer precision, Integer digits,
                   const TFormatSettings& settings) {
  // NaN and infinities must leave first, since FloatToDigits allows only finite values.
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  precision = std::clamp(precision, 1, MaxFloatDigits);
  const char separator = settings.DecimalSeparator;
  switch (format) {
    case ffGeneral:
      return GeneralText(value, precision, std::clamp(digits, 0, 4), separator);
    case ffExponent:
      return ScientificText(FloatToDigits(value, precision), precision, std::clamp(digits, 0, 4),
                            true, separator);
    case ffFixed:
    case ffNumber:
    case ffCurrency: {
      TFloatDigits whole = FloatToDigits(value, MaxFloatDigits);
      // Exponent is the count of integer digits here. 1234567 at precision 5 has seven, so it
      // prints as "1.2346E6", for ffCurrency too.
      if (whole.Exponent > precision) return GeneralText(value, precision, 0, separator);
      bool negative = false;
      String number = FixedText(value, std::clamp(digits, 0, MaxFloatDigits), format != ffFixed,
                                settings, negative);
      if (format == ffCurrency) return CurrencyText(number, negative, settings);
      return negative ? "-" + number : number;
    }
  }
  return {};
}

String FloatToStr(Extended value, const TFormatSettings& settings) {
  // Fifteen digits hide the rounding noise of Double arithmetic: 0.1 + 0.2 prints as "0.3".
  return FloatToStrF(value, ffGeneral, 15, 0, settings);
}

}  // namespace vcl
