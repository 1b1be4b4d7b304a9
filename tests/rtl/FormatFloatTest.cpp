/*
 * Checks FormatFloat's picture strings: digit placeholders, quoted literals, grouping, exponents
 * and the sections split by semicolons for positive, negative and zero values. One table crosses
 * each format with the same four values, a second pairs single formats with single values, and the
 * last test compares global with explicitly passed settings.
 */
#include <gtest/gtest.h>

#include "FormatSettingsGuard.h"
#include "platform/rtl/FormatFloat.h"

namespace vcl {
namespace {

// The framework's own table of format strings against 1234, -1234, 0.5 and 0.
TEST(FormatFloat, MatchesTheFrameworksReferenceTable) {
  struct Row {
    const char* format;
    const char* results[4];
  };
  // A # prints nothing for a digit that is not needed, so "#.##" gives ".5" for 0.5 and an empty
  // string for 0. E+ writes the sign of a positive exponent, E- only that of a negative one.
  const Row rows[] = {
      {"", {"1234", "-1234", "0.5", "0"}},
      {"0", {"1234", "-1234", "1", "0"}},
      {"0.00", {"1234.00", "-1234.00", "0.50", "0.00"}},
      {"#.##", {"1234", "-1234", ".5", ""}},
      {"#,##0.00", {"1,234.00", "-1,234.00", "0.50", "0.00"}},
      {"#,##0.00;(#,##0.00)", {"1,234.00", "(1,234.00)", "0.50", "0.00"}},
      {"#,##0.00;;Zero", {"1,234.00", "-1,234.00", "0.50", "Zero"}},
      {"0.000E+00", {"1.234E+03", "-1.234E+03", "5.000E-01", "0.000E+00"}},
      {"#.###E-0", {"1.234E3", "-1.234E3", "5E-1", "0E0"}},
  };
  // The order must match the columns of results above.
  const Extended values[4] = {1234, -1234, 0.5, 0};
  for (const Row& row : rows) {
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(FormatFloat(row.format, values[i]), row.results[i])
          << "'" << row.format << "' with " << static_cast<double>(values[i]);
  }
}

TEST(FormatFloat, PlacesDigitsLiteralsAndSeparators) {
  struct Case {
    const char* format;
    Extended value;
    const char* expected;
  };
  // Rounding comes before the choice of section: 0.001 under "0.00" becomes 0 and takes the third
  // one. The integer placeholders of an exponent format set the mantissa's size, so "00.0E+0"
  // shows 1234 as 12.3E+2.
  const Case cases[] = {
      {"0.00", -2.5, "-2.50"},
      {"0.00", 0.125, "0.13"},
      {"0.00", -0.001, "0.00"},       // rounds to zero: no minus
      {"0.00;;Zero", 0.001, "Zero"},  // rounds to zero: the zero section
      {"00000", 42, "00042"},
      {"0", 1234567, "1234567"},  // more digits than placeholders
      {"#,##0", 1234567, "1,234,567"},
      {"#,##0", 999, "999"},
      {",0", 1234, "1,234"},     // the comma may stand anywhere
      {"00-00", 1234, "12-34"},  // a literal between digit placeholders
      {"0.0 'kg'", 3.25, "3.3 kg"},
      {"\"#\"0", 5, "#5"},  // placeholders inside quotes are literal
      {"0.0#", 1.5, "1.5"},
      {"0.0#", 1.567, "1.57"},
      {".00", 12.5, "12.50"},  // no integer placeholder: digits still shown
      {"0.00E+00", 1234, "1.23E+03"},
      {"00.0E+0", 1234, "12.3E+2"},
      {"0E-000", 0.00012, "1E-004"},
      {"0;[0];'nil'", -3, "[3]"},
      {"0;[0];'nil';ignored", 0, "nil"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatFloat(c.format, c.value), c.expected) << "'" << c.format << "'";
}

TEST(FormatFloat, UsesTheSeparatorsOfTheSettings) {
  test::FormatSettingsGuard guard;
  FormatSettings.DecimalSeparator = ',';
  FormatSettings.ThousandSeparator = '.';
  EXPECT_EQ(FormatFloat("#,##0.00", 1234567.5), "1.234.567,50");
  // A default-constructed object keeps the dot and comma although the global settings were changed
  // above.
  TFormatSettings us;
  EXPECT_EQ(FormatFloat("#,##0.00", 1234567.5, us), "1,234,567.50");
}

}  // namespace
}  // namespace vcl
