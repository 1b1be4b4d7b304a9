/*
 * Checks a level meter made of two columns of horizontal segments above a percentage text. The
 * helpers turn its bitmap into data that can be compared: runs of a colour in a column, the number
 * of lit rows, and the pixels of the text band against a freshly drawn reference. The tests also
 * separate the ways of changing the meter: RepaintGrid stores a value and lights the rows for it,
 * while SetValue at run time just stores it until something else redraws the picture.
 */
#include <vector>

#include "components/charts/ChartFixture.h"
#include "platform/gdi/Draw.h"
#include "platform/gdi/text/TextApi.h"
#include "platform/user/Painting.h"
#include "src/foundation/ZuColorUtils.h"

namespace zutest {
namespace {

using vcl::Integer;
using vcl::TColor;
using zu::TZuSimpleGrid;

class SimpleGridTest : public ChartFixture {
 protected:
  // The tops of the runs of Color in column X between the frame rows, with their lengths.
  static std::vector<std::pair<Integer, Integer>> RunsInColumn(vcl::TBitmap* Bitmap, Integer X,
                                                               TColor Color) {
    std::vector<std::pair<Integer, Integer>> runs;
    // The top and bottom rows belong to the frame, which has the same colour as unlit segments and
    // would otherwise count as runs.
    for (Integer y = 1; y < Bitmap->GetHeight() - 1; ++y) {
      if (PixelOf(Bitmap, X, y) != Color) continue;
      // Extends the last run when this row directly follows it. Matches in rows 7, 8 and 11 give
      // {7, 2} and {11, 1}.
      if (!runs.empty() && runs.back().first + runs.back().second == y) {
        ++runs.back().second;
      } else {
        runs.push_back({y, 1});
      }
    }
    return runs;
  }

  // Rows (1 = top) whose left segment is not in the unlit colour.
  static Integer LitRows(TZuSimpleGrid* Meter, Integer Rows, Integer FirstTop, Integer Pitch) {
    Integer lit = 0;
    for (Integer row = 1; row <= Rows; ++row) {
      const Integer top = FirstTop + (row - 1) * Pitch;
      if (PixelOf(Meter->GetBitmap(), 7, top) != Meter->GetGridLinesColor()) ++lit;
    }
    return lit;
  }

  // The band's pixels as a meter of the same look draws Text there.
  static std::vector<TColor> ReferenceBand(TZuSimpleGrid* Meter, vcl::TRect Band,
                                           const vcl::String& Text) {
    vcl::TBitmap reference;
    reference.SetSize(Meter->GetWidth(), Meter->GetHeight());
    vcl::TCanvas* canvas = reference.GetCanvas();
    canvas->SetFont(Meter->GetFont());
    canvas->GetFont()->SetColor(Meter->GetScaleColor());
    canvas->GetBrush()->SetColor(Meter->GetBackGroundColor());
    canvas->FillRect(Band);
    win::DrawTextA(canvas->GetHandle(), Text.c_str(), Integer(Text.size()), &Band,
                   win::DT_SINGLELINE | win::DT_VCENTER | win::DT_CENTER);
    return Pixels(&reference, Band);
  }

  static std::vector<TColor> Pixels(vcl::TBitmap* Bitmap, vcl::TRect Band) {
    std::vector<TColor> pixels;
    for (Integer y = Band.top; y < Band.bottom; ++y) {
      for (Integer x = Band.left; x < Band.right; ++x) pixels.push_back(PixelOf(Bitmap, x, y));
    }
    return pixels;
  }
};

TEST_F(SimpleGridTest, StartsWithTheDeclaredValuesAndAnUnlitPicture) {
  auto* meter = Place<TZuSimpleGrid>();
  EXPECT_EQ(meter->GetWidth(), 60);
  EXPECT_EQ(meter->GetHeight(), 100);
  EXPECT_EQ(meter->GetStyle(), zu::DS_Classic);
  EXPECT_EQ(meter->GetBackGroundColor(), vcl::clBlack);
  EXPECT_EQ(meter->GetGridLinesColor(), vcl::clGreen);
  // These two differ from what SetStyle(DS_Classic) gives, which is lime and green, although the
  // style reported at the start is the same.
  EXPECT_EQ(meter->GetTopShowLineColor(), vcl::clRed);
  EXPECT_EQ(meter->GetBottomShowLineColor(), vcl::clBlue);
  EXPECT_EQ(meter->GetScaleColor(), vcl::clGreen);
  EXPECT_EQ(meter->GetGridThickness(), 2);
  EXPECT_EQ(meter->GetValue(), 0);
  vcl::TBitmap* bitmap = meter->GetBitmap();
  EXPECT_EQ(bitmap->GetWidth(), 60);
  EXPECT_EQ(bitmap->GetHeight(), 100);
  // A one-pixel frame of the grid colour around the background.
  EXPECT_EQ(PixelOf(bitmap, 0, 0), vcl::clGreen);
  EXPECT_EQ(PixelOf(bitmap, 59, 99), vcl::clGreen);
  EXPECT_EQ(PixelOf(bitmap, 1, 1), vcl::clBlack);
  // The default meter has 17 rows with tops at 7, 11 and so on up to 7 + 16 * 4 = 71.
  EXPECT_EQ(LitRows(meter, 17, 7, 4), 0);
}

// A meter size with the segment rows, the two columns and the text band expected for it.
struct MeterGeometryCase {
  Integer Width, Height, Thickness;
  Integer Rows, FirstTop, SegmentHeight, Pitch;
  Integer LeftFrom, LeftTo, RightFrom, RightTo;  // right ends exclusive
  vcl::TRect TextBand;
};

class MeterGeometry : public SimpleGridTest,
                      public ::testing::WithParamInterface<MeterGeometryCase> {};

TEST_P(MeterGeometry, SegmentsColumnsAndTextBandLieWhereTheSizeSays) {
  const MeterGeometryCase& c = GetParam();
  auto* meter = Place<TZuSimpleGrid>(c.Width, c.Height);
  meter->SetScaleColor(vcl::clYellow);  // keeps the text apart from the segments
  meter->SetGridThickness(c.Thickness);
  vcl::TBitmap* bitmap = meter->GetBitmap();

  // Checks the first and last pixel column of both segment columns, and below that the columns
  // just outside them, so a shift or a change of width by one pixel is noticed. With no rows the
  // expected list is empty.
  for (Integer x : {c.LeftFrom, c.LeftTo - 1, c.RightFrom, c.RightTo - 1}) {
    std::vector<std::pair<Integer, Integer>> expected;
    for (Integer row = 0; row < c.Rows; ++row) {
      expected.push_back({c.FirstTop + row * c.Pitch, c.SegmentHeight});
    }
    EXPECT_EQ(RunsInColumn(bitmap, x, vcl::clGreen), expected) << "column " << x;
  }
  // The background between the columns and beside them.
  for (Integer x : {c.LeftFrom - 1, c.LeftTo, c.RightFrom - 1, c.RightTo}) {
    EXPECT_TRUE(RunsInColumn(bitmap, x, vcl::clGreen).empty()) << "column " << x;
  }
  EXPECT_EQ(Pixels(bitmap, c.TextBand), ReferenceBand(meter, c.TextBand, "0%"));
}

// The row counts fit (Height - 30) / pitch rounded down, with a pitch of twice the drawn
// thickness: 70 / 4 gives 17, 70 / 6 gives 11, 10 / 4 gives 2 and 3 / 4 gives 0. Where there are
// rows, the band starts at FirstTop + Rows * Pitch, as in 7 + 17 * 4 = 75.
INSTANTIATE_TEST_SUITE_P(
    Sizes, MeterGeometry,
    ::testing::Values(
        // The default control: 17 rows at a pitch of 4, columns 7..28 and 32..53.
        MeterGeometryCase{60, 100, 2, 17, 7, 2, 4, 7, 28, 32, 53, {1, 75, 59, 99}},
        MeterGeometryCase{61, 100, 3, 11, 7, 3, 6, 7, 28, 32, 53, {1, 73, 60, 99}},
        MeterGeometryCase{60, 40, 2, 2, 7, 2, 4, 7, 28, 32, 53, {1, 15, 59, 39}},
        // Too low for a row: the text is centred in the band from H - 30.
        MeterGeometryCase{60, 33, 2, 0, 0, 0, 0, 7, 28, 32, 53, {1, 3, 59, 32}},
        // A thickness below 1 is drawn as 1.
        MeterGeometryCase{60, 100, 0, 35, 7, 1, 2, 7, 28, 32, 53, {1, 77, 59, 99}},
        MeterGeometryCase{60, 100, -4, 35, 7, 1, 2, 7, 28, 32, 53, {1, 77, 59, 99}}));

// A value passed to RepaintGrid, with the lit rows, the stored value and the text that follow from
// it.
struct LitCase {
  vcl::Cardinal Shown;
  Integer LitRows;
  Integer StoredValue;
  const char* Text;
};

class MeterLitRows : public SimpleGridTest, public ::testing::WithParamInterface<LitCase> {};

TEST_P(MeterLitRows, RepaintGridLightsTheBottomRowsAndWritesTheValue) {
  const LitCase& c = GetParam();
  auto* meter = Place<TZuSimpleGrid>();
  // The scale colour starts out the same green as the grid, so the text gets a colour of its own.
  meter->SetScaleColor(vcl::clYellow);
  meter->RepaintGrid(c.Shown);
  EXPECT_EQ(LitRows(meter, 17, 7, 4), c.LitRows);
  EXPECT_EQ(meter->GetValue(), c.StoredValue);
  const vcl::TRect band{1, 75, 59, 99};
  EXPECT_EQ(Pixels(meter->GetBitmap(), band), ReferenceBand(meter, band, c.Text));
}

// Lit rows are value * 17 / 100 rounded down: 50 gives 8.5 and so 8, 33 gives 5.61 and so 5. A
// value above 100 counts as 0, also for the stored value, and -7 becomes a huge unsigned number
// that ends the same way.
INSTANTIATE_TEST_SUITE_P(Values, MeterLitRows,
                         ::testing::Values(LitCase{0, 0, 0, "0%"}, LitCase{100, 17, 100, "100%"},
                                           LitCase{50, 8, 50, "50%"}, LitCase{33, 5, 33, "33%"},
                                           LitCase{101, 0, 0, "0%"},
                                           LitCase{vcl::Cardinal(-7), 0, 0, "0%"}));

TEST_F(SimpleGridTest, LitRowsRunFromTheTopColourToTheBottomColour) {
  auto* meter = Place<TZuSimpleGrid>();
  meter->RepaintGrid(50);
  vcl::TBitmap* bitmap = meter->GetBitmap();
  // Row 10 of 17 (top 43): red + MulDiv(10, -255, 13), blue + MulDiv(10, 255, 13).
  EXPECT_EQ(PixelOf(bitmap, 7, 43), TColor(0xC4003B));
  // The last column of the right segments, in the second pixel row of the same segment.
  EXPECT_EQ(PixelOf(bitmap, 52, 44), TColor(0xC4003B));
  EXPECT_EQ(PixelOf(bitmap, 7, 71), vcl::clBlue);   // row 17
  EXPECT_EQ(PixelOf(bitmap, 7, 39), vcl::clGreen);  // row 9, unlit
}

TEST_F(SimpleGridTest, TheTextShowsTheStoredValueUnclampedUntilItIsDrawnLit) {
  auto* meter = Place<TZuSimpleGrid>();
  meter->SetScaleColor(vcl::clYellow);
  // SetValue keeps 150 as given, whereas RepaintGrid would turn it into 0.
  meter->SetValue(150);
  meter->InitRepaint();
  const vcl::TRect band{1, 75, 59, 99};
  EXPECT_EQ(Pixels(meter->GetBitmap(), band), ReferenceBand(meter, band, "150%"));
  // Guards against a text that loses its last character or its percent sign's place.
  EXPECT_NE(Pixels(meter->GetBitmap(), band), ReferenceBand(meter, band, "15%"));
  EXPECT_EQ(meter->GetValue(), 150);
}

TEST_F(SimpleGridTest, SettingValueAtRunTimeChangesNoPixel) {
  auto* meter = Place<TZuSimpleGrid>();
  meter->RepaintGrid(30);
  const std::vector<TColor> before = Pixels(meter->GetBitmap(), {0, 0, 60, 100});
  meter->SetValue(80);
  // Even a full repaint copies the old picture, because painting at run time does not redraw it
  // from the stored value.
  meter->Repaint();
  Pump();
  EXPECT_EQ(meter->GetValue(), 80);
  EXPECT_EQ(Pixels(meter->GetBitmap(), {0, 0, 60, 100}), before);
}

TEST_F(SimpleGridTest, TheDesignerShowsTheValueLitOnEveryPaint) {
  auto* meter = Place<TZuSimpleGrid>();
  meter->SetDesigning(true);
  meter->SetValue(80);
  meter->Repaint();
  Pump();
  // 80 * 17 / 100 is 13.6, so 13 rows are lit.
  EXPECT_EQ(LitRows(meter, 17, 7, 4), 13);
}

TEST_F(SimpleGridTest, AFontChangeRedrawsLitForTheStoredValue) {
  auto* meter = Place<TZuSimpleGrid>();
  meter->SetValue(100);
  // Storing the value lights nothing; the font change below triggers the redraw that does.
  EXPECT_EQ(LitRows(meter, 17, 7, 4), 0);
  meter->GetFont()->SetSize(10);
  EXPECT_EQ(LitRows(meter, 17, 7, 4), 17);
}

TEST_F(SimpleGridTest, AResizeRedrawsUnlitAtTheNewSize) {
  auto* meter = Place<TZuSimpleGrid>();
  meter->RepaintGrid(100);
  meter->SetBounds(0, 0, 80, 120);
  Pump();
  EXPECT_EQ(meter->GetBitmap()->GetWidth(), 80);
  EXPECT_EQ(meter->GetBitmap()->GetHeight(), 120);
  // The new height gives (120 - 30) / 4 = 22 rows. The earlier 100 is not lit again.
  EXPECT_EQ(LitRows(meter, 22, 7, 4), 0);
  EXPECT_EQ(PixelOf(meter->GetBitmap(), 79, 119), vcl::clGreen);
}

TEST_F(SimpleGridTest, PaintCopiesThePictureToTheWindow) {
  auto* meter = Place<TZuSimpleGrid>();
  meter->RepaintGrid(100);
  Pump();
  win::HDC dc = win::GetDC(meter->GetHandle());
  // Reads the window itself, not the bitmap; 71 is the top of row 17, which has the pure bottom
  // colour.
  EXPECT_EQ(TColor(win::GetPixel(dc, 7, 71)), vcl::clBlue);
  EXPECT_EQ(TColor(win::GetPixel(dc, 0, 0)), vcl::clGreen);
  win::ReleaseDC(meter->GetHandle(), dc);
}

// A preset with its colours; the scale and the grid lines share one.
struct StyleCase {
  zu::TZuSimpleGridStyle Style;
  TColor BackGround, TopShowLine, BottomShowLine, ScaleAndGridLines;
};

class MeterStyles : public SimpleGridTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(MeterStyles, AStyleSetsItsFiveColours) {
  const StyleCase& c = GetParam();
  auto* meter = Place<TZuSimpleGrid>();
  meter->SetStyle(c.Style);
  EXPECT_EQ(meter->GetBackGroundColor(), c.BackGround);
  EXPECT_EQ(meter->GetTopShowLineColor(), c.TopShowLine);
  EXPECT_EQ(meter->GetBottomShowLineColor(), c.BottomShowLine);
  EXPECT_EQ(meter->GetScaleColor(), c.ScaleAndGridLines);
  EXPECT_EQ(meter->GetGridLinesColor(), c.ScaleAndGridLines);
  vcl::TBitmap* bitmap = meter->GetBitmap();
  // Some presets use system colours, which are indices and not RGB values, so they are converted
  // before being compared with a pixel.
  EXPECT_EQ(PixelOf(bitmap, 0, 0), vcl::ColorToRGB(c.ScaleAndGridLines));
  EXPECT_EQ(PixelOf(bitmap, 1, 1), vcl::ColorToRGB(c.BackGround));
  EXPECT_EQ(PixelOf(bitmap, 7, 7), vcl::ColorToRGB(c.ScaleAndGridLines));
  meter->RepaintGrid(100);
  // The bitmap pointer fetched earlier is read again here, so RepaintGrid must draw into the same
  // bitmap. Row 17 has the pure bottom colour, while row 1 is already one step of 17 into the
  // gradient.
  EXPECT_EQ(PixelOf(bitmap, 7, 71), vcl::ColorToRGB(c.BottomShowLine));
  EXPECT_EQ(PixelOf(bitmap, 7, 7), zu::GetGradientColor(c.TopShowLine, c.BottomShowLine, 1, 17));
}

INSTANTIATE_TEST_SUITE_P(
    Presets, MeterStyles,
    ::testing::Values(
        StyleCase{zu::DS_Classic, vcl::clBlack, vcl::clLime, vcl::clGreen, vcl::clGreen},
        StyleCase{zu::DS_Olive, vcl::clWhite, vcl::clActiveCaption, vcl::clGradientActiveCaption,
                  vcl::clMoneyGreen},
        StyleCase{zu::DS_Acid, vcl::clSilver, vcl::clRed, vcl::clLime, vcl::clAqua},
        StyleCase{zu::DS_XPStyle, vcl::clWhite, vcl::clRed, vcl::clGreen, vcl::clSkyBlue}));

TEST_F(SimpleGridTest, AStyleOutsideThePresetsOnlyStoresItself) {
  auto* meter = Place<TZuSimpleGrid>();
  // A colour of its own shows that the unknown style leaves the colours alone.
  meter->SetBackGroundColor(vcl::clNavy);
  meter->SetStyle(zu::TZuSimpleGridStyle(7));
  EXPECT_EQ(meter->GetStyle(), zu::TZuSimpleGridStyle(7));
  EXPECT_EQ(meter->GetBackGroundColor(), vcl::clNavy);
  EXPECT_EQ(PixelOf(meter->GetBitmap(), 1, 1), vcl::clNavy);
}

}  // namespace
}  // namespace zutest
