/*
 * Checks the pie's picture pixel by pixel: shadow, outlines, slice texts, legend, smoothing and
 * transparency. TwoSlices gives a plain pie without texts, and a test then changes properties and
 * reads the picture again. Where exact pixels are hard to list, the test takes a copy of the
 * picture, or draws an enlarged one, adds the expected parts with the same canvas calls and
 * compares the two pixel lists. Such a copy has to be taken before the property under test is
 * switched on.
 */
#include <cmath>
#include <numbers>

#include "components/charts/PieFixture.h"
#include "platform/gdi/text/TextApi.h"
#include "rtl/FormatSettingsGuard.h"
#include "src/foundation/ZuColorUtils.h"
#include "src/foundation/ZuUtils.h"
#include "support/ControlPicture.h"

namespace zutest {
namespace {

using vcl::Integer;
using vcl::TColor;
using vcl::TRect;
using zu::TZuPieValue;

class PiePaintTest : public PieFixture {
 protected:
  // A pie on white with two slices, red 1 and blue 3, captioned "A" and "B".
  TTestPie* TwoSlices(Integer Width = 160, Integer Height = 160) {
    TTestPie* pie = PlacePie(Width, Height);
    pie->SetColor(vcl::clWhite);
    // Without texts the picture holds just the pie and its shadow, which is what the tests that
    // draw their own texts start from.
    pie->GetPieText()->SetTextType(zu::pie::ctNone);
    SetValues(pie, {{1, vcl::clRed}, {3, vcl::clBlue}});
    pie->GetValues()->GetItem(0)->SetCaption("A");
    pie->GetValues()->GetItem(1)->SetCaption("B");
    return pie;
  }

  // Lists the pixels row by row from the top left, so that two pictures of one size are equal
  // exactly when their lists are.
  static std::vector<TColor> Pixels(vcl::TBitmap* Bitmap) {
    std::vector<TColor> pixels;
    for (Integer y = 0; y < Bitmap->GetHeight(); ++y)
      for (Integer x = 0; x < Bitmap->GetWidth(); ++x) pixels.push_back(PixelOf(Bitmap, x, y));
    return pixels;
  }

  // A copy of the pie's picture.
  static void CopyPicture(TTestPie* Pie, vcl::TBitmap& Copy) {
    Copy.SetPixelFormat(vcl::pf32bit);
    Copy.Assign(Pie->GetPieBitmap());
  }

  // Looks for an exact match, so a blended shade of Color does not count.
  static bool Has(vcl::TBitmap* Bitmap, TColor Color) {
    for (TColor c : Pixels(Bitmap))
      if (c == Color) return true;
    return false;
  }
};

TEST_F(PiePaintTest, TheShadowIsTheTopFaceMovedAlongItsAngleAndTinted) {
  TTestPie* pie = TwoSlices();
  zu::TZuPieShadow* shadow = pie->GetPieShadow();
  shadow->SetColor(vcl::clNavy);
  shadow->SetAlpha(255);
  // The ellipse (15, 12, 159, 156): columns 15..157, rows 12..154; the disc ends at 151, 148.
  EXPECT_EQ(PixelOf(pie, 157, 83), vcl::clNavy);
  EXPECT_EQ(PixelOf(pie, 158, 83), vcl::clWhite);
  EXPECT_EQ(PixelOf(pie, 86, 154), vcl::clNavy);
  EXPECT_EQ(PixelOf(pie, 86, 155), vcl::clWhite);
  EXPECT_EQ(PixelOf(pie, 155, 90), vcl::clNavy);

  shadow->SetAlpha(50);
  // Each channel (navy * 50 + white * 205) / 255, rounded: 205 for red and green, 230 for blue.
  EXPECT_EQ(PixelOf(pie, 155, 90), TColor(0xCDCD | (230 << 16)));
  shadow->SetAlpha(0);
  EXPECT_EQ(PixelOf(pie, 155, 90), vcl::clWhite);
  // Full alpha comes back first, so that the missing navy can only be due to the distance.
  shadow->SetAlpha(255);
  shadow->SetDistance(0);
  EXPECT_FALSE(Has(pie->GetPieBitmap(), vcl::clNavy));
}

TEST_F(PiePaintTest, LineWidthZeroOutlinesEveryPieceInItsOwnColour) {
  TTestPie* pie = TwoSlices();
  pie->SetPieZAngle(45);
  EXPECT_TRUE(Has(pie->GetPieBitmap(), vcl::clBlack));
  // Without a shadow the pixels below the front wall are plain background, which the last check
  // needs.
  pie->GetPieShadow()->SetDistance(0);
  pie->SetPieEdgeColor(zu::DarkerThanSurface);
  pie->SetPieLineWidth(0);
  EXPECT_FALSE(Has(pie->GetPieBitmap(), vcl::clBlack));
  // Below the blue top face the front wall shows the blue slice's darker edge colour, outline
  // included, as high as the wall.
  const Integer x = Integer(pie->GetPieCenterX()) - 20;
  Integer y = Integer(pie->GetPieCenterY());
  while (PixelOf(pie, x, y) == vcl::clBlue) ++y;
  const TColor edge = zu::GetRenderingColor(zu::DarkerThanSurface, vcl::clBlue);
  for (Integer k = 0; k < Integer(pie->GetPieDepth()); ++k)
    EXPECT_EQ(PixelOf(pie, x, y + k), edge) << y + k;
  // One row is left unchecked between the last wall row compared above and this background row.
  EXPECT_EQ(PixelOf(pie, x, y + Integer(pie->GetPieDepth()) + 1), vcl::clWhite);
}

TEST_F(PiePaintTest, SliceTextsShowPercentValueOrCaption) {
  vcl::test::FormatSettingsGuard guard;
  TTestPie* pie = TwoSlices();
  zu::TZuPieValues* values = pie->GetValues();
  // Shares go by magnitude: 3 of 1 + 3 is 75%, while the value text keeps its minus sign.
  values->GetItem(1)->SetValue(-3);
  struct Case {
    zu::TZuPieTextType type;
    const char* first;
    const char* second;
  };
  for (const Case& c : {Case{zu::ctPercent, "25.00%", "75.00%"},
                        {zu::ctValue, "1.00", "-3.00"},
                        {zu::ctCaption, "A", "B"},
                        {zu::pie::ctNone, "", ""}}) {
    pie->GetPieText()->SetTextType(c.type);
    EXPECT_EQ(pie->GetValueText(values->GetItem(0)), c.first);
    EXPECT_EQ(pie->GetValueText(values->GetItem(1)), c.second);
  }
  values->GetItem(1)->SetValue(-2.5);
  pie->GetPieText()->SetTextType(zu::ctValue);
  EXPECT_EQ(pie->GetValueText(values->GetItem(1)), "-2.50");
  // Changed before the text type, so the next text is formed with a comma. The share is 2.5 / 3.5
  // = 71.43%.
  vcl::FormatSettings.DecimalSeparator = ',';
  pie->GetPieText()->SetTextType(zu::ctPercent);
  EXPECT_EQ(pie->GetValueText(values->GetItem(1)), "71,43%");
}

// The texts drawn over the picture without texts, where the layout puts them: above a point 20
// sin(elevation) inside the rim, in the middle of the slice.
TEST_F(PiePaintTest, SliceTextsSitInsideTheRimInTheMiddleOfTheirSlice) {
  for (bool frame : {false, true}) {
    TTestPie* pie = TwoSlices();
    pie->SetPieZAngle(60);
    vcl::TBitmap expected;
    CopyPicture(pie, expected);
    vcl::TCanvas* canvas = expected.GetCanvas();
    canvas->SetFont(pie->GetFont());
    // At an elevation of 60 degrees the point lies 0.866 * 20 = 17.3 pixels inside the rim.
    const double r = pie->GetPieRadius() - std::sin(std::numbers::pi / 3) * 20;
    // Painted like the slices: the second first, then the first.
    for (auto [text, mid] : {std::pair{"B", 225.0}, {"A", 45.0}}) {
      // The width includes a trailing space though the text is drawn without it, which shifts the
      // text slightly left and widens the frame.
      const Integer tw = canvas->TextWidth(vcl::String(text) + " ");
      const Integer th = canvas->TextHeight(text);
      const double radians = mid * std::numbers::pi / 180;
      // The text is centred across the point and stands on it. Down the picture the radius is
      // shorter by the Y inset, because the tilted disc is an ellipse.
      const Integer x = Integer(std::cos(radians) * r + pie->GetPieCenterX() - tw / 2);
      const Integer y =
          Integer(std::sin(radians) * (r - pie->GetPieYInset()) + pie->GetPieCenterY() - th);
      if (frame) {
        canvas->GetBrush()->SetStyle(vcl::bsSolid);
        canvas->GetBrush()->SetColor(vcl::clYellow);
        canvas->GetPen()->SetColor(vcl::clYellow);
        canvas->Rectangle(x, y, x + tw, y + th);
      }
      // A clear brush keeps TextOut from filling the text's background, so the slice or the yellow
      // frame shows between the letters.
      canvas->GetBrush()->SetStyle(vcl::bsClear);
      canvas->TextOut(x, y, text);
    }
    pie->GetPieText()->SetTextFrame(frame);
    pie->GetPieText()->SetTextFrameColor(vcl::clYellow);
    pie->GetPieText()->SetTextType(zu::ctCaption);
    EXPECT_EQ(Pixels(pie->GetPieBitmap()), Pixels(&expected)) << "frame " << frame;
  }
}

TEST_F(PiePaintTest, TheTextOfALoneSliceSitsAtTheCentre) {
  TTestPie* pie = TwoSlices();
  // One value of two is 0: the other fills the disc and takes the centre.
  pie->GetValues()->GetItem(1)->SetValue(0);
  vcl::TBitmap expected;
  CopyPicture(pie, expected);
  vcl::TCanvas* canvas = expected.GetCanvas();
  canvas->SetFont(pie->GetFont());
  canvas->GetBrush()->SetStyle(vcl::bsClear);
  const Integer tw = canvas->TextWidth("A ");
  const Integer th = canvas->TextHeight("A");
  // The disc's centre is 80, 77. Here the text is centred in both directions, whereas a text near
  // the rim stands above its point.
  canvas->TextOut(80 - tw / 2, 77 - th / 2, "A");
  pie->GetPieText()->SetTextType(zu::ctCaption);
  EXPECT_EQ(Pixels(pie->GetPieBitmap()), Pixels(&expected));
}

// Derives the legend's corner from its measured size and then checks the swatches at the offsets
// that follow from it.
TEST_F(PiePaintTest, TheLegendSitsOnItsSideCentredAlongIt) {
  struct Case {
    zu::TZuPieLegendPosition position;
    bool atRight, atBottom, centredX, centredY;
  };
  for (const Case& c : {Case{zu::lpLeft, false, false, false, true},
                        {zu::lpRight, true, false, false, true},
                        {zu::lpTop, false, false, true, false},
                        {zu::lpBottom, false, true, true, false}}) {
    TTestPie* pie = TwoSlices(260, 220);
    pie->SetPieEdgeColor(zu::DarkerThanSurface);
    pie->SetPieLegendPosition(c.position);
    pie->SetShowLegend(true);
    for (Integer i = 0; i < 2; ++i) {
      pie->GetValues()->GetItem(i)->SetLegend(i == 0 ? "Red" : "Blue");
      pie->GetValues()->GetItem(i)->SetShowLegend(true);
    }
    // The positions below hold only when there is room for the legend, so the test stops here if
    // there is not.
    ASSERT_TRUE(pie->GetLegendFits());
    const TRect legend = pie->GetLegendRect(pie->GetPieBitmap()->GetCanvas());
    const Integer h = pie->GetPieBitmap()->GetCanvas()->TextHeight("W");
    // The measured rectangle starts at 0, 0, so its right and bottom are the legend's size. A
    // width of 60, for example, puts the left edge at 200 on the right side and at 100 when
    // centred.
    const Integer left = c.atRight ? 260 - legend.right : c.centredX ? (260 - legend.right) / 2 : 0;
    const Integer top = c.atBottom   ? 220 - legend.bottom
                        : c.centredY ? (220 - legend.bottom) / 2
                                     : 0;
    SCOPED_TRACE(::testing::Message() << "position " << c.position);
    // The swatches: framed in the line colour, a gradient from the colour to its edge colour.
    for (Integer i = 0; i < 2; ++i) {
      // A swatch is a square of one text height h, and rows follow each other with a gap of 4.
      const Integer y = top + i * (h + 4);
      const TColor color = i == 0 ? vcl::clRed : vcl::clBlue;
      EXPECT_EQ(PixelOf(pie, left, y), vcl::clBlack);
      EXPECT_EQ(PixelOf(pie, left + h - 1, y + h - 1), vcl::clBlack);
      const TColor edge = zu::GetRenderingColor(zu::DarkerThanSurface, color);
      // Rows 0 and h - 1 belong to the frame, so rows 1 and h - 2 are the outermost ones that show
      // the gradient.
      EXPECT_EQ(PixelOf(pie, left + h / 2, y + 1), zu::GetGradientColor(color, edge, 1, h));
      EXPECT_EQ(PixelOf(pie, left + h / 2, y + h - 2), zu::GetGradientColor(color, edge, h - 2, h));
    }
  }
}

TEST_F(PiePaintTest, SupersamplingReducesTilesOfAtMost256EnlargedPixels) {
  auto tiles = [](Integer w, Integer h, Integer f) { return zu::SupersamplingTiles(w, h, f); };
  // At 4x a tile covers at most 256 / 4 = 64 pixels a side, so 100 splits into 64 and 36, listed
  // row by row. At 2x the limit is 128 and one tile holds the whole picture.
  EXPECT_EQ(
      tiles(100, 100, 4),
      (std::vector<TRect>{{0, 0, 64, 64}, {64, 0, 100, 64}, {0, 64, 64, 100}, {64, 64, 100, 100}}));
  EXPECT_EQ(tiles(100, 100, 2), (std::vector<TRect>{{0, 0, 100, 100}}));
  // 160 splits into 64, 64 and 32.
  EXPECT_EQ(tiles(160, 40, 4).size(), 3u);
  EXPECT_EQ(tiles(160, 40, 4).back(), (TRect{128, 0, 160, 40}));
  EXPECT_TRUE(tiles(0, 40, 4).empty());
}

// A 4x picture is the shadow and the slices drawn at four times the size and reduced.
TEST_F(PiePaintTest, ASupersampledPieIsItsEnlargedDrawingReduced) {
  for (Integer factor : {2, 4}) {
    TTestPie* pie = TwoSlices(100, 90);
    pie->SetPieZAngle(40);
    pie->SetQuality(factor == 4 ? zu::smMMXSmoothing4x : zu::smMMXSmoothing2x);
    // Kept to show later that rendering has put the control's geometry back.
    const zu::TZuPieGeometry direct = pie->GetGeometry();

    vcl::TBitmap large;
    large.SetPixelFormat(vcl::pf32bit);
    large.SetSize(100 * factor, 90 * factor);
    large.GetCanvas()->GetBrush()->SetColor(vcl::clWhite);
    large.GetCanvas()->FillRect(TRect{0, 0, 100 * factor, 90 * factor});
    // DrawPie works from the geometry set here, so the enlarged layout has to come first. The
    // second InitPieData call returns the pie to its own size and a scale of 1.
    pie->InitPieData(TRect{0, 0, 100 * factor, 90 * factor}, factor);
    pie->DrawPie(large.GetCanvas(), true);
    pie->InitPieData(pie->GetClientRect(), 1);
    vcl::TBitmap expected;
    expected.SetPixelFormat(vcl::pf32bit);
    expected.SetSize(100, 90);
    auto* target = static_cast<vcl::Byte*>(expected.ScanLine(0));
    auto* source = static_cast<vcl::Byte*>(large.ScanLine(0));
    // The signed distance between two rows, which is negative when the bitmap is stored bottom up.
    const Integer targetPitch = Integer(static_cast<vcl::Byte*>(expected.ScanLine(1)) - target);
    const Integer sourcePitch = Integer(static_cast<vcl::Byte*>(large.ScanLine(1)) - source);
    (factor == 4 ? zu::ZuResample4x32MMX : zu::ZuResample2x32MMX)(
        target, targetPitch, TRect{0, 0, 100, 90}, source, sourcePitch, 0, 0);

    EXPECT_EQ(Pixels(pie->GetPieBitmap()), Pixels(&expected)) << factor;
    // The rendering leaves the geometry of the control's own size behind.
    EXPECT_EQ(pie->GetPieRect(), direct.PieRect);
    EXPECT_EQ(pie->GetDrawScale(), 1);
  }
}

TEST_F(PiePaintTest, APieTooLargeToEnlargeIsDrawnDirectly) {
  TTestPie* pie = TwoSlices(1100, 1030);
  vcl::TBitmap direct;
  CopyPicture(pie, direct);
  // At 4x the enlarged picture would be 4400 by 4120 pixels and smoothing is skipped; at 2x it is
  // 2200 by 2060 and still takes place.
  pie->SetQuality(zu::smMMXSmoothing4x);
  EXPECT_EQ(Pixels(pie->GetPieBitmap()), Pixels(&direct));
  pie->SetQuality(zu::smMMXSmoothing2x);
  EXPECT_NE(Pixels(pie->GetPieBitmap()), Pixels(&direct));
}

TEST_F(PiePaintTest, ATransparentPieIsPaintedOverWhatLiesBehindIt) {
  // Without a frame the form's picture starts at its client area.
  Host->SetBorderStyle(vcl::bsNone);
  Host->SetColor(vcl::clTeal);
  TTestPie* pie = TwoSlices();
  Host->Invalidate();
  Pump();
  using vcl::testsupport::ControlPicture;
  EXPECT_EQ(ControlPicture::Of(Backend, Host, pie).At(2, 2), vcl::clWhite);
  for (auto quality : {zu::smNoSmoothing, zu::smMMXSmoothing4x}) {
    pie->SetQuality(quality);
    pie->SetTransparent(true);
    // The form is invalidated and its messages pumped before the window is read, so that the
    // picture shows the new settings.
    Host->Invalidate();
    Pump();
    const ControlPicture shown = ControlPicture::Of(Backend, Host, pie);
    // The corner 2, 2 lies outside the disc and 120, 100 inside the red slice. Both are far from
    // an edge, so smoothing leaves their colours pure.
    EXPECT_EQ(shown.At(2, 2), vcl::clTeal);
    EXPECT_EQ(shown.At(120, 100), vcl::clRed);
    // Opaque again, so that the next round really switches transparency on.
    pie->SetTransparent(false);
  }
}

TEST_F(PiePaintTest, ANegativeElevationLooksAsItsMagnitude) {
  TTestPie* pie = TwoSlices();
  pie->SetPieStartAngle(100);
  pie->SetPieZAngle(45);
  const std::vector<TColor> positive = Pixels(pie->GetPieBitmap());
  pie->SetPieZAngle(90);
  // Shows that the elevation matters, so that the match at -45 cannot come from a picture that
  // never changed.
  ASSERT_NE(Pixels(pie->GetPieBitmap()), positive);
  pie->SetPieZAngle(-45);
  EXPECT_EQ(Pixels(pie->GetPieBitmap()), positive);
}

TEST_F(PiePaintTest, ALegendTooLongForItsRoomEndsInAnEllipsis) {
  TTestPie* pie = TwoSlices(200, 160);
  pie->SetShowLegend(true);
  const vcl::String legend = "Supercalifragilisticexpialidocious";
  TZuPieValue* value = pie->GetValues()->GetItem(0);
  value->SetLegend(legend);
  value->SetShowLegend(true);
  const TRect measured = pie->GetLegendRect(pie->GetPieBitmap()->GetCanvas());
  // Measured as cut: within half the width.
  EXPECT_LE(measured.right, 100);
  EXPECT_GT(measured.right, 80);
  EXPECT_EQ(value->GetLegend(), legend);
  // The text drawn is the longest start of the word that fits with "...", within the legend.
  vcl::TCanvas* canvas = pie->GetPieBitmap()->GetCanvas();
  const Integer h = canvas->TextHeight("W");
  vcl::String shown = legend;
  TRect room{h + 4, 0, 100, h};
  // Draws nothing: with DT_CALCRECT and DT_MODIFYSTRING the call measures the text and writes the
  // shortened form back into shown. The room starts behind the swatch at h + 4 and ends at 100,
  // half the pie's width.
  win::DrawTextA(
      canvas->GetHandle(), shown, &room,
      win::DT_WORDBREAK | win::DT_END_ELLIPSIS | win::DT_MODIFYSTRING | win::DT_CALCRECT);
  EXPECT_EQ(shown.substr(shown.size() - 3), "...");
  EXPECT_LE(room.right, 100);
}

}  // namespace
}  // namespace zutest
