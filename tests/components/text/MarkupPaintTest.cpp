// What the markup label draws: colours per piece, the shadow, the disabled look, and the
// smoothing modes.

#include "components/text/MarkupLabelFixture.h"

namespace zutest {
namespace {

constexpr TColor kPaper = 0x00E0D0C0;

bool IsInk(TColor c) { return c != kPaper; }

// True when a colour lies strictly between paper and black in some channel.
bool IsBlend(TColor c) { return c != kPaper && c != clBlack; }

TEST_F(MarkupLabelTest, PiecesTakeTheirLinkFontAndTextColours) {
  TTestLabel* label = PlaceInk("plain <a href=\"x\">link</a> <font color=\"clRed\">red</font>");
  const LabelShot shot = Shot(label);
  EXPECT_TRUE(shot.Has(clBlack));
  EXPECT_TRUE(shot.Has(clRed));
  const TRect link = label->GetLinkList().GetItem(0)->GetItem(0)->Rect;
  const TRect navy = shot.BoxOf(clNavy);
  EXPECT_GE(navy.left, link.left);
  EXPECT_LE(navy.right, link.right + Measure("\xA0").cx);
  // The static underline runs along the bottom of the link's glyphs.
  Integer underline = 0;
  for (Integer x = link.left; x < link.right; ++x)
    underline += shot.At(x, navy.bottom - 1) == clNavy;
  EXPECT_GE(underline, RectWidth(link) - 2);
}

// A colour ends at its closing tag, also inside a word: only the text between the tags is red,
// and what follows has the font's colour.
TEST_F(MarkupLabelTest, AColourEndsAtItsClosingTagInsideAWord) {
  struct Case {
    const char* caption;
    const char* before;   // the text before the red one
    const char* through;  // the text up to the red one's end
  } cases[] = {{"H<font color=\"clRed\">e</font>llo", "H", "He"},
               {"<font color=\"clRed\">ab</font>cd", "", "ab"},
               {"<font color=\"clRed\">Error</font>:", "", "Error"}};
  for (const Case& c : cases) {
    TTestLabel* label = PlaceInk(c.caption);
    const LabelShot shot = Shot(label);
    const TRect red = shot.BoxOf(clRed);
    const Integer left = Measure(c.before).cx, right = Measure(c.through).cx;
    EXPECT_GE(red.left, left - 1) << c.caption;
    EXPECT_LE(red.right, right + 1) << c.caption;
    const TRect black = shot.BoxOf(clBlack);
    EXPECT_GE(black.right, right + 2) << c.caption << ": the text after the run is black";
    label->Free();
  }
}

// The underline of underlined text and of links covers each line's words and ends with them: at
// the end of a wrapped line (whose dropped blank is not drawn) and under a short last word.
TEST_F(MarkupLabelTest, UnderlinesEndWithTheWordsOfEachLine) {
  struct Case {
    const char* caption;
    const char* widest;  // the text that just fits the label's width
    TColor ink;
    std::vector<const char*> lines;
  } cases[] = {
      {"<u>aaa bbb</u>", "aaa", clBlack, {"aaa", "bbb"}},
      {"<a href=\"x\">aaa bbb</a>", "aaa", clNavy, {"aaa", "bbb"}},
      {"<u>aaaa i</u>", "aaaa", clBlack, {"aaaa", "i"}},
      {"<u>aa bb</u>", "aa bb", clBlack, {"aa bb"}},
  };
  const Integer line = LineHeight();
  for (const Case& c : cases) {
    TTestLabel* label = PlaceInk(c.caption, Measure(c.widest).cx + 2, 60);
    label->SetWordWrap(true);
    const LabelShot shot = Shot(label);
    for (std::size_t k = 0; k < c.lines.size(); ++k) {
      // The underline is the row of the line with the longest run of ink.
      Integer best = 0, left = 0, right = 0;
      for (Integer y = Integer(k) * line; y < Integer(k + 1) * line; ++y) {
        Integer run = 0;
        for (Integer x = 0; x < shot.Width; ++x) {
          run = shot.At(x, y) == c.ink ? run + 1 : 0;
          if (run > best) {
            best = run;
            right = x + 1;
            left = right - run;
          }
        }
      }
      const Integer width = Measure(c.lines[k]).cx;
      EXPECT_LE(left, 1) << c.caption << ", line " << k;
      EXPECT_GE(right, width - 1) << c.caption << ", line " << k;
      EXPECT_LE(right, width + 1) << c.caption << ", line " << k;
    }
    label->Free();
  }
}

TEST_F(MarkupLabelTest, ShadowLiesAtItsOffsetAndTheTextMovesToKeepItInside) {
  TTestLabel* plain = PlaceInk("Shadow");
  const TRect text = Shot(plain).BoxOf(clBlack);
  plain->SetShadow(true);
  const LabelShot shot = Shot(plain);
  const TRect shifted = shot.BoxOf(clBlack);
  const TRect shadow = shot.BoxOf(clSilver);
  EXPECT_EQ(shifted.left, text.left + 1);
  EXPECT_EQ(shifted.top, text.top);
  EXPECT_EQ(shadow.left, shifted.left - 1);
  EXPECT_EQ(shadow.bottom, shifted.bottom + 1);

  plain->SetShadowAngle(0);
  const LabelShot right = Shot(plain);
  EXPECT_EQ(right.BoxOf(clBlack).left, text.left);
  EXPECT_EQ(right.BoxOf(clSilver).right, right.BoxOf(clBlack).right + 2);
}

TEST_F(MarkupLabelTest, DisabledLabelIsEmbossedWithoutLinkColours) {
  TTestLabel* label = PlaceInk("off <a href=\"x\">link</a>");
  label->SetColor(kPaper);
  label->SetEnabled(false);
  const LabelShot shot = Shot(label);
  const TColor highlight = ColorToRGB(clBtnHighlight);
  const TColor shadow = ColorToRGB(clBtnShadow);
  const TRect light = shot.BoxOf(highlight);
  const TRect dark = shot.BoxOf(shadow);
  EXPECT_EQ(light.right, dark.right + 1);
  EXPECT_EQ(light.bottom, dark.bottom + 1);
  EXPECT_FALSE(shot.Has(clNavy));
  EXPECT_FALSE(shot.Has(clBlack));

  label->SetQuality(zu::smMMXSmoothing2x);
  const LabelShot smooth = Shot(label);
  EXPECT_TRUE(smooth.Has(shadow));
  EXPECT_FALSE(smooth.Has(clNavy));
}

TEST_F(MarkupLabelTest, SupersampledLabelDiffersFromTheDirectOneOnlyByAntialiasing) {
  TTestLabel* label = PlaceInk("<b>Smooth</b> text", 200, 40);
  label->SetColor(kPaper);
  label->SetDrawOffset(26);
  const LabelShot direct = Shot(label);
  const TRect ink = direct.Box(IsInk);
  EXPECT_GE(ink.left, 26);
  EXPECT_EQ(direct.Box(IsBlend), (TRect{200, 40, 0, 0}));
  for (zu::TZuSmoothingMode mode :
       {zu::smMMXSmoothing2x, zu::smMMXSmoothing4x, zu::smGDISmoothing}) {
    label->SetQuality(mode);
    const LabelShot smooth = Shot(label);
    const TRect smoothInk = smooth.Box(IsInk);
    EXPECT_NE(smooth.Box(IsBlend), (TRect{200, 40, 0, 0})) << mode;
    EXPECT_NEAR(smoothInk.left, ink.left, 2) << mode;
    EXPECT_NEAR(smoothInk.top, ink.top, 2) << mode;
    EXPECT_NEAR(smoothInk.right, ink.right, 4) << mode;
    EXPECT_NEAR(smoothInk.bottom, ink.bottom, 2) << mode;
  }
}

TEST_F(MarkupLabelTest, SupersamplingCoversLabelsWiderThanOneTile) {
  // At 4x a tile covers 64 label pixels a side; every tile column the line crosses gets ink.
  TTestLabel* label =
      PlaceInk("left end<br>and a long line that runs on to the right end", 330, 40);
  label->SetColor(kPaper);
  label->SetQuality(zu::smMMXSmoothing4x);
  const LabelShot shot = Shot(label);
  const TRect ink = shot.Box(IsInk);
  ASSERT_GT(ink.right, 3 * 64);
  for (Integer column = 0; column * 64 < ink.right - 8; ++column) {
    bool inked = false;
    for (Integer y = 0; y < shot.Height; ++y)
      for (Integer x = column * 64; x < std::min((column + 1) * 64, shot.Width); ++x)
        inked = inked || IsInk(shot.At(x, y));
    EXPECT_TRUE(inked) << column;
  }
  EXPECT_GE(ink.bottom, 2 * LineHeight() - 4);
}

}  // namespace
}  // namespace zutest
