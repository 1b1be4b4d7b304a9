/*
 * Checks the label's shadow offset and automatic size against values worked out apart from the
 * label. The fixture's Place makes a label, setters change it, and its width and height are
 * compared with Measure run on the same caption. The enlarged modes are measured with a font two
 * or four times as large, divided back with UpDiv, and only then widened by the shadow. Tests that
 * loop over modes free each label before placing the next one.
 */
#include "components/text/SmoothLabelFixture.h"

namespace zutest {
namespace {

using zu::TZuSmoothingMode;

// The offset is distance times cosine and sine, rounded to nearest, with y growing downwards. At
// 45 degrees and distance 5 both parts are 3.54 and become 4, where truncation would give 3; at
// 135 degrees and distance 2 they are -1.41 and 1.41, so (-1, 1).
TEST_F(SmoothLabelTest, ShadowOffsetFollowsAngleAndDistance) {
  zu::TZuSmoothLabel* label = Place("x");
  EXPECT_EQ(label->GetShadowOffset(), (TPoint{0, 0}));  // not computed before a change
  // Each case changes the angle, and every change of angle or distance recomputes the offset.
  struct Case {
    Integer angle;
    Integer distance;
    TPoint offset;
  };
  const Case cases[] = {
      {45, 5, {4, 4}},   {135, 2, {-1, 1}}, {0, 3, {3, 0}},    {90, 2, {0, 2}},
      {180, 1, {-1, 0}}, {270, 2, {0, -2}}, {-45, 4, {3, -3}}, {225, 7, {-5, -5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.angle << " degrees, distance " << c.distance);
    label->SetShadowAngle(c.angle);
    label->SetShadowDistance(c.distance);
    EXPECT_EQ(label->GetShadowOffset(), c.offset);
  }
}

TEST_F(SmoothLabelTest, SettingShadowComputesTheDefaultOffset) {
  zu::TZuSmoothLabel* label = Place("x");
  // Neither angle nor distance is set here, so switching the shadow on must itself compute the
  // offset from their initial values.
  label->SetShadow(true);
  EXPECT_EQ(label->GetShadowOffset(), (TPoint{-1, 1}));
}

// The height is rounded after scaling, so it is no exact multiple: 8 points at 96 dots per inch
// are 10.67, giving 11, but doubled 21.33 gives 21 and fourfold 42.67 gives 43. Negative heights
// ask for the character height without internal leading.
struct ScaleCase {
  TZuSmoothingMode mode;
  Integer scale;
  Integer fontHeight;  // the default 8 points at the mode's scale
};
constexpr ScaleCase kScales[] = {
    {zu::smNoSmoothing, 1, -11},
    {zu::smGDISmoothing, 1, -11},
    {zu::smMMXSmoothing2x, 2, -21},
    {zu::smMMXSmoothing4x, 4, -43},
};

// Rounds a quotient up for non-negative values and positive divisors: 43 by 4 is (43 + 3) / 4 =
// 11.
Integer UpDiv(Integer value, Integer divisor) { return (value + divisor - 1) / divisor; }

TEST_F(SmoothLabelTest, AutoSizeMeasuresAtTheEnlargedSizeAndAddsTheShadow) {
  for (const ScaleCase& c : kScales) {
    for (const char* caption : {"Smooth label text", ""}) {
      for (bool shadow : {false, true}) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << c.mode << ", caption '" << caption << "', shadow " << shadow);
        zu::TZuSmoothLabel* label = Place(caption);
        label->SetQuality(c.mode);
        label->SetShadow(shadow);
        // An empty caption is measured as one space, so the label keeps the height of a text line.
        const String measured = *caption ? String(caption) : String(" ");
        const TSize text = Measure(measured, c.fontHeight);
        const Integer extra = shadow ? 1 : 0;  // |dx| = |dy| = 1 at 135 degrees, distance 2
        // The shadow is added after the division because its offset is in final pixels, not
        // enlarged ones.
        EXPECT_EQ(label->GetWidth(), UpDiv(text.cx, c.scale) + extra);
        EXPECT_EQ(label->GetHeight(), UpDiv(text.cy, c.scale) + extra);
        label->Free();
      }
    }
  }
}

TEST_F(SmoothLabelTest, ShadowOffsetCountsInBothDirectionsOfTheAutoSize) {
  zu::TZuSmoothLabel* label = Place("Wide");
  label->SetShadow(true);
  label->SetShadowAngle(225);
  label->SetShadowDistance(7);  // offset (-5, -5)
  const TSize text = Measure("Wide", -11);
  // A negative offset also enlarges the label, by its absolute value; adding it with its sign
  // would shrink the label by 5.
  EXPECT_EQ(label->GetWidth(), text.cx + 5);
  EXPECT_EQ(label->GetHeight(), text.cy + 5);
}

// Rounding the measured width down would give the text less room than it was measured in, and
// the widest line would wrap once more when drawn or measured again.
TEST_F(SmoothLabelTest, WrappedTextKeepsItsLinesAtTheAutoSizedWidth) {
  const String caption = "alpha beta gamma delta epsilon zeta eta theta";
  for (const ScaleCase& c : kScales) {
    for (Integer width : {50, 61, 77, 93}) {
      SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", width " << width);
      zu::TZuSmoothLabel* label = Place(caption);
      // Automatic sizing stays off until the width, wrapping and mode are set, so the first
      // wrapped measurement starts from the chosen width and not from one already fitted to the
      // text.
      label->SetAutoSize(false);
      label->SetWidth(width);
      label->SetWordWrap(true);
      label->SetQuality(c.mode);
      label->SetAutoSize(true);
      const Integer autoWidth = label->GetWidth();
      const Integer autoHeight = label->GetHeight();
      // Wrapping happens at the enlarged size, so the limit is the final width times the scale.
      const TSize drawn = Measure(caption, c.fontHeight, win::DT_WORDBREAK, autoWidth * c.scale);
      EXPECT_EQ(UpDiv(drawn.cy, c.scale), autoHeight);

      // Sizing again starts from the already fitted width, which must be a fixed point: the label
      // may neither shrink further nor gain a line.
      label->SetAutoSize(false);
      label->SetAutoSize(true);
      EXPECT_EQ(label->GetWidth(), autoWidth);
      EXPECT_EQ(label->GetHeight(), autoHeight);
      label->Free();
    }
  }
}

TEST_F(SmoothLabelTest, RightAlignedAutoSizeKeepsTheRightEdge) {
  zu::TZuSmoothLabel* label = Place("Short");
  label->SetAlignment(taRightJustify);
  // The edge is taken after the alignment is set; from here on a change of width has to move Left.
  const Integer right = label->GetLeft() + label->GetWidth();
  label->SetQuality(zu::smMMXSmoothing4x);
  label->SetCaption("A much longer caption");
  EXPECT_EQ(label->GetLeft() + label->GetWidth(), right);
  // Shows that the width really followed the new caption, since an unchanged size would keep the
  // edge as well.
  EXPECT_EQ(label->GetWidth(), UpDiv(Measure("A much longer caption", -43).cx, 4));
}

}  // namespace
}  // namespace zutest
