#pragma once
// Text to floating point and back, in the locale's DecimalSeparator.
//
// Reading accepts blanks around the number, an optional sign, digits with at most one decimal
// separator (at least one digit in all), and an optional exponent "E"/"e" with optional sign and
// digits. There is no thousand separator, no NaN and no infinity; a value too large for Extended
// is an error, one too small becomes 0. The value is read as Extended (80-bit on x86).

#include <string_view>

#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Types.h"

namespace vcl {

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

bool TryStrToFloat(std::string_view text, Extended& value,
                   const TFormatSettings& settings = FormatSettings);
bool TryStrToFloat(std::string_view text, Double& value,
                   const TFormatSettings& settings = FormatSettings);
// Raises EConvertError "'text' is not a valid floating point value".
Extended StrToFloat(std::string_view text, const TFormatSettings& settings = FormatSettings);
Extended StrToFloatDef(std::string_view text, Extended defaultValue,
                       const TFormatSettings& settings = FormatSettings);

// The framework's FloatToStrF. Precision is significant digits (1..18). Digits is the minimum
// number of exponent digits (0..4) for ffGeneral and ffExponent, and the number of decimals
// (0..18) for ffFixed, ffNumber and ffCurrency.
//   ffGeneral  shortest of fixed and scientific: scientific when the value needs more than
//              Precision integer digits or is below 0.0001 ("1E15", "1.5E-5");
//   ffExponent "-d.ddddE+xxx" with Precision digits in all and a signed exponent;
//   ffFixed    "-ddd.dd", scientific as ffGeneral when the integer part has more than
//              Precision digits;
//   ffNumber   as ffFixed with ThousandSeparator between groups of three;
//   ffCurrency as ffNumber, placed with CurrencyString by CurrencyFormat / NegCurrFormat.
// Halves round away from zero; a value that rounds to zero has no minus sign. NaN and infinities
// give "NAN", "INF" and "-INF".
String FloatToStrF(Extended value, TFloatFormat format, Integer precision, Integer digits,
                   const TFormatSettings& settings = FormatSettings);
// ffGeneral with 15 significant digits.
String FloatToStr(Extended value, const TFormatSettings& settings = FormatSettings);

}  // namespace vcl
