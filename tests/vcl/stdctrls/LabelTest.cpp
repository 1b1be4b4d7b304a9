/*
 * Checks label sizing, text placement, colours and accelerator letters. Expected sizes come from
 * measuring the same text on a separate bitmap with the form's font, so the tests do not depend on
 * particular font metrics. Drawing is checked by collecting the pixels of one colour and comparing
 * the sets between states of the same label.
 */
#include "platform/vcl/stdctrls/Label.h"
#include "platform/vcl/stdctrls/Button.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "vcl/stdctrls/StdControlsTestSupport.h"

namespace stdtest {
namespace {

class LabelTest : public StdControlsTest {
 protected:
  TLabel* MakeLabel(const String& caption) {
    auto* label = Place<TLabel>(40, 30, 10, 10);
    label->SetCaption(caption);
    return label;
  }
  TSize TextSize(const String& text) {
    TBitmap measure;
    // The result matches a label as long as that label uses the form's font; a label given its own
    // font would need another measurement.
    measure.GetCanvas()->SetFont(form_->GetFont());
    return measure.GetCanvas()->TextExtent(text);
  }
};

TEST_F(LabelTest, AutoSizeTakesTheTextSizeAndKeepsTheAnchoredEdge) {
  struct Case {
    TAlignment alignment;
    bool keepsRight;
  };
  for (Case c : {Case{taLeftJustify, false}, Case{taCenter, false}, Case{taRightJustify, true}}) {
    SCOPED_TRACE(c.alignment);
    TLabel* label = MakeLabel("Name");
    label->SetAlignment(c.alignment);
    // The edges are read after the alignment is set and before the longer caption, so any shift
    // comes from the automatic resize. Right-aligned labels grow to the left; the other two,
    // centred ones included, grow to the right.
    const Integer left = label->GetLeft();
    const Integer right = left + label->GetWidth();
    label->SetCaption("A longer name");
    const TSize text = TextSize("A longer name");
    EXPECT_EQ(label->GetWidth(), text.cx);
    EXPECT_EQ(label->GetHeight(), text.cy);
    if (c.keepsRight) {
      EXPECT_EQ(label->GetLeft() + label->GetWidth(), right);
    } else {
      EXPECT_EQ(label->GetLeft(), left);
    }
  }
}

TEST_F(LabelTest, WithoutAutoSizeAndBeforeACaptionTheSizeStays) {
  auto* fresh = new TLabel(form_);
  EXPECT_EQ(fresh->GetWidth(), 65);
  EXPECT_EQ(fresh->GetHeight(), 17);
  // Automatic sizing must go off before the caption is set, or the caption would already change
  // the size.
  fresh->SetAutoSize(false);
  fresh->SetCaption("Some text");
  EXPECT_EQ(fresh->GetWidth(), 65);
  EXPECT_EQ(fresh->GetHeight(), 17);
}

TEST_F(LabelTest, EmptyCaptionStillMeasuresOneLine) {
  TLabel* label = MakeLabel("x");
  label->SetCaption("");
  EXPECT_GT(label->GetWidth(), 0);
  // The height equals that of any one-line text, so clearing a caption does not collapse the
  // label.
  EXPECT_EQ(label->GetHeight(), TextSize("W").cy);
}

TEST_F(LabelTest, WordWrapBreaksAtTheWidthAndGrowsDownwards) {
  TLabel* label = MakeLabel("alpha beta gamma");
  const Integer line = label->GetHeight();
  // Sizing is off while the width is narrowed, so the label cannot snap back to its text. Turning
  // it on again then adjusts the height to the wrapped lines.
  label->SetAutoSize(false);
  label->SetWordWrap(true);
  // Room for one word but not for two, so the three words take three lines.
  label->SetWidth(TextSize("gamma").cx + 2);
  label->SetAutoSize(true);
  EXPECT_EQ(label->GetHeight(), 3 * line);
  EXPECT_LE(label->GetWidth(), TextSize("gamma").cx + 2);
  label->SetWordWrap(false);
  EXPECT_EQ(label->GetHeight(), line);
  EXPECT_EQ(label->GetWidth(), TextSize("alpha beta gamma").cx);
}

TEST_F(LabelTest, DisabledTextIsEmbossed) {
  TLabel* label = MakeLabel("Wx");
  const TRect area = label->GetClientRect();
  const Pixels ink = PixelsOf(label, clWindowText, area);
  ASSERT_FALSE(ink.empty());
  label->SetEnabled(false);
  const Pixels shadow = PixelsOf(label, clBtnShadow, area);
  const Pixels highlight = PixelsOf(label, clBtnHighlight, area);
  EXPECT_EQ(shadow, ink);
  Pixels expectedHighlight;
  // Embossing draws the text in highlight one pixel down and right, then in shadow at its normal
  // place. Ink at (3, 3) therefore lights (4, 4), unless (4, 4) is ink itself or falls outside the
  // label.
  for (auto [x, y] : ink) {
    if (!ink.count({x + 1, y + 1}) && x + 1 < area.right && y + 1 < area.bottom)
      expectedHighlight.insert({x + 1, y + 1});
  }
  EXPECT_EQ(highlight, expectedHighlight);
  EXPECT_TRUE(PixelsOf(label, clWindowText, area).empty());
}

TEST_F(LabelTest, LayoutMovesTheTextDown) {
  TLabel* label = MakeLabel("Wx");
  label->SetAutoSize(false);
  label->SetHeight(40);
  const TRect area = label->GetClientRect();
  auto topOf = [&](TTextLayout layout) {
    label->SetLayout(layout);
    // Starts beyond the label's height of 40, so the first ink pixel found replaces it.
    Integer top = 1000;
    for (auto [x, y] : PixelsOf(label, clWindowText, area)) top = std::min(top, y);
    return top;
  };
  const Integer top = topOf(tlTop);
  // The height left over beside the text line. Centring moves the text by half of it, rounded
  // down, and bottom layout by all of it.
  const Integer free = 40 - TextSize("Wx").cy;
  EXPECT_EQ(topOf(tlCenter), top + free / 2);
  EXPECT_EQ(topOf(tlBottom), top + free);
}

TEST_F(LabelTest, OpaqueLabelFillsWithItsColour) {
  TLabel* label = MakeLabel("x");
  label->SetAutoSize(false);
  label->SetWidth(30);
  // The point is inside the 30-pixel width but right of the single letter, so it shows the fill,
  // not the text.
  EXPECT_EQ(PixelAt(label, 25, 2), kBackground);
  label->SetTransparent(false);
  label->SetColor(clYellow);
  EXPECT_EQ(PixelAt(label, 25, 2), clYellow);
}

TEST_F(LabelTest, AcceleratorFocusesTheFocusControl) {
  TLabel* label = MakeLabel("&Name");
  auto* target = Place<TButton>(10, 100, 60, 24);
  auto* other = Place<TButton>(80, 100, 60, 24);
  other->SetFocus();
  label->SetFocusControl(target);
  EXPECT_EQ(form_->Perform(CM_DIALOGCHAR, 'n', 0), 1);
  EXPECT_TRUE(target->Focused());

  other->SetFocus();
  // The ampersand now counts as plain text, so the label no longer answers to the letter and the
  // focus stays put.
  label->SetShowAccelChar(false);
  EXPECT_EQ(form_->Perform(CM_DIALOGCHAR, 'n', 0), 0);
  EXPECT_TRUE(other->Focused());
}

TEST_F(LabelTest, FreedFocusControlIsForgotten) {
  TLabel* label = MakeLabel("&Name");
  auto* target = Place<TButton>(10, 100, 60, 24);
  label->SetFocusControl(target);
  target->Free();
  EXPECT_EQ(label->GetFocusControl(), nullptr);
  // The label must drop its pointer when the target dies; otherwise this key would give the focus
  // to a freed control.
  EXPECT_EQ(form_->Perform(CM_DIALOGCHAR, 'n', 0), 0);
}

}  // namespace
}  // namespace stdtest
