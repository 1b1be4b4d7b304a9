// DrawTextA: measuring, wrapping, prefixes, ellipses, alignment and clipping. Expected widths are
// computed through GetTextExtentPoint32A on the same font, never hard-coded.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "TextTestCanvas.h"

namespace win::testing {
namespace {

constexpr int kLine = 13;  // tmHeight of the 8-point default font

// Draws on one 200 x 100 canvas with the 8-point font selected. The canvas keeps its pixels for
// the whole test, so a test that draws several times has to clear it before it looks at the next
// result.
class DrawTextTest : public ::testing::Test {
 protected:
  DrawTextTest() { canvas.UseFont("MS Sans Serif", -11); }

  int W(const char* text) const { return canvas.Extent(text).cx; }

  // The rectangle DT_CALCRECT answers for a rectangle of `width` at (10, 20).
  RECT Calc(const char* text, UINT format, int width = 0, int* height = nullptr) {
    // The rectangle starts with no height, so the bottom a test reads back comes from the measured
    // lines.
    RECT r{10, 20, 10 + width, 20};
    const int h = DrawTextA(canvas.dc, text, -1, &r, format | DT_CALCRECT);
    if (height) *height = h;
    // This counts the whole canvas, not just this call's output: a test that has already drawn
    // must clear the canvas before it calls Calc.
    EXPECT_EQ(canvas.Count(kInk), 0) << "DT_CALCRECT draws nothing";
    return r;
  }

  TextCanvas canvas{200, 100};
};

// The width of 5 is too small for these texts, which shows that without wrapping the right edge
// moves out to the text. A single & takes no room, && takes the room of one, and a & at the end
// vanishes. Without DT_EXPANDTABS a tab measures as GetTextExtentPoint32A measures it.
TEST_F(DrawTextTest, CalcRectOfOneLineMatchesTheExtentAfterPrefixes) {
  struct Case {
    const char* text;
    UINT format;
    const char* measured;
  };
  const Case cases[] = {
      {"Hello world", DT_SINGLELINE, "Hello world"},
      {"Hello world", 0, "Hello world"},
      {"&File", DT_SINGLELINE, "File"},
      {"Fish && Chips", DT_SINGLELINE, "Fish & Chips"},
      {"&File", DT_SINGLELINE | DT_NOPREFIX, "&File"},
      {"&File", DT_SINGLELINE | DT_HIDEPREFIX, "File"},
      {"Trailing&", DT_SINGLELINE, "Trailing"},
      {"a\tb", DT_SINGLELINE, "a\tb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    int height = 0;
    const RECT r = Calc(c.text, c.format, 5, &height);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 20);
    EXPECT_EQ(r.right, 10 + W(c.measured));
    EXPECT_EQ(r.bottom, 20 + kLine);
    EXPECT_EQ(height, kLine);
  }
}

TEST_F(DrawTextTest, InternalMeasuresWithTheSystemFont) {
  // The system font is 16 high, against 13 for the font selected in the canvas.
  EXPECT_EQ(Calc("x", DT_SINGLELINE | DT_INTERNAL).bottom, 20 + 16);
}

TEST_F(DrawTextTest, EmptyTextMeasuresNothing) {
  // Starting at -1 proves that the call really answers 0 and does not just leave the variable
  // alone.
  int height = -1;
  for (UINT format : {0u, UINT(DT_SINGLELINE), UINT(DT_WORDBREAK)}) {
    const RECT r = Calc("", format, 50, &height);
    EXPECT_EQ(height, 0);
    // The right edge falls back from 60 to the left edge at 10: the given width is replaced, not
    // kept as a minimum.
    EXPECT_TRUE(r == (RECT{10, 20, 10, 20}));
  }
  // A lone blank is one line, as labels rely on to keep the height of an empty caption.
  EXPECT_EQ(Calc(" ", DT_WORDBREAK, 50).bottom, 20 + kLine);
}

// CR LF counts as one break, so the first text has three breaks and four lines. A break at the
// very end opens no further line, which is why "a\n" and "\n" are one line each, while the empty
// line in the middle of "a\n\nb" does count.
TEST_F(DrawTextTest, LineBreaksAreCrLfAndCrLfUnlessSingleLine) {
  struct Case {
    const char* text;
    UINT format;
    int lines;
  };
  const Case cases[] = {
      {"a\r\nb\nc\rd", 0, 4},       {"a\n", 0, 1}, {"a\n\nb", 0, 3}, {"\n", 0, 1},
      {"a\r\nb", DT_SINGLELINE, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Calc(c.text, c.format, 100).bottom, 20 + c.lines * kLine);
  }
  // The widest line sets the right edge, wherever it stands in the text.
  EXPECT_EQ(Calc("ab\ncdef\ne", 0, 1).right, 10 + W("cdef"));
}

// The widths are taken from the font, so each case sits exactly on a boundary: at W("one two") the
// first two words share a line, and one pixel less sends every word to its own. The expected right
// edge is that of the widest line, not of the rectangle that was passed in.
TEST_F(DrawTextTest, WordBreakWrapsAtBlanksInsideTheWidth) {
  const char* text = "one two three";
  struct Case {
    int width;
    int lines;
    int right;  // relative to left
  };
  const Case cases[] = {
      {W("one two three"), 1, W("one two three")},
      {W("one two"), 2, std::max(W("one two"), W("three"))},
      {W("one two") - 1, 3, std::max({W("one"), W("two"), W("three")})},
      // Blanks at the break are dropped, so they never push a word to the next line.
      {W("one"), 3, std::max({W("one"), W("two"), W("three")})},
      // No room at all: one word per line.
      {0, 3, std::max({W("one"), W("two"), W("three")})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    const RECT r = Calc(text, DT_WORDBREAK, c.width);
    EXPECT_EQ(r.bottom, 20 + c.lines * kLine);
    EXPECT_EQ(r.right, 10 + c.right);
  }
  // Without DT_WORDBREAK nothing wraps; with DT_SINGLELINE word break is ignored.
  EXPECT_EQ(Calc(text, 0, 1).bottom, 20 + kLine);
  EXPECT_EQ(Calc(text, DT_SINGLELINE | DT_WORDBREAK, 1).bottom, 20 + kLine);
  // Paragraph breaks and wrapping combine.
  EXPECT_EQ(Calc("one two\nthree", DT_WORDBREAK, W("one")).bottom, 20 + 3 * kLine);
}

TEST_F(DrawTextTest, LongWordsStayWholeUnlessEditControl) {
  const char* text = "a extraordinarily b";
  const int narrow = W("extra");
  // The middle word is wider than the rectangle but stays whole on its own line, and the measured
  // right edge grows past the requested width to hold it.
  RECT r = Calc(text, DT_WORDBREAK, narrow);
  EXPECT_EQ(r.bottom, 20 + 3 * kLine);
  EXPECT_EQ(r.right, 10 + W("extraordinarily"));

  r = Calc(text, DT_WORDBREAK | DT_EDITCONTROL, narrow);
  EXPECT_LE(r.right, 10 + narrow);
  // With DT_EDITCONTROL the long word is split between characters, which keeps the width but needs
  // more than the three lines above.
  EXPECT_GT(r.bottom, 20 + 3 * kLine);
  // Every line holds at least one character, however narrow the rectangle.
  r = Calc("abc", DT_WORDBREAK | DT_EDITCONTROL, 1);
  // One pixel holds no character, so each of the three gets a line; a line that took none would
  // never get to the end of the text.
  EXPECT_EQ(r.bottom, 20 + 3 * kLine);
}

TEST_F(DrawTextTest, EndEllipsisKeepsTheLongestFittingPrefix) {
  const std::string caption = "A caption too long for its category";
  const int width = W("A caption too");
  std::string shown = caption;
  RECT r{0, 0, width, 20};
  // With DT_MODIFYSTRING the string receives the text as drawn and changes its length, so the
  // checks below read the cut from it.
  DrawTextA(canvas.dc, shown, &r, DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING);
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown.substr(shown.size() - 3), "...");
  const std::string kept = shown.substr(0, shown.size() - 3);
  EXPECT_EQ(caption.compare(0, kept.size(), kept), 0);
  EXPECT_LE(W(shown.c_str()), width);
  // One more character before the dots would no longer fit. Together with the check above, this
  // makes the kept part the longest possible one.
  EXPECT_GT(W((caption.substr(0, kept.size() + 1) + "...").c_str()), width);
  EXPECT_GT(canvas.Count(kInk), 0);

  std::string byWord = caption;
  r = RECT{0, 0, width, 20};
  DrawTextA(canvas.dc, byWord, &r, DT_SINGLELINE | DT_WORD_ELLIPSIS | DT_MODIFYSTRING);
  // On a single line DT_WORD_ELLIPSIS cuts at the same character as DT_END_ELLIPSIS and does not
  // go back to a blank.
  EXPECT_EQ(byWord, shown);

  // Text that fits is left alone; without DT_MODIFYSTRING the string is never written.
  std::string fits = "short";
  r = RECT{0, 0, 100, 20};
  DrawTextA(canvas.dc, fits, &r, DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING);
  EXPECT_EQ(fits, "short");
  std::string untouched = caption;
  r = RECT{0, 0, width, 20};
  DrawTextA(canvas.dc, untouched, &r, DT_SINGLELINE | DT_END_ELLIPSIS);
  EXPECT_EQ(untouched, caption);

  // Measuring an ellipsised text never widens the rectangle.
  canvas.Clear();
  // The answer is the width of the shortened text, which may be less than the width offered. The
  // canvas was cleared first because Calc expects it to be free of ink.
  EXPECT_EQ(Calc(caption.c_str(), DT_SINGLELINE | DT_END_ELLIPSIS, width).right,
            10 + W(shown.c_str()));
  // A rectangle narrower than "..." keeps nothing but the dots.
  std::string tiny = caption;
  r = RECT{0, 0, 2, 20};
  DrawTextA(canvas.dc, tiny, &r, DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING);
  EXPECT_EQ(tiny, "...");
}

TEST_F(DrawTextTest, EllipsisWithPrefixesAndWordBreak) {
  // The modified string keeps the source's prefixes before the cut.
  std::string text = "&Open the file now";
  // The width is that of the text without its &, since the prefix takes no room on the line
  // although it stays in the string.
  RECT r{0, 0, W("Open the"), 20};
  DrawTextA(canvas.dc, text, &r, DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING);
  EXPECT_EQ(text.substr(0, 5), "&Open");
  EXPECT_EQ(text.substr(text.size() - 3), "...");

  // Wrapped lines: only a word wider than the rectangle is cut.
  std::string legend = "tiny enormousword";
  r = RECT{0, 0, W("enormo"), 0};
  // DT_CALCRECT draws nothing, yet the string is still rewritten. "tiny" fits its line and
  // survives with the blank behind it; the second word is wider than W("enormo") and loses its
  // end.
  DrawTextA(canvas.dc, legend, &r, DT_WORDBREAK | DT_CALCRECT | DT_END_ELLIPSIS | DT_MODIFYSTRING);
  EXPECT_EQ(r.bottom, 2 * kLine);
  EXPECT_LE(r.right, W("enormo"));
  EXPECT_EQ(legend.substr(0, 5), "tiny ");
  EXPECT_EQ(legend.substr(legend.size() - 3), "...");
}

TEST_F(DrawTextTest, PathEllipsisKeepsTheLastElement) {
  std::string path = "C:\\Program Files\\Some Vendor\\file.txt";
  // The width is made for "C:\Pro...\file.txt": the dots replace the middle of the path, and the
  // last element keeps its backslash.
  const int width = W("C:\\Pro...\\file.txt");
  RECT r{0, 0, width, 20};
  DrawTextA(canvas.dc, path, &r, DT_SINGLELINE | DT_PATH_ELLIPSIS | DT_MODIFYSTRING);
  EXPECT_EQ(path.substr(path.size() - 12), "...\\file.txt");
  EXPECT_EQ(path.substr(0, 6), "C:\\Pro");
  EXPECT_LE(W(path.c_str()), width);
  // Without a separator the end is cut.
  std::string word = "abcdefghijklmnop";
  r = RECT{0, 0, W("abcdef..."), 20};
  DrawTextA(canvas.dc, word, &r, DT_SINGLELINE | DT_PATH_ELLIPSIS | DT_MODIFYSTRING);
  // The rectangle is exactly as wide as six letters and the dots, so an exact fit counts as
  // fitting.
  EXPECT_EQ(word, "abcdef...");
}

TEST_F(DrawTextTest, TabsExpandToStopsOfAverageCharacterWidths) {
  TEXTMETRICA tm;
  GetTextMetricsA(canvas.dc, &tm);
  const int stop = 8 * tm.tmAveCharWidth;
  // The tab moves on to the next stop instead of adding a fixed width: "a" lies inside the first
  // stop, so "b" starts at that stop whatever the width of "a".
  EXPECT_EQ(Calc("a\tb", DT_SINGLELINE | DT_EXPANDTABS).right, 10 + stop + W("b"));
  EXPECT_EQ(Calc("\t\tb", DT_SINGLELINE | DT_EXPANDTABS).right, 10 + 2 * stop + W("b"));
  // DT_TABSTOP takes the tab size from bits 8-15, so those bits are no flags then.
  RECT r{10, 20, 190, 60};
  DrawTextA(canvas.dc, "a\tb", -1, &r, DT_SINGLELINE | DT_EXPANDTABS | DT_TABSTOP | (2u << 8));
  // "b" is the last glyph, so its right edge shows where the tab ended. The same letter drawn
  // alone two average widths from the left must end at the same pixel.
  const int tabbedRight = canvas.Ink().right;
  canvas.Clear();
  r = RECT{10 + 2 * tm.tmAveCharWidth, 20, 190, 60};
  DrawTextA(canvas.dc, "b", -1, &r, DT_SINGLELINE);
  EXPECT_EQ(tabbedRight, canvas.Ink().right);
  canvas.Clear();

  DRAWTEXTPARAMS params;
  // The tab length counts average character widths, while the margins are added to the result as
  // plain pixels, one on each side.
  params.iTabLength = 3;
  params.iLeftMargin = 4;
  params.iRightMargin = 6;
  r = RECT{10, 20, 10, 20};
  DrawTextExA(canvas.dc, "a\tb", -1, &r, DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS, &params);
  EXPECT_EQ(r.right, 10 + 4 + 3 * tm.tmAveCharWidth + W("b") + 6);
  // The tab counts as a character of the drawn length.
  EXPECT_EQ(params.uiLengthDrawn, 3u);
  // Expanded tabs draw no glyph.
  r = RECT{0, 0, 200, 20};
  DrawTextA(canvas.dc, "\t", -1, &r, DT_EXPANDTABS);
  EXPECT_EQ(canvas.Count(kInk), 0);
}

TEST_F(DrawTextTest, HorizontalAlignmentOfEachLine) {
  const RECT box{20, 10, 180, 90};
  RECT r = box;
  DrawTextA(canvas.dc, "Mid", -1, &r, DT_SINGLELINE);
  // Glyphs need not start at the very edge of their cell, so the other alignments are compared
  // with this position and not with the rectangle.
  const RECT atLeft = canvas.Ink();
  const int free = (box.right - box.left) - W("Mid");
  struct Case {
    UINT format;
    int shift;
  };
  for (const Case& c : {Case{DT_CENTER, free / 2}, Case{DT_RIGHT, free}}) {
    canvas.Clear();
    r = box;
    DrawTextA(canvas.dc, "Mid", -1, &r, DT_SINGLELINE | c.format);
    EXPECT_EQ(canvas.Ink().left, atLeft.left + c.shift) << c.format;
    EXPECT_EQ(canvas.Ink().top, atLeft.top);
  }
  // Lines of a wrapped text are aligned one by one.
  canvas.Clear();
  r = box;
  DrawTextA(canvas.dc, "Mid\nMid", -1, &r, DT_RIGHT);
  const RECT both = canvas.Ink();
  EXPECT_EQ(both.left, atLeft.left + free);
  // If the two lines started at different places, their common ink would be wider than that of one
  // word.
  EXPECT_EQ(both.right - both.left, atLeft.right - atLeft.left);
}

TEST_F(DrawTextTest, VerticalCentringAndBottomWithTheirReturnValues) {
  const RECT box{0, 10, 100, 40};  // 30 high
  RECT r = box;
  EXPECT_EQ(DrawTextA(canvas.dc, "Vx", -1, &r, DT_SINGLELINE), kLine);
  const RECT atTop = canvas.Ink();
  struct Case {
    UINT format;
    int offset;
  };
  for (const Case& c : {Case{DT_VCENTER, (30 - kLine) / 2}, Case{DT_BOTTOM, 30 - kLine}}) {
    canvas.Clear();
    r = box;
    // The return value runs from the top of the rectangle to the bottom of the text, so it
    // includes the offset: centred 8 + 13 = 21, at the bottom 17 + 13 = 30.
    EXPECT_EQ(DrawTextA(canvas.dc, "Vx", -1, &r, DT_SINGLELINE | c.format), c.offset + kLine);
    EXPECT_EQ(canvas.Ink().top, atTop.top + c.offset);
  }
  // A rectangle lower than a line centres with the offset rounded toward zero.
  canvas.Clear();
  r = RECT{0, 10, 100, 18};
  // (8 - 13) / 2 is -2, so the call answers 11; rounding down would give -3 and 10.
  EXPECT_EQ(DrawTextA(canvas.dc, "Vx", -1, &r, DT_SINGLELINE | DT_VCENTER),
            (8 - kLine) / 2 + kLine);
  // Without DT_SINGLELINE they do nothing.
  canvas.Clear();
  r = box;
  EXPECT_EQ(DrawTextA(canvas.dc, "Vx", -1, &r, DT_VCENTER), kLine);
  EXPECT_EQ(canvas.Ink().top, atTop.top);
}

TEST_F(DrawTextTest, ClipsToTheRectangleUnlessNoClip) {
  // 20 wide and 6 high, less than one line, so the text would run over both the right and the
  // bottom edge.
  const RECT box{10, 10, 30, 16};
  RECT r = box;
  DrawTextA(canvas.dc, "Clipped text", -1, &r, DT_SINGLELINE);
  const RECT clipped = canvas.Ink();
  EXPECT_GE(clipped.left, box.left);
  EXPECT_LE(clipped.right, box.right);
  EXPECT_LE(clipped.bottom, box.bottom);
  canvas.Clear();
  r = box;
  DrawTextA(canvas.dc, "Clipped text", -1, &r, DT_SINGLELINE | DT_NOCLIP);
  EXPECT_GT(canvas.Ink().right, box.right);
  EXPECT_GT(canvas.Ink().bottom, box.bottom);
}

TEST_F(DrawTextTest, AcceleratorUnderlinesTheNextCharacter) {
  // Underline row: top + ascent (10) + one row below the baseline.
  const int row = 20 + 10 + 1;
  // Counts the ink in one pixel row under the baseline. The letters used here have no descenders,
  // so what is found there is underline and the count is its length.
  auto underlined = [&](const char* text, UINT format) {
    canvas.Clear();
    RECT r{10, 20, 190, 60};
    DrawTextA(canvas.dc, text, -1, &r, format);
    return canvas.Count(kInk, RECT{0, row, 200, row + 1});
  };
  EXPECT_EQ(underlined("a&bc", DT_SINGLELINE), W("b"));
  // Reads the canvas as the previous call left it: the whole underline lies in the cell of "b".
  EXPECT_EQ(canvas.Count(kInk, RECT{10 + W("a"), row, 10 + W("ab"), row + 1}), W("b"));
  EXPECT_EQ(underlined("a&bc", DT_SINGLELINE | DT_NOPREFIX), 0);
  EXPECT_EQ(underlined("a&bc", DT_SINGLELINE | DT_HIDEPREFIX), 0);
  EXPECT_EQ(underlined("a&&bc", DT_SINGLELINE), 0);
  // Each marked character gets its own underline, and the two lengths add up.
  EXPECT_EQ(underlined("&a&b", DT_SINGLELINE), W("ab"));
  // DT_PREFIXONLY draws the underline and nothing else.
  EXPECT_EQ(underlined("a&bc", DT_SINGLELINE | DT_PREFIXONLY), W("b"));
  EXPECT_EQ(canvas.Count(kInk), W("b"));
}

TEST_F(DrawTextTest, OpaqueBackgroundFillsEachLineCell) {
  SetBkMode(canvas.dc, OPAQUE);
  SetBkColor(canvas.dc, kPaper);
  RECT r{10, 10, 190, 90};
  DrawTextA(canvas.dc, "ab\nlonger", -1, &r, 0);
  // The paper colour counts as ink here, so the bounds show the filled cells and not just the
  // glyphs.
  EXPECT_TRUE(canvas.Ink() == (RECT{10, 10, 10 + W("longer"), 10 + 2 * kLine}));
  // To the right of "ab" the canvas stays white: a line is filled as far as its own text, not as
  // far as the longest line.
  EXPECT_EQ(canvas.Count(kWhite, RECT{10 + W("ab"), 10, 10 + W("longer"), 10 + kLine}),
            (W("longer") - W("ab")) * kLine);
}

TEST_F(DrawTextTest, EditControlHidesAPartlyVisibleLastLine) {
  // Room for one line of 13 and 5 rows of the second. With DT_EDITCONTROL the second line is left
  // out; without it, those 5 rows are drawn.
  RECT r{10, 10, 190, 10 + kLine + 5};
  DrawTextA(canvas.dc, "first\nsecond", -1, &r, DT_EDITCONTROL);
  EXPECT_LE(canvas.Ink().bottom, 10 + kLine);
  canvas.Clear();
  DrawTextA(canvas.dc, "first\nsecond", -1, &r, 0);
  EXPECT_GT(canvas.Ink().bottom, 10 + kLine);
}

TEST_F(DrawTextTest, CountLimitsTheTextAndBadArgumentsDrawNothing) {
  EXPECT_EQ(Calc("abc", DT_SINGLELINE).right, 10 + W("abc"));
  RECT r{10, 20, 10, 20};
  // Three of the six characters are measured, so an explicit count wins over the terminator.
  DrawTextA(canvas.dc, "abcdef", 3, &r, DT_CALCRECT | DT_SINGLELINE);
  EXPECT_EQ(r.right, 10 + W("abc"));
  EXPECT_EQ(DrawTextA(nullptr, "abc", -1, &r, 0), 0);
  EXPECT_EQ(DrawTextA(canvas.dc, "abc", -1, nullptr, 0), 0);
  std::string keep = "abc";
  EXPECT_EQ(DrawTextA(nullptr, keep, &r, DT_MODIFYSTRING | DT_END_ELLIPSIS), 0);
  // A call that fails for want of a DC leaves the string alone even with DT_MODIFYSTRING.
  EXPECT_EQ(keep, "abc");
}

}  // namespace
}  // namespace win::testing
