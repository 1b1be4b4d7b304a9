/*
 * Checks conversions between decimal text and Extended or Double in both directions. The parsing
 * tests compare with exact equality and expect the raising, Try and Def variants to agree on what
 * is malformed. The formatting tests compare whole strings, so a change in one digit, exponent
 * width or separator fails. Calls without a settings argument follow the global FormatSettings, so
 * a test that assigns to it holds a guard that restores it when the scope ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "FormatSettingsGuard.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FloatConvert.h"

namespace vcl {
namespace {

TEST(StrToFloat, ReadsTheFrameworksSyntax) {
  struct Case {
    const char* text;
    Extended expected;
  };
  // Blanks on either side, leading zeros and a missing digit group before or after the point are
  // accepted. An exponent that is far too small gives 0 rather than an error. The "-0.0" row
  // passes against 0 because the two compare equal, so it does not pin the sign of zero.
  const Case cases[] = {
      {"0", 0},         {"1.5", 1.5},
      {"-1.5", -1.5},   {"+2", 2},
      {" 3.25 ", 3.25}, {".5", 0.5},
      {"5.", 5},        {"1e3", 1000},
      {"1E+3", 1000},   {"2.5e-2", 0.025L},
      {"-0.0", 0},      {"1e-6000", 0},
      {"007.50", 7.5},  {"123456789012345678", 123456789012345678.0L},
  };
  for (const Case& c : cases) EXPECT_EQ(StrToFloat(c.text), c.expected) << c.text;
}

TEST(StrToFloat, RoundsCorrectlyOnTheShortAndTheLongPath) {
  struct Case {
    const char* text;
    Extended expected;
  };
  // The L suffix matters: the compiler's own long double rounding is the reference. A plain 0.1
  // would first be rounded to double and then differ in the low bits wherever Extended is wider.
  const Case cases[] = {
      {"0.1", 0.1L},
      {"0.000001", 1e-6L},
      {"3.14159265358979323846", 3.14159265358979323846L},  // more than 19 digits
      {"12345678901234567890", 12345678901234567890.0L},
      {"123456789012345678901234", 123456789012345678901234.0L},
      {"1e30", 1e30L},
      {"4.9e-324", 4.9e-324L},
      {"1.7976931348623157e308", 1.7976931348623157e308L},
      {"0.000000000000000000000000000001", 1e-30L},
  };
  for (const Case& c : cases) EXPECT_EQ(StrToFloat(c.text), c.expected) << c.text;
}

TEST(StrToFloat, KeepsExtendedPrecision) {
  // With a 64-bit significand the step above 1 is about 1.08e-19, so the two texts land one and
  // two steps up. With 53 bits both would read as exactly 1 and the comparison would fail.
  if (std::numeric_limits<Extended>::digits <= std::numeric_limits<Double>::digits)
    GTEST_SKIP() << "Extended is no wider than Double here";
  // Two values that differ only beyond double precision stay apart.
  EXPECT_LT(StrToFloat("1.0000000000000000001"), StrToFloat("1.0000000000000000002"));
}

TEST(StrToFloat, RejectsWhatTheFrameworkRejects) {
  const char* bad[] = {"",    " ",   ".",   "-",    "1,5",   "1.2.3", "1e",  "e5",
                       "1e+", "NAN", "INF", "0x10", "1 000", "1.5x",  "--1", "1e99999"};
  for (const char* text : bad) {
    // A marker value: a failed Try call must leave its output argument as it was.
    Extended value = 7;
    EXPECT_FALSE(TryStrToFloat(text, value)) << text;
    EXPECT_EQ(value, 7) << text;
    EXPECT_EQ(StrToFloatDef(text, -1), -1) << text;
    try {
      StrToFloat(text);
      // Reached only when nothing was thrown; without it a missing exception would pass silently.
      ADD_FAILURE() << "no exception for '" << text << "'";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), "'" + String(text) + "' is not a valid floating point value");
    }
  }
}

TEST(StrToFloat, FollowsTheDecimalSeparatorOfTheSettings) {
  test::FormatSettingsGuard guard;
  FormatSettings.DecimalSeparator = ',';
  EXPECT_EQ(StrToFloat("1,5"), 1.5);
  // The configured separator replaces the dot instead of being accepted beside it.
  EXPECT_THROW(StrToFloat("1.5"), EConvertError);

  TFormatSettings dot;
  EXPECT_EQ(StrToFloat("2.5", dot), 2.5);
}

TEST(StrToFloat, DoubleVariantRefusesValuesBeyondDouble) {
  Double value = 0;
  EXPECT_TRUE(TryStrToFloat("1e300", value));
  // 1e400 lies above the largest Double, about 1.8e308, so the range check must use the target
  // type even where Extended could hold the value.
  EXPECT_FALSE(TryStrToFloat("1e400", value));
}

TEST(FloatToStr, UsesFifteenDigitsAndSwitchesToScientificAtTheFrameworksLimits) {
  struct Case {
    Extended value;
    const char* expected;
  };
  // Fixed notation holds up to 15 integer digits and down to 0.0001; 1e15 needs 16 digits and
  // 0.00001 is too small, so both switch to an exponent.
  const Case cases[] = {
      {0, "0"},
      {1, "1"},
      {-2.5, "-2.5"},
      {0.1, "0.1"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E15"},
      {0.0001, "0.0001"},
      {0.00001, "1E-5"},
      {-1.5e-7, "-1.5E-7"},
      {1e100, "1E100"},
      {std::numeric_limits<double>::quiet_NaN(), "NAN"},
      {std::numeric_limits<double>::infinity(), "INF"},
      {-std::numeric_limits<double>::infinity(), "-INF"},
  };
  for (const Case& c : cases) EXPECT_EQ(FloatToStr(c.value), c.expected) << c.expected;
}

TEST(FloatToStrF, FormatsEveryKind) {
  test::FormatSettingsGuard guard;
  struct Case {
    Extended value;
    TFloatFormat format;
    // precision counts significant digits. digits means decimals for ffFixed, ffNumber and
    // ffCurrency, but the least number of exponent digits for ffExponent and ffGeneral: 3 turns E8
    // into E008.
    Integer precision, digits;
    const char* expected;
  };
  const Case cases[] = {
      {1234.5, ffExponent, 15, 3, "1.23450000000000E+003"},
      {-0.00012, ffExponent, 3, 2, "-1.20E-04"},
      {0, ffExponent, 4, 0, "0.000E+0"},
      {1234.567, ffFixed, 18, 2, "1234.57"},
      {0.125, ffFixed, 18, 2, "0.13"},  // an exact tie rounds away from zero
      {-0.125, ffFixed, 18, 2, "-0.13"},
      {2.675, ffFixed, 18, 2, "2.67"},   // really 2.67499999999999982...
      {-0.001, ffFixed, 18, 2, "0.00"},  // rounds to zero: no minus sign
      {0.5, ffFixed, 18, 0, "1"},
      {1e20, ffFixed, 15, 2, "1E20"},  // more integer digits than the precision
      {1234567.891, ffNumber, 18, 2, "1,234,567.89"},
      {-999.999, ffNumber, 18, 2, "-1,000.00"},
      {12.5, ffCurrency, 18, 2, "$12.50"},
      {-12.5, ffCurrency, 18, 2, "($12.50)"},
      {123456789, ffGeneral, 4, 0, "1.235E8"},
      {123456789, ffGeneral, 4, 3, "1.235E008"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits), c.expected) << c.expected;
}

TEST(FloatToStrF, HonoursSeparatorsAndCurrencyPlacementOfTheSettings) {
  // Passed explicitly to each call, so the global settings stay untouched and no guard is needed.
  TFormatSettings german;
  german.DecimalSeparator = ',';
  german.ThousandSeparator = '.';
  german.CurrencyString = "EUR";
  german.CurrencyFormat = 3;  // "1 $"
  german.NegCurrFormat = 8;   // "-1 $"
  EXPECT_EQ(FloatToStrF(1234.5, ffNumber, 18, 2, german), "1.234,50");
  EXPECT_EQ(FloatToStrF(1234.5, ffCurrency, 18, 2, german), "1.234,50 EUR");
  EXPECT_EQ(FloatToStrF(-3, ffCurrency, 18, 1, german), "-3,0 EUR");
  EXPECT_EQ(FloatToStr(0.5, german), "0,5");
}

}  // namespace
}  // namespace vcl
