/*
 * Checks the numbers behind the pie's picture: radius, centre, tilt, slice angles and the room
 * left for a legend. Each test places a pie on the host form, sets properties or values and reads
 * the resulting layout back, so a setter must take effect by the next getter. Expected radii are
 * worked out from the control's size and the default shadow, either by hand or by a helper that
 * repeats the fitting rule. Angles are in degrees and grow clockwise on the screen, as y points
 * down.
 */
#include <cmath>
#include <numbers>

#include "components/charts/PieFixture.h"

namespace zutest {
namespace {

using vcl::Integer;
using zu::TZuCustomPie;
using zu::TZuPieValue;

class PieGeometryTest : public PieFixture {
 protected:
  // The largest radius of a flat disc whose default shadow fits Width x Height:
  // 2R < Width - 10 sqrt 2 and 2R < Height - 5 sqrt 2.
  static Integer FittingRadius(Integer Width, Integer Height) {
    // The rounding keeps both inequalities strict. For 160 x 160 the width decides: 145.86 / 2 is
    // 72.93, rounded up to 73, less one is 72. A room of exactly 144 would give 71, not 72.
    const double room = std::min(Width - 10 * std::sqrt(2.0), Height - 5 * std::sqrt(2.0));
    return Integer(std::ceil(room / 2)) - 1;
  }

  // A pie with one line of legend for each given text.
  TTestPie* PieWithLegend(Integer Width, Integer Height, zu::TZuPieLegendPosition Position,
                          std::initializer_list<const char*> Legends) {
    TTestPie* pie = PlacePie(Width, Height);
    pie->SetShowLegend(true);
    pie->SetPieLegendPosition(Position);
    zu::TZuPieValues* values = pie->GetValues();
    values->BeginUpdate();
    for (const char* legend : Legends) {
      // The values keep their initial 10, so the slices are equal and just the legend differs
      // between pies.
      TZuPieValue* value = values->Add();
      value->SetLegend(legend);
      value->SetShowLegend(true);
    }
    values->EndUpdate();
    return pie;
  }
};

TEST_F(PieGeometryTest, StartsWithTheDeclaredValues) {
  TTestPie* pie = PlacePie();
  EXPECT_EQ(pie->GetWidth(), 160);
  EXPECT_EQ(pie->GetHeight(), 160);
  EXPECT_EQ(pie->GetPieBorderOffset(), 0);
  EXPECT_EQ(pie->GetPieZAngle(), 90);
  EXPECT_EQ(pie->GetPieHeight(), 10);
  EXPECT_EQ(pie->GetPieLineColor(), vcl::clBlack);
  EXPECT_EQ(pie->GetPieLineWidth(), 1);
  EXPECT_EQ(pie->GetPieShadow()->GetColor(), vcl::clBlack);
  EXPECT_EQ(pie->GetPieShadow()->GetAngle(), 45);
  EXPECT_EQ(pie->GetPieShadow()->GetDistance(), 10);
  EXPECT_EQ(pie->GetPieShadow()->GetAlpha(), 50);
  EXPECT_FALSE(pie->GetShowLegend());
  EXPECT_EQ(pie->GetQuality(), zu::smNoSmoothing);
  EXPECT_EQ(pie->GetPieStartAngle(), 0);
  EXPECT_EQ(pie->GetPieEdgeColor(), zu::SurfaceColor);
  EXPECT_EQ(pie->GetPieText()->GetTextType(), zu::ctCaption);
  EXPECT_FALSE(pie->GetPieText()->GetTextFrame());
  EXPECT_EQ(pie->GetPieText()->GetTextFrameColor(), vcl::clInfoBk);
  EXPECT_FALSE(pie->GetTransparent());
  EXPECT_EQ(pie->GetPieLegendPosition(), zu::lpLeft);
  EXPECT_TRUE(pie->GetControlStyle().Contains(vcl::csReplicatable));
  EXPECT_EQ(pie->GetSampleValues(), nullptr);
  EXPECT_EQ(pie->GetHoverValue(), nullptr);

  // Without a caption the display name falls back to the class name.
  TZuPieValue* value = pie->GetValues()->Add();
  EXPECT_EQ(value->GetValue(), 10.0);
  EXPECT_EQ(value->GetDisplayName(), "TZuPieValue");
  value->SetCaption("Cars");
  EXPECT_EQ(value->GetDisplayName(), "Cars");
}

TEST_F(PieGeometryTest, NewValuesTakeTheirColoursFromTheSeededGenerator) {
  const vcl::TColor table[] = {0xFFFFFF, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                               0x808000, 0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF,
                               0xFF0000, 0xFF00FF, 0xFFFF00, 0xC0C0C0};
  TTestPie* pie = PlacePie();
  // The expected colours are drawn first and the seed is then set again. This holds only while Add
  // takes exactly one Random(16) per value; one more draw would shift all later colours.
  vcl::RandSeed = 77;
  std::vector<vcl::TColor> expected;
  for (int i = 0; i < 8; ++i) expected.push_back(table[vcl::Random(16)]);
  vcl::RandSeed = 77;
  for (int i = 0; i < 8; ++i) EXPECT_EQ(pie->GetValues()->Add()->GetColor(), expected[i]) << i;
}

TEST_F(PieGeometryTest, TheDefaultPieIsLiftedByHalfItsShadow) {
  TTestPie* pie = PlacePie();
  SetValues(pie, {{1, vcl::clRed}, {1, vcl::clLime}, {2, vcl::clBlue}});
  // With radius 73 the disc and its shadow (14.14 wide) would not fit 160 pixels.
  EXPECT_EQ(pie->GetPieRadius(), 72);
  // The shadow reaches 10 / sqrt 2 = 7.07 below the disc. Half of that, cut to 3, lifts the centre
  // from 80 to 77, so the rectangle runs from 77 - 72 = 5 to 77 + 72 = 149.
  EXPECT_EQ(pie->GetPieRect(), vcl::Rect(8, 5, 152, 149));
  EXPECT_EQ(pie->GetPieCenterX(), 80);
  EXPECT_EQ(pie->GetPieCenterY(), 77);
  EXPECT_EQ(pie->GetValuesTotal(), 4);
}

TEST_F(PieGeometryTest, SlicesEndWhereTheirShareOfTheTotalSays) {
  TTestPie* pie = PlacePie();
  // Negative values count by their magnitude.
  SetValues(pie, {{1, vcl::clRed}, {-1, vcl::clLime}, {-2, vcl::clBlue}});
  zu::TZuPieValues* values = pie->GetValues();
  // The magnitudes add up to 4, so the first slice takes 1/4 of 360 degrees. Each slice starts
  // where the one before it ends.
  EXPECT_DOUBLE_EQ(values->GetItem(0)->GetEndAngle(), 90);
  EXPECT_DOUBLE_EQ(values->GetItem(1)->GetEndAngle(), 180);
  EXPECT_DOUBLE_EQ(values->GetItem(2)->GetEndAngle(), 360);
  // End points lie on the rim: 90 degrees points down.
  EXPECT_NEAR(values->GetItem(0)->GetEndX(), 80, 1e-9);
  EXPECT_NEAR(values->GetItem(0)->GetEndY(), 77 + 72, 1e-9);
  // The first slice is the lower right quarter, the third the upper half.
  EXPECT_EQ(pie->GetValueAtXY(110, 107), values->GetItem(0));
  EXPECT_EQ(pie->GetValueAtXY(50, 107), values->GetItem(1));
  EXPECT_EQ(pie->GetValueAtXY(80, 40), values->GetItem(2));

  // The first slice now runs from -90 to 0 degrees, the upper right quarter, and its end angle is
  // not reduced into one turn.
  pie->SetPieStartAngle(-90);
  EXPECT_DOUBLE_EQ(values->GetItem(0)->GetEndAngle(), 0);
  EXPECT_EQ(pie->GetValueAtXY(110, 47), values->GetItem(0));
}

TEST_F(PieGeometryTest, AnglesReduceIntoOneTurn) {
  struct Case {
    double angle, reduced;
  };
  // 360 stays 360 while -360 becomes 0, so both ends of the turn can occur as results.
  for (const Case& c : {Case{-30, 330}, {725, 5}, {360, 360}, {-360, 0}, {-725, 355}, {45, 45}})
    EXPECT_DOUBLE_EQ(TZuCustomPie::ReduceAngle(c.angle), c.reduced) << c.angle;
  // The arc runs forwards from the first angle to the second, through 0 if need be: 350 to 10 is
  // 20 degrees, the other way round 340.
  EXPECT_DOUBLE_EQ(TZuCustomPie::ArcAngleLength(350, 10), 20);
  EXPECT_DOUBLE_EQ(TZuCustomPie::ArcAngleLength(10, 350), 340);
  EXPECT_DOUBLE_EQ(TZuCustomPie::ArcAngleLength(-30, 30), 60);
}

TEST_F(PieGeometryTest, TheElevationTiltsTheDiscAndShowsItsSide) {
  TTestPie* pie = PlacePie();
  SetValues(pie, {{1, vcl::clRed}, {3, vcl::clBlue}});
  // At 90 degrees the disc is seen from straight above. The cosine of pi / 2 is not exactly 0 in a
  // double, hence the tolerance.
  EXPECT_NEAR(pie->GetPieDepth(), 0, 1e-12);
  EXPECT_EQ(pie->GetPieYInset(), 0);

  pie->SetPieZAngle(30);
  const double r = pie->GetPieRadius();
  EXPECT_DOUBLE_EQ(pie->GetPieDepth(), std::cos(std::numbers::pi / 6) * 10);
  // The inset is what the tilt takes off the vertical half axis: sin 30 is 1/2, so half of the
  // radius remains.
  EXPECT_NEAR(r - pie->GetPieYInset(), r / 2, 1e-9);

  pie->SetPieZAngle(45);
  // This has to be a copy, because the next setter lays the pie out again.
  const zu::TZuPieGeometry positive = pie->GetGeometry();
  pie->SetPieZAngle(-45);
  EXPECT_EQ(pie->GetPieRect(), positive.PieRect);
  EXPECT_DOUBLE_EQ(pie->GetPieDepth(), positive.PieDepth);
  EXPECT_DOUBLE_EQ(pie->CalcZAngle(), std::numbers::pi / 4);
  // 135 degrees is 45 short of the half turn and so gives the same elevation as 45 and -45.
  pie->SetPieZAngle(135);
  EXPECT_DOUBLE_EQ(pie->CalcZAngle(), std::numbers::pi / 4);
}

TEST_F(PieGeometryTest, TheBorderOffsetIsAtMostAQuarterOfTheWidth) {
  TTestPie* pie = PlacePie();
  pie->SetPieBorderOffset(100);
  // The limit follows the width: 160 / 4 = 40.
  EXPECT_EQ(pie->GetPieBorderOffset(), 40);
  pie->SetPieBorderOffset(10);
  SetValues(pie, {{1, vcl::clRed}});
  // 160 > 14.14 + 20 + 2R gives 62.
  EXPECT_EQ(pie->GetPieRadius(), 62);
}

TEST_F(PieGeometryTest, ALegendTakesItsSideUnlessTheDiscNeedsTheRoom) {
  // Two lines at the top leave the disc 160 - 2 lines high.
  TTestPie* pie = PieWithLegend(160, 160, zu::lpTop, {"one", "two"});
  const vcl::TRect legend = pie->GetLegendRect(pie->GetPieBitmap()->GetCanvas());
  const Integer line = pie->GetPieBitmap()->GetCanvas()->TextHeight("W") + 4;
  // The width of the legend depends on the font, so its right edge is taken from the result and
  // only the other three sides are checked.
  EXPECT_EQ(legend, vcl::Rect(0, 0, legend.right, 2 * line));
  EXPECT_TRUE(pie->GetLegendFits());
  const Integer expected = FittingRadius(160, 160 - 2 * line);
  EXPECT_EQ(pie->GetPieRadius(), expected);
  // The disc is centred in the room below the legend and lifted by 3 there too.
  EXPECT_EQ(pie->GetPieRect().top, 2 * line + (160 - 2 * line) / 2 - expected - 3);

  // A legend taller than the disc's diameter gives up its room: the disc is the default one.
  TTestPie* tall =
      PieWithLegend(160, 160, zu::lpTop, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"});
  EXPECT_FALSE(tall->GetLegendFits());
  EXPECT_EQ(tall->GetPieRadius(), FittingRadius(160, 160));

  // At the left the legend gives way only once the radius is down to 8.
  TTestPie* wide = PieWithLegend(80, 160, zu::lpLeft, {"a long legend text"});
  const Integer legendWidth = wide->GetLegendRect(wide->GetPieBitmap()->GetCanvas()).right;
  EXPECT_TRUE(wide->GetLegendFits());
  EXPECT_EQ(wide->GetPieRadius(), FittingRadius(80 - legendWidth, 160));
  // Guards the premise: if the font made the legend too wide, this pie would no longer stand for
  // the case that keeps its legend.
  EXPECT_GT(wide->GetPieRadius(), 8);
  TTestPie* narrow = PieWithLegend(40, 160, zu::lpLeft, {"a long legend text"});
  EXPECT_LE(
      FittingRadius(40 - narrow->GetLegendRect(narrow->GetPieBitmap()->GetCanvas()).right, 160), 8);
  EXPECT_FALSE(narrow->GetLegendFits());
  // With the legend's room given back, 40 - 14.14 leaves 25.86 and so a radius of 12.
  EXPECT_EQ(narrow->GetPieRadius(), FittingRadius(40, 160));
}

TEST_F(PieGeometryTest, WithoutValuesOrATotalNothingIsLaidOut) {
  TTestPie* pie = PlacePie();
  EXPECT_FALSE(pie->GetGeometry().Drawable());
  // Values that add up to 0 must behave like no values, as there is no total to take a share of.
  SetValues(pie, {{0, vcl::clRed}, {0, vcl::clBlue}});
  EXPECT_FALSE(pie->GetGeometry().Drawable());
  EXPECT_EQ(pie->GetValuesTotal(), 0);
  EXPECT_EQ(pie->GetPieRegion(), nullptr);
  EXPECT_EQ(pie->GetValueAtXY(80, 77), nullptr);
  // No disc and no shadow: the background only.
  for (Integer y = 0; y < 160; y += 7)
    for (Integer x = 0; x < 160; x += 7)
      ASSERT_EQ(PixelOf(pie, x, y), vcl::ColorToRGB(pie->GetColor()));
}

TEST_F(PieGeometryTest, TotalsBeyondTheRangeOfADoubleStillDivideTheDisc) {
  TTestPie* pie = PlacePie();
  // The plain sum, 2e308, overflows to infinity and would make each share 0 instead of one half.
  SetValues(pie, {{1e308, vcl::clRed}, {1e308, vcl::clBlue}});
  EXPECT_DOUBLE_EQ(pie->GetValues()->GetItem(0)->GetEndAngle(), 180);
  pie->GetPieText()->SetTextType(zu::ctPercent);
  EXPECT_EQ(pie->GetValueText(pie->GetValues()->GetItem(0)), "50.00%");
}

}  // namespace
}  // namespace zutest
