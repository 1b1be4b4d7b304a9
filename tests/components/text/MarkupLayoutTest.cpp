// The measuring pass of the markup label: lines, words and wrapping, colour entries, links,
// ltLink, shadow bounds and the Default broadcast.

#include <algorithm>
#include <string>

#include "components/text/MarkupLabelFixture.h"

namespace zutest {
namespace {

TEST_F(MarkupLabelTest, BreakRulesGiveOneLinePerBreakAndAnEmptyLineForTwo) {
  const Integer line = LineHeight();
  struct Case {
    const char* Caption;
    Integer Lines;
  };
  const Case cases[] = {
      {"a<br>b", 2},
      {"a<BR>b", 2},
      {"a<br><br>b", 3},
      {"a<br/><br/>b", 2},
      {"<br>a", 1},
      {"a<br>", 1},
      // The tag after the last character must not cost the last line.
      {"a<br>b</b>", 2},
      {"<b>x</b>", 1},
      {"one\r\ntwo", 1},
  };
  for (const Case& c : cases) {
    TTestLabel* label = Place(c.Caption);
    EXPECT_EQ(label->GetHeight(), c.Lines * line) << c.Caption;
    label->Free();
  }
}

TEST_F(MarkupLabelTest, AutoSizeMeasuresStyledPiecesAndNeverShrinksForAnEmptyText) {
  TTestLabel* label = Place("ab <b>cd</b> <i>e</i>");
  const Integer expected = Measure("ab ").cx + Measure("cd", {fsBold}).cx + Measure(" ").cx +
                           Measure("e", {fsItalic}).cx;
  EXPECT_EQ(label->GetWidth(), expected);
  EXPECT_EQ(label->GetTextBounds(), (TRect{0, 0, expected, LineHeight()}));
  label->SetCaption("<b></b>");
  EXPECT_EQ(label->GetWidth(), expected);
  EXPECT_EQ(label->GetLinkList().GetCount(), 0);
}

TEST_F(MarkupLabelTest, WordWrapKeepsAnOverlongWordAndDropsTheBlankThatWouldNotFit) {
  const Integer word = Measure("abcdefgh").cx;
  TTestLabel* label = PlaceInk("abcdefgh ij", word / 2, 60);
  label->SetWordWrap(true);
  label->SetAutoSize(true);
  EXPECT_EQ(label->GetTextBounds().bottom, 2 * LineHeight());
  EXPECT_EQ(label->GetTextBounds().right, std::max(word + Measure(" ").cx, Measure("ij").cx));

  // The blank after b would reach past the width, b itself fits: the blank is dropped and b
  // stays on the first line ("b " wrapping would give the lines "a " and "b c").
  TTestLabel* exact = PlaceInk("a b c", Measure("a b").cx, 60);
  exact->SetWordWrap(true);
  exact->SetAutoSize(true);
  EXPECT_EQ(exact->GetTextBounds().bottom, 2 * LineHeight());
  EXPECT_EQ(exact->GetTextBounds().right, Measure("a b").cx);
}

// The inner text follows the caption at once, on a shown label as on a hidden one or one
// without a parent, before any paint.
TEST_F(MarkupLabelTest, InnerTextAnswersTheCurrentCaptionAtOnce) {
  TTestLabel* shown = Place("<b>old</b>");
  Shot(shown);
  auto* hidden = new TTestLabel(FForm);
  hidden->SetParent(FForm);
  hidden->SetVisible(false);
  auto* alone = new TTestLabel(FForm);
  for (TTestLabel* label : {shown, hidden, alone}) {
    // Without auto size nothing measures the new caption before the next paint.
    label->SetAutoSize(false);
    label->SetCaption("<i>new</i> text<br>here");
    EXPECT_EQ(label->GetInnerText(), "new texthere");
  }
}

// The colour each letter is drawn in: nested runs leave the outer one winning until it closes,
// any closing font tag (also with blanks) closes the latest run and clears the colour, and a
// font tag without a readable colour draws in the font's colour.
TEST_F(MarkupLabelTest, ColourRunsNestWithTheOuterWinningAndCloseOnAnyClosingFontTag) {
  struct Case {
    const char* caption;
    const char* letters;
    std::vector<TColor> colours;  // one per letter
  } cases[] = {
      {"<font color=\"clRed\">a<font color=\"clBlue\">b</font>c</font>d"
       "<font color=\"clGreen\">e</font  >f<font color=\"clYellow\">g</font>",
       "abcdefg",
       // b: the outer run still holds; c: the flag is cleared; e and g: the outer run never
       // closed, so it wins over the later ones.
       {clRed, clRed, clBlack, clBlack, clRed, clBlack, clRed}},
      {"<font color=\"clGreen\">e</font >f<font color=\"clYellow\">g</font>",
       "efg",
       {clGreen, clBlack, clYellow}},
      {"<font>a</font><font colr=\"clRed\">b</font>", "ab", {clBlack, clBlack}},
  };
  for (const Case& c : cases) {
    TTestLabel* label = PlaceInk(c.caption);
    const LabelShot shot = Shot(label);
    const std::string letters = c.letters;
    for (std::size_t i = 0; i < letters.size(); ++i) {
      // The inside of the letter's cell, clear of its neighbours' overhangs.
      const Integer left = Measure(letters.substr(0, i)).cx + 1;
      const Integer right = Measure(letters.substr(0, i + 1)).cx - 1;
      std::vector<TColor> drawn;
      for (Integer y = 0; y < shot.Height; ++y) {
        for (Integer x = left; x < right; ++x) {
          const TColor p = shot.At(x, y);
          if (p != clWhite && std::find(drawn.begin(), drawn.end(), p) == drawn.end())
            drawn.push_back(p);
        }
      }
      EXPECT_EQ(drawn, std::vector<TColor>{c.colours[i]}) << c.caption << ": letter " << letters[i];
    }
    label->Free();
  }
}

TEST_F(MarkupLabelTest, LinksKeepOneBoxPerLineAndJoinTheirTextsWithLineEndsAtBreaks) {
  TTestLabel* label = Place("x <a href=\"first\">one<br>two</a><a href=\"next\">more</a> y");
  const zu::TLinkList& links = label->GetLinkList();
  ASSERT_EQ(links.GetCount(), 1);
  const zu::TLink* link = links.GetItem(0);
  EXPECT_EQ(link->Href, "first");
  EXPECT_EQ(link->Start, 3);
  EXPECT_EQ(link->End, 13);
  EXPECT_EQ(link->GetText(), "one\r\ntwomore");
  ASSERT_EQ(link->GetItemCount(), 2);
  const Integer x0 = Measure("x ").cx;
  const Integer line = LineHeight();
  EXPECT_EQ(link->GetItem(0)->Rect, (TRect{x0, 0, x0 + Measure("one").cx, line}));
  EXPECT_EQ(link->GetItem(1)->Rect, (TRect{0, line, Measure("twomore").cx, 2 * line}));

  // Wrapped links also get one box per line, without line ends.
  TTestLabel* wrapped = PlaceInk("<a href=\"w\">alpha beta</a>", Measure("alpha").cx, 60);
  wrapped->SetWordWrap(true);
  Shot(wrapped);
  ASSERT_EQ(wrapped->GetLinkList().GetCount(), 1);
  const zu::TLink* w = wrapped->GetLinkList().GetItem(0);
  ASSERT_EQ(w->GetItemCount(), 2);
  EXPECT_EQ(w->GetText(), "alpha beta");
  EXPECT_EQ(w->GetItem(1)->Rect.top, line);
}

TEST_F(MarkupLabelTest, LinkModeWrapsTheCaptionInOneLinkNamedAfterTheClass) {
  TTestLabel* label = Place("<b>bold</b> text");
  label->SetLabelType(zu::ltLink);
  ASSERT_EQ(label->GetLinkList().GetCount(), 1);
  EXPECT_EQ(label->GetLinkList().GetItem(0)->Href, "TZuLabel");
  EXPECT_EQ(label->GetLinkList().GetItem(0)->GetText(), "bold text");
  EXPECT_FALSE(label->GetTagMap().At(1).Contains(zu::tagB));
  EXPECT_EQ(label->GetWidth(), Measure("bold text").cx);

  label->SetAllowLinkFormatting(true);
  EXPECT_TRUE(label->GetTagMap().At(1).Contains(zu::tagB));
  EXPECT_TRUE(label->GetTagMap().At(1).Contains(zu::tagA));
  EXPECT_EQ(label->GetWidth(), Measure("bold", {fsBold}).cx + Measure(" text").cx);
}

TEST_F(MarkupLabelTest, ShadowOffsetsFollowAngleAndDistanceAndWidenTheBounds) {
  struct Case {
    Integer Angle;
    Integer Distance;
    TPoint Offset;
  };
  const Case cases[] = {{135, 2, {-1, 1}}, {0, 2, {2, 0}}, {45, 5, {3, 3}}, {-90, 3, {0, -3}}};
  TTestLabel* label = Place("text");
  const TSize plain = Measure("text");
  label->SetShadow(true);
  for (const Case& c : cases) {
    label->SetShadowAngle(zu::TAngle(c.Angle));
    label->SetShadowDistance(c.Distance);
    EXPECT_EQ(label->GetShadowOffset(), c.Offset) << c.Angle;
    EXPECT_EQ(label->GetWidth(), plain.cx + std::abs(c.Offset.x)) << c.Angle;
    EXPECT_EQ(label->GetHeight(), plain.cy + std::abs(c.Offset.y)) << c.Angle;
  }
}

TEST_F(MarkupLabelTest, DefaultIsHeldByOneLabelOfTheParentAndMakesItBold) {
  TTestLabel* first = Place("first");
  TTestLabel* second = Place("second", 20, 60);
  const Integer plain = first->GetWidth();
  first->SetDefault(true);
  EXPECT_EQ(first->GetWidth(), Measure("first", {fsBold}).cx);
  second->SetDefault(true);
  EXPECT_FALSE(first->GetDefault());
  EXPECT_TRUE(second->GetDefault());
  EXPECT_EQ(first->GetWidth(), plain);
  // The label that is the default one receives its own broadcast while it clears itself.
  second->SetDefault(false);
  EXPECT_FALSE(second->GetDefault());
  EXPECT_EQ(second->Perform(zu::LM_UNSETDEFAULT, 0, 0), 0);
}

TEST_F(MarkupLabelTest, LayoutOffsetCentresOrBottomsTheText) {
  TTestLabel* label = PlaceInk("a<br>b", 100, 50);
  const Integer text = 2 * LineHeight();
  label->SetLayout(tlCenter);
  EXPECT_EQ(label->GetLayoutOffset(), (50 - text) / 2);
  label->SetLayout(tlBottom);
  EXPECT_EQ(label->GetLayoutOffset(), 50 - text);
  label->SetLayout(tlTop);
  EXPECT_EQ(label->GetLayoutOffset(), 0);
}

TEST_F(MarkupLabelTest, SupersampledLayoutIndentsByDrawOffsetInClientPixels) {
  TTestLabel* label = Place("<a href=\"h\">go</a>");
  label->SetDrawOffset(26);
  const TRect direct = label->GetLinkList().GetItem(0)->GetItem(0)->Rect;
  EXPECT_EQ(direct.left, 26);
  label->SetQuality(zu::smMMXSmoothing4x);
  const TRect scaled = label->GetLinkList().GetItem(0)->GetItem(0)->Rect;
  EXPECT_EQ(scaled.left, 26);
  EXPECT_NEAR(scaled.right, direct.right, 2);
  EXPECT_GE(label->GetWidth(), scaled.right);
}

}  // namespace
}  // namespace zutest

namespace zutest {
namespace {

TEST_F(MarkupLabelTest, PublishedDefaultsAreTheConstructorsValues) {
  ASSERT_EQ(FindClass("TZuLabel"), zu::TZuLabel::StaticClass());
  TTestLabel* label = Place("x");
  for (const char* name : {"LabelType", "LinkColor", "LinkSelectedColor", "StaticUnderline",
                           "AllowLinkFormatting", "LinkCursor", "Shadow", "ShadowDistance",
                           "ShadowAngle", "ShadowColor", "Quality", "Default", "Layout"}) {
    const TPropInfo* prop = GetPropInfo(label, name);
    ASSERT_NE(prop, nullptr) << name;
    EXPECT_TRUE(IsDefaultPropValue(label, *prop)) << name;
  }
  label->SetLinkColor(clRed);
  EXPECT_FALSE(IsDefaultPropValue(label, *GetPropInfo(label, "LinkColor")));
  EXPECT_EQ(GetStrProp(label, *GetPropInfo(label, "InnerText")), "x");
}

}  // namespace
}  // namespace zutest

namespace zutest {
namespace {

TEST_F(MarkupLabelTest, ATagInsideAUtf8WordStylesWholeCharacters) {
  // "Grüße" with its two-byte middle in bold, and a Greek word with a bold pair and a link.
  TTestLabel* label = Place(
      "Gr<b>\u00FC\u00DF</b>e \u03A9\u03BC<b>\u03AD\u03B3</b>\u03B1 <a "
      "href=\"k\">K\u00F6ln</a>");
  const Integer expected = Measure("Gr").cx + Measure("\u00FC\u00DF", {fsBold}).cx +
                           Measure("e \u03A9\u03BC").cx + Measure("\u03AD\u03B3", {fsBold}).cx +
                           Measure("\u03B1 ").cx + Measure("K\u00F6ln").cx;
  EXPECT_EQ(label->GetWidth(), expected);
  const zu::TLink* link = label->GetLinkList().GetItem(0);
  EXPECT_EQ(link->GetItem(0)->Text, "K\u00F6ln");
  EXPECT_EQ(link->End - link->Start, Integer(std::string("K\u00F6ln").size()));

  // The plain start draws as in the unstyled word; the bold characters draw bolder.
  TTestLabel* styled = PlaceInk("Gr<b>\u00FC\u00DF</b>e");
  const LabelShot bold = Shot(styled);
  styled->SetCaption("Gr\u00FC\u00DFe");
  const LabelShot plain = Shot(styled);
  const Integer start = Measure("Gr").cx;
  Integer inkBold = 0, inkPlain = 0;
  for (Integer y = 0; y < bold.Height; ++y) {
    for (Integer x = 0; x < start; ++x) EXPECT_EQ(bold.At(x, y), plain.At(x, y)) << x << "," << y;
    for (Integer x = start; x < start + Measure("\u00FC\u00DF").cx; ++x) {
      inkBold += bold.At(x, y) == clBlack;
      inkPlain += plain.At(x, y) == clBlack;
    }
  }
  EXPECT_GT(inkBold, inkPlain);
}

}  // namespace
}  // namespace zutest
