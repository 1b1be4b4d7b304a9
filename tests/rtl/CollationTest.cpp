#include <gtest/gtest.h>

#include <vector>

#include "platform/rtl/Collation.h"

namespace vcl {
namespace {

// Every string sorts strictly before every later one, in both directions of the comparison.
void ExpectStrictOrder(const std::vector<String>& ordered,
                       Integer (*compare)(std::string_view, std::string_view)) {
  for (size_t i = 0; i < ordered.size(); ++i) {
    EXPECT_EQ(compare(ordered[i], ordered[i]), 0) << ordered[i];
    for (size_t j = i + 1; j < ordered.size(); ++j) {
      EXPECT_EQ(compare(ordered[i], ordered[j]), -1) << ordered[i] << " < " << ordered[j];
      EXPECT_EQ(compare(ordered[j], ordered[i]), 1) << ordered[j] << " > " << ordered[i];
    }
  }
}

TEST(AnsiCompareStr, OrdersLikeALocaleNotLikeBytes) {
  ExpectStrictOrder(
      {
          "",
          " ",  // blanks and symbols first
          "!",
          "1",  // then digits
          "10",     "2",
          "a",  // lower case before upper case, then the next letter
          "A",
          "\u00E1",  // á: accents after the plain letter, whatever the case
          "\u00C1",  // Á
          "ab",     "Ab",     "b", "B", "coop",
          "co-op",  // the hyphen is skipped, then breaks the tie
          "coops",  "e",
          "\u00E9",  // é
          "\u00E8",  // è
          "f",      "ss",
          "\u00DF",  // ß sorts as "ss", after it
          "st",     "z",
          "\u00FE",  // þ after z
          "\u03B1",  // Greek after Latin
          "\u0391", "\u03B2",
          "\u0430",  // Cyrillic after Greek
          "\u0431",
      },
      AnsiCompareStr);
}

TEST(AnsiCompareStr, IsCaseSensitiveWhileAnsiCompareTextIsNot) {
  EXPECT_EQ(AnsiCompareStr("abc", "ABC"), -1);
  EXPECT_EQ(AnsiCompareText("abc", "ABC"), 0);
  EXPECT_EQ(AnsiCompareText("\u00E9t\u00E9", "\u00C9T\u00C9"), 0);  // été / ÉTÉ
  EXPECT_TRUE(AnsiSameText("Stra\u00DFe", "STRA\u00DFE"));
  EXPECT_TRUE(AnsiSameText("\u03A3\u03BF\u03C6\u03AF\u03B1", "\u03C3\u03BF\u03C6\u03AF\u03B1"));
  EXPECT_FALSE(AnsiSameStr("a", "A"));
  EXPECT_EQ(AnsiCompareText("apple", "Banana"), -1);
  EXPECT_EQ(AnsiCompareText("\u00C6on", "aeon"), 1);  // Æon sorts with aeon, after it
  EXPECT_EQ(AnsiCompareText("\u00C6on", "af"), -1);
}

TEST(AnsiCompareStr, ReadsBytesThatAreNoUtf8AsCodePage1252) {
  // Older single-byte text sorts where its characters belong, and beside the same text in UTF-8.
  EXPECT_EQ(AnsiCompareStr("\xE9t\xE9", "ete"), 1);
  EXPECT_EQ(AnsiCompareStr("\xE9t\xE9", "f"), -1);
  EXPECT_EQ(AnsiCompareText("\xE9t\xE9", "\u00C9T\u00C9"), 0);
  EXPECT_NE(AnsiCompareStr("\xE9t\xE9", "\u00E9t\u00E9"), 0);  // still only equal bytes are equal
}

TEST(AnsiCompareText, KeepsAStrictOrderForDistinctStrings) {
  ExpectStrictOrder({"a", "a-", "ab", "a'b", "ab-"}, AnsiCompareText);
}

}  // namespace
}  // namespace vcl
