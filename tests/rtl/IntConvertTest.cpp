/*
 * Checks conversions between text and 32-bit or 64-bit integers, in decimal and hex. Malformed and
 * out-of-range texts go through the Try, Def and raising variants in turn, which must all refuse
 * them; the remaining tests pin the ends of each range and the width of hex output.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/rtl/Exception.h"
#include "platform/rtl/IntConvert.h"

namespace vcl {
namespace {

TEST(StrToInt, ReadsDecimalAndHexWithBlanksAndSign) {
  struct Case {
    const char* text;
    Integer expected;
  };
  // Hex may fill all 32 bits and is then read as two's complement, so $FFFFFFFF is -1. Decimal
  // text must stay in the signed range: 2147483648 is refused below although $80000000 is
  // accepted. A sign goes before the hex prefix.
  const Case cases[] = {
      {"0", 0},
      {"42", 42},
      {"  42", 42},
      {"+7", 7},
      {"-7", -7},
      {"  -12", -12},
      {"$FF", 255},
      {"$ff", 255},
      {"0x1A", 26},
      {"0X1a", 26},
      {"-$10", -16},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<Integer>::min()},
      {"$FFFFFFFF", -1},
      {"$80000000", std::numeric_limits<Integer>::min()},
      {"007", 7},
  };
  for (const Case& c : cases) EXPECT_EQ(StrToInt(c.text), c.expected) << c.text;
}

TEST(StrToInt, RejectsGarbageOverflowAndEmptyWithTheStandardMessage) {
  // Blanks are allowed in front but not behind, so "12 " fails. $100000000 needs 33 bits.
  const char* bad[] = {"",    " ",   "-",   "+",          "$",           "0x",
                       "12a", "12 ", "1.5", "2147483648", "-2147483649", "$100000000",
                       "--1", "1e3", "x10", "\xB2"};
  for (const char* text : bad) {
    Integer untouched = 99;
    EXPECT_FALSE(TryStrToInt(text, untouched)) << text;
    EXPECT_EQ(untouched, 99) << text;
    EXPECT_EQ(StrToIntDef(text, -5), -5) << text;
    try {
      StrToInt(text);
      ADD_FAILURE() << "no exception for '" << text << "'";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), "'" + String(text) + "' is not a valid integer value");
    }
  }
}

TEST(StrToInt64, CoversTheWholeRangeAndStopsAtItsEnds) {
  EXPECT_EQ(StrToInt64("9223372036854775807"), std::numeric_limits<Int64>::max());
  EXPECT_EQ(StrToInt64("-9223372036854775808"), std::numeric_limits<Int64>::min());
  EXPECT_EQ(StrToInt64("$FFFFFFFFFFFFFFFF"), -1);
  // 2^32, the first value that no longer fits 32 bits even unsigned.
  EXPECT_EQ(StrToInt64("4294967296"), Int64{4294967296});
  EXPECT_THROW(StrToInt64("9223372036854775808"), EConvertError);
  EXPECT_EQ(StrToInt64Def("$10000000000000000", 3), 3);
}

TEST(IntToStr, WritesIntegerAndInt64Extremes) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(-17), "-17");
  EXPECT_EQ(IntToStr(std::numeric_limits<Integer>::min()), "-2147483648");
  EXPECT_EQ(IntToStr(std::numeric_limits<Int64>::min()), "-9223372036854775808");
  EXPECT_EQ(UIntToStr(std::numeric_limits<UInt64>::max()), "18446744073709551615");
}

// The second argument is a minimum digit count and never cuts digits off: -1 with 4 still gives
// all eight. A SmallInt is widened to 32 bits first, so -2 gives FFFFFFFE.
TEST(IntToHex, IsUpperCasePaddedAndTwosComplementInTheTypesWidth) {
  EXPECT_EQ(IntToHex(0x6F6, 8), "000006F6");
  EXPECT_EQ(IntToHex(255, 1), "FF");
  EXPECT_EQ(IntToHex(0, 0), "0");
  EXPECT_EQ(IntToHex(-1, 4), "FFFFFFFF");
  EXPECT_EQ(IntToHex(Int64{-1}, 4), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(IntToHex(SmallInt{-2}, 2), "FFFFFFFE");
  EXPECT_EQ(IntToHex(Cardinal{0xDEADBEEF}, 2), "DEADBEEF");
}

}  // namespace
}  // namespace vcl
