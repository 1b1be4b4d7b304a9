/*
 * Checks Format, which fills % specifiers from a typed argument list. The first tests cover
 * integers, floats, strings, characters and pointers with their width and precision. Later ones
 * cover explicit indexes, widths taken from arguments, and the two error messages for a bad
 * specifier and for a missing argument.
 */
#include <gtest/gtest.h>

#include <functional>

#include "FormatSettingsGuard.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"

namespace vcl {
namespace {

TEST(Format, FormatsIntegers) {
  EXPECT_EQ(Format("PngImage%d", {3}), "PngImage3");
  // Width pads with blanks, a minus aligns left, and precision pads with zeros without counting
  // the sign, so -5 under %.3d has four characters.
  EXPECT_EQ(Format("%d|%5d|%-5d|%.3d|%.3d", {-7, 42, 42, 5, -5}), "-7|   42|42   |005|-005");
  // Written as a subtraction because 9223372036854775808 alone does not fit a signed 64-bit
  // literal.
  EXPECT_EQ(Format("%d", {Int64{-9223372036854775807 - 1}}), "-9223372036854775808");
  // %u reads the bits in the argument's own width, so -1 gives 2^32-1 as an Integer and 2^64-1 as
  // an Int64.
  EXPECT_EQ(Format("%u %u", {-1, Int64{-1}}), "4294967295 18446744073709551615");
  EXPECT_EQ(Format("%x %.8x %X", {255, 0x6F6, -1}), "FF 000006F6 FFFFFFFF");
  EXPECT_EQ(Format("%d", {UInt64{18446744073709551615u}}), "18446744073709551615");
  enum TPlain { pA, pB };
  EXPECT_EQ(Format("%d", {pB}), "1");  // an enumeration is its number, not a character
}

TEST(Format, FormatsFloatsWithTheFrameworksDefaults) {
  EXPECT_EQ(Format("%f", {12.3456}), "12.35");  // two decimals by default
  EXPECT_EQ(Format("%f", {0.125}), "0.13");     // half away from zero
  EXPECT_EQ(Format("%.0f|%.4f", {2.5, 1.0 / 3}), "3|0.3333");
  EXPECT_EQ(Format("%e", {1234.5}), "1.23450000000000E+003");
  EXPECT_EQ(Format("%.3e", {-0.00015}), "-1.50E-004");
  // 1e20 has more integer digits than the default precision of 15 and turns scientific; %g writes
  // at least three exponent digits.
  EXPECT_EQ(Format("%g|%g|%.3g", {0.5, 1e20, 1234.5}), "0.5|1E020|1.23E003");
  EXPECT_EQ(Format("%n", {1234567.891}), "1,234,567.89");
  EXPECT_EQ(Format("%m|%m", {12.5, -3.0}), "$12.50|($3.00)");
  EXPECT_EQ(Format("%8.2f|%-8.2f|", {3.14159, 3.14159}), "    3.14|3.14    |");
}

TEST(Format, FloatsFollowTheDecimalSeparator) {
  test::FormatSettingsGuard guard;
  FormatSettings.DecimalSeparator = ',';
  EXPECT_EQ(Format("%f%%", {37.5}), "37,50%");
  TFormatSettings dot;
  EXPECT_EQ(Format("%f", {37.5}, dot), "37.50");
}

TEST(Format, FormatsStringsCharactersAndPointers) {
  const String name = "TZuLabel";
  // Inserted text is not scanned again, so the % in "50%" stays literal.
  EXPECT_EQ(Format("<a href=\"%s\">%s</a>", {name, "50%"}), "<a href=\"TZuLabel\">50%</a>");
  // For strings, precision is a maximum length: %.3s cuts "abcdef" to "abc".
  EXPECT_EQ(Format("[%6s][%-6s][%.3s]", {"abc", "abc", "abcdef"}), "[   abc][abc   ][abc]");
  EXPECT_EQ(Format("%s%s", {'x', std::string_view("yz")}), "xyz");
  int object = 0;
  String pointer = Format("%p", {static_cast<const void*>(&object)});
  // Two hex digits for each byte of a pointer, with no prefix.
  EXPECT_EQ(pointer.size(), sizeof(void*) * 2);
  EXPECT_EQ(pointer.find_first_not_of("0123456789ABCDEF"), String::npos);
}

TEST(Format, SupportsIndexesAndStars) {
  // An index also moves the position for what follows: after %0:s the plain %s takes argument 1,
  // "b".
  EXPECT_EQ(Format("%1:s %0:s %s", {"a", "b", "c"}), "b a b");
  // Each star consumes one argument before the value itself, so 4 is the width for 7 and 1 the
  // precision for 2.25.
  EXPECT_EQ(Format("%*d|%-*d|%.*f", {4, 7, 3, 8, 1, 2.25}), "   7|8  |2.3");
  EXPECT_EQ(Format("100%% %s", {"sure"}), "100% sure");
  EXPECT_EQ(Format("no specifiers", {}), "no specifiers");
}

TEST(Format, RaisesOnMismatchedMissingOrMalformedSpecifiers) {
  struct Case {
    // The call is wrapped so that it runs, and throws, inside the try block below and not while
    // the table is built.
    std::function<String()> call;
    const char* message;
  };
  // Arguments are not converted between kinds: an integer for %f fails just as a float for %d
  // does. An oversized width and a format that ends before its type letter count as malformed.
  const Case cases[] = {
      {[] { return Format("%d", {1.5}); }, "Format '%d' invalid or incompatible with argument"},
      {[] { return Format("%f", {1}); }, "Format '%f' invalid or incompatible with argument"},
      {[] { return Format("%s", {1}); }, "Format '%s' invalid or incompatible with argument"},
      {[] { return Format("%x", {"a"}); }, "Format '%x' invalid or incompatible with argument"},
      {[] { return Format("%p", {1}); }, "Format '%p' invalid or incompatible with argument"},
      {[] { return Format("%q", {1}); }, "Format '%q' invalid or incompatible with argument"},
      {[] { return Format("abc%", {1}); }, "Format 'abc%' invalid or incompatible with argument"},
      {[] { return Format("%5", {1}); }, "Format '%5' invalid or incompatible with argument"},
      {[] {
         return Format("%*d", {"x", 1});
       },
       "Format '%*d' invalid or incompatible with argument"},
      {[] { return Format("%999999d", {1}); },
       "Format '%999999d' invalid or incompatible with argument"},
      {[] { return Format("%d %d", {1}); }, "No argument for format '%d %d'"},
      {[] { return Format("%5:d", {1}); }, "No argument for format '%5:d'"},
      {[] { return Format("%s", {}); }, "No argument for format '%s'"},
  };
  for (const Case& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << "no exception, expected: " << c.message;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
}

}  // namespace
}  // namespace vcl
