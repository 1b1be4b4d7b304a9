#pragma once
// FormatFloat: the framework's picture format for numbers.
//   0      a digit, always shown
//   #      a digit, shown when significant
//   .      the first one places the DecimalSeparator; the count of 0 and # after it is the
//          number of decimals, the position of the last 0 the minimum shown
//   ,      anywhere before the exponent: ThousandSeparator between groups of three
//   E+ E-  scientific (also e+ e-); the 0s that follow give the minimum exponent digits; E+
//          always shows the sign, E- only a minus
//   "x" 'x'  literal text; any other character is copied as it is
// Up to three sections separated by ';' format positive values, negative values (without a
// minus sign of their own) and zero. An empty or missing negative section uses the first one
// with a leading minus; an empty or missing zero section uses the first one. A value that rounds
// to zero in its section is shown by the zero section when there is one, and never with a minus.
// An empty format formats as FloatToStr.

#include <string_view>

#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Types.h"

namespace vcl {

String FormatFloat(std::string_view format, Extended value,
                   const TFormatSettings& settings = FormatSettings);

}  // namespace vcl
