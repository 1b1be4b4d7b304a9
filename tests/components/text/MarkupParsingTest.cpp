// The markup language as pure functions: caption preparation, inner text, tag recognition and
// attribute extraction.

#include <gtest/gtest.h>

#include "src/text/ZuLabelMarkup.h"

namespace {

using namespace zu;

struct TextCase {
  const char* Input;
  const char* Expected;
};

// A break marks the character after it, so two adjacent breaks would fall on the same one; the
// \x01 between them gives the first its own. Line ends are removed before pairs are looked for, so
// "<br>\r\n<br>" is filled too, while a blank between breaks already is a character.
TEST(MarkupCaption, PreparationRemovesLineEndsFillsBreakPairsAndTurnsTabsIntoBlanks) {
  const TextCase cases[] = {
      {"a\r\nb\nc\rd", "abcd"},
      {"a<br><br>b", "a<br>\x01<br>b"},
      {"a<BR><Br>b", "a<br>\x01<br>b"},
      {"<br><br><br>", "<br>\x01<br>\x01<br>"},
      {"<br>\r\n<br>", "<br>\x01<br>"},
      {"<br> <br>", "<br> <br>"},
      {"<br/><br/>", "<br/><br/>"},
      {"a\tb", "a b"},
      {"", ""},
  };
  for (const TextCase& c : cases) EXPECT_EQ(PrepareMarkupCaption(c.Input), c.Expected) << c.Input;
}

// A tag runs from its < to the first >, whatever lies between: "<<b>x" leaves "x", and a comment
// ends at the > inside it. A > outside a tag is plain text.
TEST(MarkupCaption, InnerTextDropsTagsAndHidesAnUnterminatedTail) {
  const TextCase cases[] = {
      {"<b>bold</b> and <i>it</i>", "bold and it"},
      {"abc <def", "abc "},
      {"a<", "a"},
      {"1 > 0", "1 > 0"},
      {"<<b>x", "x"},
      {"<!-- a > b -->", " b -->"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(MarkupInnerText(c.Input), c.Expected) << c.Input;
}

TEST(MarkupTags, FirstLettersDecideWhatATagDoes) {
  struct Case {
    const char* Body;
    TZuHtmlTagSet Before;
    TZuHtmlTagSet After;
  };
  // Opening tags match by prefix, so "big" sets tagB and "abbr" sets tagA. "font" needs a blank
  // after it to open but not to close, and "/br" clears tagB just as "/b" does.
  const Case cases[] = {
      {"b", {}, {tagB}},
      {"big", {}, {tagB}},
      {"BR", {}, {tagBr}},
      {"brx", {}, {tagBr}},
      {"img src", {}, {tagI}},
      {"ul", {}, {tagU}},
      {"abbr", {}, {tagA}},
      {"font color=\"clRed\"", {}, {tagFont}},
      {"font ", {}, {tagFont}},
      {"font", {}, {}},
      {"/b", {tagB, tagI}, {tagI}},
      {"/br", {tagB}, {}},
      {"/font", {tagFont}, {}},
      {"/font x", {tagFont}, {}},
      {"/", {tagB}, {tagB}},
      {"/x", {tagB}, {tagB}},
      {"p", {tagU}, {tagU}},
      {"", {tagU}, {tagU}},
  };
  for (const Case& c : cases) {
    TZuHtmlTagSet set = c.Before;
    ApplyTagBody(c.Body, set);
    EXPECT_EQ(set.Bits(), c.After.Bits()) << c.Body;
  }
  // The extra parentheses keep the macro from splitting its arguments at the comma in the braces.
  // 0x42 is bits 1 and 6, which fixes the places of these two tags in the set.
  EXPECT_EQ((TZuHtmlTagSet{tagB, tagBr}.Bits()), 0x42u);
}

TEST(MarkupTags, TagMapFollowsFlagsWithoutNestingAndBreaksApplyToOneCharacter) {
  const std::string markup = "<b><b>x</b>y<br>zw<";
  const std::string inner = MarkupInnerText(markup);
  ASSERT_EQ(inner, "xyzw");
  TZuTagMap map;
  map.Parse(markup, inner);
  // Positions count from 1. One </b> ends bold although two were opened, so y is plain, and the
  // break marks z but not w. Positions 0, 5 and 6 lie outside the four characters and read as
  // empty.
  EXPECT_EQ(map.At(1).Bits(), TZuHtmlTagSet{tagB}.Bits());
  EXPECT_TRUE(map.At(2).Empty());
  EXPECT_EQ(map.At(3).Bits(), TZuHtmlTagSet{tagBr}.Bits());
  EXPECT_TRUE(map.At(4).Empty());
  EXPECT_TRUE(map.At(5).Empty());
  EXPECT_TRUE(map.At(6).Empty());
  EXPECT_TRUE(map.At(0).Empty());
}

TEST(MarkupAttributes, FontColourNeedsADoubleQuotedValueAfterEquals) {
  // The fallback equals none of the real colours below, so a rejected value shows. TColor keeps
  // red in its low byte, which is why "#FF0000" comes out as 0x0000FF.
  constexpr vcl::TColor fallback = 0x123456;
  struct Case {
    const char* Body;
    vcl::TColor Expected;
  };
  const Case cases[] = {
      {"font color=\"clRed\"", 0x0000FF},
      {"FONT  COLOR = \"#FF0000\"", 0x0000FF},
      {"font color==\"clBlue\"", 0xFF0000},
      {"font color=red", fallback},
      {"font color='#f00'", fallback},
      {"font color\"clRed\"", fallback},
      {"font colour=\"clRed\"", fallback},
      {"font color=\"clRed", fallback},
      {"font color=\"", fallback},
      {"font size=\"5\"", fallback},
      {"font", fallback},
  };
  for (const Case& c : cases) EXPECT_EQ(ExtractFontColor(c.Body, fallback), c.Expected) << c.Body;
}

// An attribute in front of href hides it, while "ahref" is accepted without a blank. Names match
// in either case, but the value keeps its own.
TEST(MarkupAttributes, HrefIsTheDoubleQuotedValueRightAfterA) {
  const TextCase cases[] = {
      {"a href=\"http://x\"", "http://x"},
      {"A HREF = \"X\"", "X"},
      {"ahref=\"x\"", "x"},
      {"a href='x'", ""},
      {"a href=x", ""},
      {"a href \"x\"", ""},
      {"a title=\"t\" href=\"x\"", ""},
      {"a href=\"x", ""},
      {"a", ""},
      {"b href=\"x\"", ""},
  };
  for (const TextCase& c : cases) EXPECT_EQ(ExtractLinkHref(c.Input), c.Expected) << c.Input;
}

}  // namespace
