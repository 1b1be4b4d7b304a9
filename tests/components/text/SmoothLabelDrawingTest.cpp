/*
 * Checks the exact pixels a smooth label leaves on the form, for each kind of smoothing and for
 * shadow, disabled look and layout. Most tests place a label, take a snapshot and compare the sets
 * of points that have a given colour; where a property should move or recolour the text, a shot
 * taken before the change is the baseline, so the order of shots and setters matters.
 * Supersampling is compared pixel by pixel with a picture that the fixture draws enlarged and
 * averages itself.
 */
#include "components/text/SmoothLabelFixture.h"

namespace zutest {
namespace {

bool IsGrey(TColor c) {
  return (c & 0xFF) == ((c >> 8) & 0xFF) && (c & 0xFF) == ((c >> 16) & 0xFF);
}

class SmoothLabelDrawingTest : public SmoothLabelTest {
 protected:
  // The text drawn black on white at `scale` times the size (font height `fontHeight`) and
  // each scale x scale block averaged with truncation: what a supersampled label must show.
  Snapshot Reference(const String& text, Integer width, Integer height, Integer scale,
                     Integer fontHeight) {
    TBitmap big;
    // The averaging loop steps four bytes a pixel and relies on this format.
    big.SetPixelFormat(pf32bit);
    big.SetSize(width * scale, height * scale);
    TCanvas* canvas = big.GetCanvas();
    canvas->GetBrush()->SetColor(clWhite);
    canvas->FillRect(Rect(0, 0, width * scale, height * scale));
    canvas->GetBrush()->SetStyle(bsClear);
    // The form's font comes first, because setting it after the height and colour would replace
    // them.
    canvas->SetFont(FForm->GetFont());
    canvas->GetFont()->SetHeight(fontHeight);
    canvas->GetFont()->SetColor(clBlack);
    TRect r = Rect(0, 0, width * scale, height * scale);
    win::DrawTextA(canvas->GetHandle(), text.c_str(), int(text.size()), &r, win::DT_EXPANDTABS);

    Snapshot out{width, height, {}};
    for (Integer y = 0; y < height; ++y) {
      for (Integer x = 0; x < width; ++x) {
        unsigned sums[3] = {0, 0, 0};
        for (Integer j = 0; j < scale; ++j) {
          const auto* row = static_cast<const Byte*>(big.ScanLine(y * scale + j));
          for (Integer i = 0; i < scale; ++i)
            for (int b = 0; b < 3; ++b) sums[b] += row[(x * scale + i) * 4 + b];
        }
        // Bytes 0 to 2 of a pixel are blue, green and red, while TColor has red lowest, so the
        // sums go in reversed. Two black and two white samples at scale 2 give 510 / 4 = 127, not
        // 128.
        const unsigned n = unsigned(scale * scale);
        out.Pixels.push_back(TColor((sums[2] / n) | ((sums[1] / n) << 8) | ((sums[0] / n) << 16)));
      }
    }
    return out;
  }
};

const String kTwoLines = "Smoothing\r\nWavy glyphs";

TEST_F(SmoothLabelDrawingTest, DefaultQualityDrawsOnlyTextAndBackgroundColours) {
  zu::TZuSmoothLabel* label = PlaceInk(kTwoLines, 90, 30);
  const Snapshot shot = Shot(label);
  const Points ink = shot.Where(clBlack);
  EXPECT_FALSE(ink.empty());
  // Black and white together account for every pixel, so there is no intermediate colour. The
  // check before it keeps an empty white label from passing.
  EXPECT_EQ(ink.size() + shot.Where(clWhite).size(), shot.Pixels.size());
}

TEST_F(SmoothLabelDrawingTest, SystemSmoothingDrawsGreyCoverage) {
  zu::TZuSmoothLabel* label = PlaceInk(kTwoLines, 90, 30);
  label->SetQuality(zu::smGDISmoothing);
  const Snapshot shot = Shot(label);
  std::size_t intermediate = 0;
  for (TColor c : shot.Pixels) {
    EXPECT_TRUE(IsGrey(c)) << std::hex << c;
    if (c != clBlack && c != clWhite) ++intermediate;
  }
  EXPECT_GT(intermediate, 20u);
  // Switching back draws aliased glyphs again.
  label->SetQuality(zu::smNoSmoothing);
  const Snapshot aliased = Shot(label);
  EXPECT_EQ(aliased.Where(clBlack).size() + aliased.Where(clWhite).size(), aliased.Pixels.size());
}

// Six lines across a label wider than two tiles at 2x and more than one tile high at 4x.
TEST_F(SmoothLabelDrawingTest, SupersampledTextIsTheBoxAverageOfTheEnlargedText) {
  const String caption =
      "Supersampled text drawn in tiles\r\nof at most 256 pixels a side,\r\nline three\r\n"
      "line four with more words\r\nline five\r\nthe sixth and last line";
  struct Case {
    zu::TZuSmoothingMode mode;
    Integer scale;
    Integer fontHeight;
  };
  // The enlarged heights are -21 and -43, each one short of 2 and 4 times the 11 that the layout
  // test measures with. With -22 or -44 the reference would be drawn at another size than the one
  // expected here.
  for (Case c : {Case{zu::smMMXSmoothing2x, 2, -21}, Case{zu::smMMXSmoothing4x, 4, -43}}) {
    SCOPED_TRACE(c.scale);
    // At 2x the 280 pixels become 560, more than two tiles of 256, and at 4x the 90 rows become
    // 360, so the comparison crosses tile borders both ways.
    zu::TZuSmoothLabel* label = PlaceInk(caption, 280, 90);
    label->SetQuality(c.mode);
    const Snapshot shot = Shot(label);
    const Snapshot expected = Reference(caption, 280, 90, c.scale, c.fontHeight);
    std::size_t intermediate = 0;
    for (TColor p : shot.Pixels) intermediate += (p != clBlack && p != clWhite);
    EXPECT_GT(intermediate, 100u);
    Integer mismatches = 0;
    for (Integer y = 0; y < shot.Height; ++y) {
      for (Integer x = 0; x < shot.Width; ++x) {
        // The count goes up just for differing pixels; the first five are reported one by one, the
        // rest only in the total.
        if (shot.At(x, y) != expected.At(x, y) && ++mismatches <= 5)
          ADD_FAILURE() << "pixel " << x << ", " << y << ": " << std::hex << shot.At(x, y)
                        << " instead of " << expected.At(x, y);
      }
    }
    EXPECT_EQ(mismatches, 0);
    // The next case puts its label on the same spot, so this one has to go first.
    label->Free();
  }
}

TEST_F(SmoothLabelDrawingTest, TransparentSupersampledLabelKeepsTheBackgroundItDrawsOn) {
  zu::TZuSmoothLabel* label = Place("Ax");
  label->GetFont()->SetColor(clBlack);
  label->SetQuality(zu::smMMXSmoothing4x);
  label->SetAutoSize(false);
  label->SetWidth(150);
  const Snapshot shot = Shot(label);
  const Points background = shot.Where(kFormColor);
  EXPECT_LT(background.size(), shot.Pixels.size());  // the text is drawn
  // Black text blended over the form: no channel gets lighter than the form's.
  for (TColor c : shot.Pixels)
    for (int shift : {0, 8, 16})
      ASSERT_LE((c >> shift) & 0xFF, (kFormColor >> shift) & 0xFF) << std::hex << c;
  // The glyphs of "Ax" are expected to end before x = 40, so from there on the averaging must give
  // back the form's colour unchanged.
  for (Integer y = 0; y < shot.Height; ++y)
    for (Integer x = 40; x < shot.Width; ++x)
      EXPECT_TRUE(background.count({x, y})) << x << "," << y;
}

TEST_F(SmoothLabelDrawingTest, ShadowLiesAtItsOffsetFromTheTextForEachAlignment) {
  struct Case {
    TAlignment alignment;
    Integer angle;       // at distance 2: 135 gives the offset (-1, 1), 45 gives (1, 1)
    TPoint textShift;    // of the text, from where it is without a shadow
    TPoint shadowShift;  // of the shadow, from the same place
  };
  // The shadow lies at the text's shift plus the offset: for left alignment at 135 degrees, (1, 0)
  // + (-1, 1) = (0, 1). The text gives way by a pixel just where the shadow would cross the edge
  // it is aligned to; in the other two cases it stays.
  const Case cases[] = {
      {taLeftJustify, 135, {1, 0}, {0, 1}},
      {taRightJustify, 135, {0, 0}, {-1, 1}},
      {taLeftJustify, 45, {0, 0}, {1, 1}},
      {taRightJustify, 45, {-1, 0}, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "alignment " << c.alignment << ", angle " << c.angle);
    zu::TZuSmoothLabel* label = PlaceInk("Wx", 60, 30);
    label->SetAlignment(c.alignment);
    label->SetShadowColor(clRed);
    label->SetShadowAngle(c.angle);
    const Points plain = Shot(label).Where(clBlack);
    ASSERT_FALSE(plain.empty());

    label->SetShadow(true);
    const Snapshot shot = Shot(label);
    const Points text = shot.Where(clBlack);
    EXPECT_EQ(text, Shifted(plain, c.textShift.x, c.textShift.y));
    // Text is drawn over its shadow, so shadow points that the text covers are taken out of the
    // expected set.
    EXPECT_EQ(shot.Where(ColorToRGB(clRed)),
              Without(Shifted(plain, c.shadowShift.x, c.shadowShift.y), text));
    if (c.alignment == taRightJustify) {
      Integer rightmost = 0;
      for (auto [x, y] : plain) rightmost = std::max(rightmost, x);
      EXPECT_EQ(rightmost, 59);  // without a shadow the text ends at the right edge
    }
    label->Free();
  }
}

TEST_F(SmoothLabelDrawingTest, SupersampledShadowIsDrawnInItsColour) {
  zu::TZuSmoothLabel* label = PlaceInk("Wx", 60, 30);
  label->SetShadowColor(clRed);
  label->SetShadow(true);
  label->SetQuality(zu::smMMXSmoothing2x);
  const Snapshot shot = Shot(label);
  // Averaging blends the edges, so exact point sets would not hold here. A pixel is pure red only
  // if all four of its samples are, and some such pixels must exist.
  EXPECT_FALSE(shot.Where(ColorToRGB(clRed)).empty());
  EXPECT_FALSE(shot.Where(clBlack).empty());
}

TEST_F(SmoothLabelDrawingTest, DisabledLabelIsEmbossed) {
  zu::TZuSmoothLabel* label = PlaceInk("Wx", 60, 30);
  // The form's colour replaces the white background so that highlight pixels can be told from it.
  label->SetColor(kFormColor);
  const Points ink = Shot(label).Where(clBlack);
  ASSERT_FALSE(ink.empty());
  label->SetEnabled(false);
  const Snapshot shot = Shot(label);
  EXPECT_TRUE(shot.Where(clBlack).empty());
  // The shadow colour takes exactly the places of the black ink, and the highlight lies one pixel
  // right and down beneath it, visible where the dark glyphs leave it uncovered.
  EXPECT_EQ(shot.Where(ColorToRGB(clBtnShadow)), ink);
  EXPECT_EQ(shot.Where(ColorToRGB(clBtnHighlight)), Without(Shifted(ink, 1, 1), ink));
}

TEST_F(SmoothLabelDrawingTest, LayoutMovesTheTextDown) {
  zu::TZuSmoothLabel* label = PlaceInk("Wx", 60, 41);
  const Points top = Shot(label).Where(clBlack);
  const Integer free = 41 - Measure("Wx", -11).cy;
  label->SetLayout(tlCenter);
  EXPECT_EQ(Shot(label).Where(clBlack), Shifted(top, 0, free / 2));
  label->SetLayout(tlBottom);
  EXPECT_EQ(Shot(label).Where(clBlack), Shifted(top, 0, free));
}

}  // namespace
}  // namespace zutest
