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
          "10",    "2",
          "a",  // lower case before upper case, then the next letter
          "A",
          "\xE1",  // á: accents after the plain letter, whatever the case
          "\xC1",  // Á
          "ab",    "Ab", "b", "B", "coop",
          "co-op",  // the hyphen is skipped, then breaks the tie
          "coops", "e",
          "\xE9",  // é
          "\xE8",  // è
          "f",     "ss",
          "\xDF",  // ß sorts as "ss", after it
          "st",    "z",
          "\xFE",  // þ after z
      },
      AnsiCompareStr);
}

TEST(AnsiCompareStr, IsCaseSensitiveWhileAnsiCompareTextIsNot) {
  EXPECT_EQ(AnsiCompareStr("abc", "ABC"), -1);
  EXPECT_EQ(AnsiCompareText("abc", "ABC"), 0);
  EXPECT_EQ(AnsiCompareText("\xE9t\xE9", "\xC9T\xC9"), 0);  // été / ÉTÉ
  EXPECT_TRUE(
      AnsiSameText("Stra\xDF"
                   "e",
                   "STRA\xDF"
                   "E"));
  EXPECT_FALSE(AnsiSameStr("a", "A"));
  EXPECT_EQ(AnsiCompareText("apple", "Banana"), -1);
  EXPECT_EQ(AnsiCompareText("\xC6on", "aeon"), 1);  // Æon sorts with aeon, after it
  EXPECT_EQ(AnsiCompareText("\xC6on", "af"), -1);
}

TEST(AnsiCompareText, KeepsAStrictOrderForDistinctStrings) {
  ExpectStrictOrder({"a", "a-", "ab", "a'b", "ab-"}, AnsiCompareText);
}

}  // namespace
}  // namespace vcl
