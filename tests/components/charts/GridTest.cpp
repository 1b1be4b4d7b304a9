/*
 * Drives the scrolling graph one step at a time through RepaintGrid and checks the pixels of its
 * off-screen bitmap. A step moves the picture left by MoveDelta and adds a new piece for each
 * series at the visible right edge, which is why so many checks look near column 198 of a 200
 * pixel wide graph. The bitmap is wider than the control by an overhang. Tests that count grid
 * columns hide the scale first, since it takes up room on the left. Parameterised suites cover
 * plot heights, scrolling, marker lines, scale texts and values below one.
 */
#include <algorithm>
#include <climits>
#include <vector>

#include "components/charts/ChartFixture.h"
#include "platform/gdi/Draw.h"
#include "platform/gdi/raster/LineDda.h"
#include "platform/user/Painting.h"

namespace zutest {
namespace {

using vcl::Integer;
using vcl::TColor;
using zu::TZuGrid;
using zu::TZuGridValue;

class GridTest : public ChartFixture {
 protected:
  // Lists the colours row by row so that two pictures can be compared with one EXPECT_EQ. The
  // width and height are not part of the result, so only bitmaps of the same size should be
  // compared.
  static std::vector<TColor> AllPixels(vcl::TBitmap* Bitmap) {
    std::vector<TColor> pixels;
    for (Integer y = 0; y < Bitmap->GetHeight(); ++y) {
      for (Integer x = 0; x < Bitmap->GetWidth(); ++x) pixels.push_back(PixelOf(Bitmap, x, y));
    }
    return pixels;
  }
  // Every call to RepaintGrid is one step of the graph, so tests advance it by hand and need no
  // timer.
  static void Steps(TZuGrid* Grid, Integer Count) {
    for (Integer i = 0; i < Count; ++i) Grid->RepaintGrid();
  }
  // A graph on the host with one series plotting Value and no scale, so that vertical grid
  // lines start at x = 0 and lie at multiples of 15 before scrolling.
  TZuGrid* GraphOf(Integer Value, Integer Width = 200, Integer Height = 100) {
    auto* grid = Place<TZuGrid>(Width, Height);
    grid->GetScale()->SetShowScale(false);
    grid->GetGraphs()->Add()->SetDynamicValue(Value);
    return grid;
  }
};

TEST_F(GridTest, StartsWithTheDeclaredValues) {
  auto* grid = Place<TZuGrid>();
  EXPECT_EQ(grid->GetWidth(), 200);
  EXPECT_EQ(grid->GetHeight(), 100);
  EXPECT_EQ(grid->GetMoveDelta(), 1);
  EXPECT_EQ(grid->GetBackGroundColor(), vcl::clBlack);
  EXPECT_EQ(grid->GetGridLinesColor(), vcl::clGreen);
  EXPECT_EQ(grid->GetGridHeight(), 15);
  EXPECT_EQ(grid->GetGridWidth(), 15);
  EXPECT_EQ(grid->GetTopBevelHeight(), 5);
  EXPECT_EQ(grid->GetBottomBevelHeight(), 5);
  EXPECT_EQ(grid->GetGridThickness(), 1);
  EXPECT_EQ(grid->GetOverhang(), 50);
  EXPECT_EQ(grid->GetBitmap()->GetWidth(), 250);
  EXPECT_EQ(grid->GetBitmap()->GetHeight(), 100);
  EXPECT_EQ(grid->GetScale()->GetFont()->GetColor(), vcl::clGreen);
  EXPECT_EQ(grid->GetScale()->GetStyle(), zu::TS_Percent);
  TZuGridValue* series = grid->GetGraphs()->Add();
  EXPECT_EQ(series->GetValueName(), "TZuGridValue");
  EXPECT_EQ(series->GetBottomShowLineColor(), vcl::clBlue);
  EXPECT_EQ(series->GetTopShowLineColor(), vcl::clRed);
  EXPECT_EQ(series->GetLineThickness(), 1);
  EXPECT_EQ(series->GetBarThickness(), 4);
  EXPECT_FALSE(series->GetBarShowLine());
  zu::TZuGridMarkerLine* marker = grid->GetMarkerLines()->Add();
  EXPECT_EQ(marker->GetColor(), vcl::clMaroon);
  EXPECT_EQ(marker->GetThickness(), 1);
  EXPECT_EQ(marker->GetPosition(), 50);
  EXPECT_EQ(marker->GetStyle(), vcl::psSolid);
}

// The first four numbers set up the graph. The last three are what it must report after one step:
// the height of the plot, the row of the point and the value as stored.
struct PlotCase {
  Integer Height, TopBevel, BottomBevel, Value;
  Integer PlotHeight, Y, StoredValue;
};

class GridPlotHeights : public GridTest, public ::testing::WithParamInterface<PlotCase> {};

TEST_P(GridPlotHeights, AValueIsPlottedAtItsHeight) {
  const PlotCase& c = GetParam();
  TZuGrid* grid = GraphOf(c.Value, 200, c.Height);
  grid->SetTopBevelHeight(c.TopBevel);
  grid->SetBottomBevelHeight(c.BottomBevel);
  // The step comes after the bevels are set, because LastY is the row at which the latest step
  // plotted the value.
  grid->RepaintGrid();
  TZuGridValue* series = grid->GetGraphs()->GetItem(0);
  EXPECT_EQ(series->GetPlotHeight(), c.PlotHeight);
  EXPECT_EQ(series->GetLastY(), c.Y);
  EXPECT_EQ(series->GetDynamicValue(), c.StoredValue);
}

// The plot height is the height less both bevels and 2, so 100 - 10 - 20 - 2 = 68. A value lies at
// top bevel + 1 + plot height - its percentage of the plot: for 25 that is 11 + 68 - 17 = 62.
// Values above 100 are stored as 100, while negative ones are kept.
INSTANTIATE_TEST_SUITE_P(
    Values, GridPlotHeights,
    ::testing::Values(PlotCase{100, 5, 5, 0, 88, 94, 0}, PlotCase{100, 5, 5, 100, 88, 6, 100},
                      PlotCase{100, 5, 5, 50, 88, 50, 50}, PlotCase{100, 5, 5, 150, 88, 6, 100},
                      PlotCase{60, 5, 5, 50, 48, 30, 50}, PlotCase{100, 10, 20, 25, 68, 62, 25},
                      // Below the plot: clipped away, the y kept as it is, or for a value that
                      // would walk a line of billions of points far below the bitmap.
                      PlotCase{100, 5, 5, -20, 88, 111, -20},
                      PlotCase{100, 5, 5, INT_MIN, 88, 1700, INT_MIN},
                      PlotCase{100, 5, 5, INT_MAX, 88, 6, 100}));

TEST_F(GridTest, ALineTakesTheColourOfItsHeight) {
  TZuGrid* bottom = GraphOf(0);
  TZuGrid* top = GraphOf(100);
  // The first piece comes down from the top edge and passes through many colours. Further steps at
  // the same value add the flat line that is sampled here.
  Steps(bottom, 3);
  Steps(top, 3);
  EXPECT_EQ(PixelOf(bottom->GetBitmap(), 198, 94), vcl::clBlue);
  EXPECT_EQ(PixelOf(top->GetBitmap(), 198, 6), vcl::clRed);
  // Off-plot percentages wrap their bytes instead of failing.
  EXPECT_EQ(TZuGridValue::GetGradientColor(vcl::clBlue, vcl::clRed, 50), TColor(0x80007F));
  // Red is 255 * 106 / 100 = 270, which wraps to 0x0E. Blue is 255 - 270 = -15, which wraps to
  // 0xF1. TColor keeps blue in the high byte and red in the low one.
  EXPECT_EQ(TZuGridValue::GetGradientColor(vcl::clBlue, vcl::clRed, 106), TColor(0xF1000E));
}

// A moderate negative value keeps its y below the plot, and the next line starts there: the
// pixels in the plot are the line walk's from that y, clipped to the plot rows.
TEST_F(GridTest, ALineFromBelowThePlotStartsAtTheNegativeValuesHeight) {
  // Two steps: the first line, from the top edge, scrolls out of the two columns looked at.
  TZuGrid* grid = GraphOf(-10);
  Steps(grid, 2);
  TZuGridValue* series = grid->GetGraphs()->GetItem(0);
  // The plot is 88 rows high, so -10 percent is 8 whole rows below the zero line: 94 + 8 = 102.
  EXPECT_EQ(series->GetLastY(), 102);
  series->SetDynamicValue(50);
  grid->RepaintGrid();
  std::vector<win::POINT> walk;
  win::LineDDA(
      198, 102, 199, 50,
      [](int x, int y, win::LPARAM data) {
        // The callback is a plain function pointer and cannot capture, so the vector travels
        // through the data argument. LineDDA leaves out the end point, so 199,50 is not in the
        // walk.
        reinterpret_cast<std::vector<win::POINT>*>(data)->push_back(win::POINT{x, y});
      },
      reinterpret_cast<win::LPARAM>(&walk));
  for (Integer x : {198, 199}) {
    // Rows 6 to 94 are the plot inside the two bevels. The part of the walk from 102 up to 95 is
    // clipped, so nothing is compared there.
    for (Integer y = 6; y < 95; ++y) {
      const TColor c = PixelOf(grid->GetBitmap(), x, y);
      // The series runs from blue to red and so has no green in any shade. A pixel that is not
      // black and has no green is therefore the line's, even where it crosses the grid.
      const bool lit = c != vcl::clBlack && (c & 0x00FF00) == 0;
      const bool walked = std::any_of(walk.begin(), walk.end(),
                                      [&](const win::POINT& p) { return p.x == x && p.y == y; });
      EXPECT_EQ(lit, walked) << x << "," << y;
    }
  }
}

// A new series has no earlier point, so its first piece starts at the top edge. Clipping to the
// plot keeps it off the grid line in row 5 and the bevel above.
TEST_F(GridTest, TheFirstPieceComesFromTheTopEdgeClippedBelowTheBevel) {
  TZuGrid* grid = GraphOf(50);
  grid->RepaintGrid();
  vcl::TBitmap* bitmap = grid->GetBitmap();
  EXPECT_EQ(PixelOf(bitmap, 198, 6), vcl::clRed);
  EXPECT_EQ(PixelOf(bitmap, 198, 5), vcl::clGreen);  // the top grid line is untouched
  EXPECT_EQ(PixelOf(bitmap, 198, 4), vcl::clBlack);
}

struct ScrollCase {
  Integer MoveDelta, Steps;
};

class GridScrolling : public GridTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(GridScrolling, TheGridMovesLeftAndContinuesAtTheRightEdge) {
  const ScrollCase& c = GetParam();
  auto* grid = Place<TZuGrid>();
  grid->GetScale()->SetShowScale(false);
  grid->SetMoveDelta(vcl::Word(c.MoveDelta));
  Steps(grid, c.Steps);
  vcl::TBitmap* bitmap = grid->GetBitmap();
  ASSERT_EQ(bitmap->GetWidth(), grid->GetBitmapWidth());
  // The total distance moved. With MoveDelta 2 and 7 steps it is 14, so the first vertical line is
  // expected at x = 1. With 20 and 7 it is 140, which leaves 5 after division by 15, so the line
  // is at x = 10.
  const Integer shift = c.Steps * c.MoveDelta;
  // Row 40 crosses only vertical grid lines, which keep their distance of 15 everywhere.
  for (Integer x = 1; x < bitmap->GetWidth(); ++x) {
    const bool line = (x + shift) % 15 == 0;
    EXPECT_EQ(PixelOf(bitmap, x, 40), line ? vcl::clGreen : vcl::clBlack) << "x " << x;
  }
  // Horizontal grid lines stay whole.
  for (Integer y : {5, 20, 95}) {
    for (Integer x = 0; x < bitmap->GetWidth(); ++x) {
      EXPECT_EQ(PixelOf(bitmap, x, y), vcl::clGreen) << x << ", " << y;
    }
  }
}

// The deltas below, at and above the grid distance of 15 matter separately: a step of 20 brings in
// more than one distance, so one or two new vertical lines may be due.
INSTANTIATE_TEST_SUITE_P(Deltas, GridScrolling,
                         ::testing::Values(ScrollCase{1, 7}, ScrollCase{2, 7}, ScrollCase{5, 7},
                                           ScrollCase{15, 3}, ScrollCase{20, 7}));

// Whatever the grid's distances and thickness, a scrolled grid is the freshly drawn one moved
// left: the vertical lines that scroll in at the right edge continue the pattern, and every
// horizontal line stays whole, the last one too when the plot is no multiple of the distance.
struct GridPatternCase {
  Integer Height, GridWidth, GridHeight, Thickness, MoveDelta, Steps;
};

class GridPatterns : public GridTest, public ::testing::WithParamInterface<GridPatternCase> {};

TEST_P(GridPatterns, AScrolledGridIsTheFreshOneMovedLeft) {
  const GridPatternCase& c = GetParam();
  // Builds both graphs with the same settings, so that the steps are the only difference between
  // them. No series is added, which leaves just the grid in the picture.
  const auto make = [&] {
    auto* grid = Place<TZuGrid>(200, c.Height);
    grid->GetScale()->SetShowScale(false);
    grid->SetGridWidth(c.GridWidth);
    grid->SetGridHeight(c.GridHeight);
    grid->SetGridThickness(c.Thickness);
    grid->SetMoveDelta(vcl::Word(c.MoveDelta));
    return grid;
  };
  TZuGrid* fresh = make();
  TZuGrid* scrolled = make();
  Steps(scrolled, c.Steps);
  const Integer shift = c.Steps * c.MoveDelta;
  vcl::TBitmap* picture = scrolled->GetBitmap();
  // Columns from the thickness on (the left edge does not scroll), rows inside the frame.
  for (Integer y = 1; y < c.Height - 1; ++y) {
    for (Integer x = c.Thickness; x < picture->GetWidth(); ++x) {
      // Finds the column of the fresh grid at the same place in the pattern. Two whole distances
      // are added to stay clear of the left edge, which does not scroll. With a distance of 15 and
      // a shift of 7, x = 1 is compared with 8 + 30 = 38.
      const Integer same = (x + shift) % c.GridWidth + 2 * c.GridWidth;
      // An ASSERT, so that a broken pattern stops at the first wrong pixel and does not report
      // thousands.
      ASSERT_EQ(PixelOf(picture, x, y), PixelOf(fresh->GetBitmap(), same, y))
          << "at " << x << ", " << y << " after " << c.Steps << " steps";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Grids, GridPatterns,
    ::testing::Values(GridPatternCase{100, 15, 15, 1, 1, 7}, GridPatternCase{100, 15, 15, 1, 15, 3},
                      GridPatternCase{100, 12, 15, 1, 1, 30}, GridPatternCase{100, 7, 13, 1, 3, 11},
                      GridPatternCase{97, 20, 14, 1, 2, 25}, GridPatternCase{100, 15, 15, 3, 1, 9},
                      GridPatternCase{90, 10, 16, 2, 4, 13}));

// A step shows on the screen: it invalidates the graph's window, and the next paint shows the
// new piece there.
TEST_F(GridTest, AStepInvalidatesTheWindow) {
  TZuGrid* grid = GraphOf(0);
  // Paints left over from the setup are worked off first. Otherwise the update region could
  // already be there and the check after the step would prove nothing.
  Pump();
  win::RECT update;
  ASSERT_FALSE(win::GetUpdateRect(grid->GetHandle(), &update, win::FALSE));
  grid->RepaintGrid();
  EXPECT_TRUE(win::GetUpdateRect(grid->GetHandle(), &update, win::FALSE));
  Pump();
  const win::HDC dc = win::GetDC(grid->GetHandle());
  Integer drawn = 0;
  for (Integer x = 196; x < 200; ++x) {
    for (Integer y = 6; y < 95; ++y) {
      const TColor shown = TColor(win::GetPixel(dc, x, y));
      // The window shows the bitmap unshifted, so the same coordinates are used for both.
      EXPECT_EQ(shown, PixelOf(grid->GetBitmap(), x, y)) << x << ", " << y;
      drawn += shown != vcl::clBlack && shown != vcl::clGreen;
    }
  }
  // A value of 0 is plotted at row 94, so the piece crosses nearly all of the 89 plot rows. The
  // limit of 40 leaves room for the pixels that the grid colours.
  EXPECT_GT(drawn, 40) << "the first piece, from the top edge down to the value";
  win::ReleaseDC(grid->GetHandle(), dc);
}

TEST_F(GridTest, ThePlotScrollsByMoveDeltaPerStep) {
  TZuGrid* grid = GraphOf(0);
  grid->SetMoveDelta(3);
  // Ten steps of 3 move the picture by 30, so the oldest piece begins near 199 - 30 = 169 and
  // column 163 lies before it. As (163 + 30) % 15 is 13, no vertical grid line is there either.
  Steps(grid, 10);
  vcl::TBitmap* bitmap = grid->GetBitmap();
  // The flat line at 94 spans the steps since the first piece came down to it.
  EXPECT_EQ(PixelOf(bitmap, 199 - 5 * 3, 94), vcl::clBlue);
  // Left of the first step, and off the vertical grid lines (which moved left by 30).
  EXPECT_EQ(PixelOf(bitmap, 163, 94), vcl::clBlack);
}

TEST_F(GridTest, MoveDeltaZeroIsOneAndAChangeWidensTheBitmap) {
  auto* grid = Place<TZuGrid>();
  // Zero would stop the graph from moving, so it is taken as 1. That is the value it already has,
  // and the overhang stays at 50.
  grid->SetMoveDelta(0);
  EXPECT_EQ(grid->GetMoveDelta(), 1);
  EXPECT_EQ(grid->GetOverhang(), 50);
  grid->SetMoveDelta(3);
  EXPECT_EQ(grid->GetOverhang(), 53);
  EXPECT_EQ(grid->GetBitmap()->GetWidth(), 253);
  // A later grid width keeps the overhang.
  grid->SetGridWidth(30);
  EXPECT_EQ(grid->GetOverhang(), 53);
}

TEST_F(GridTest, BarsAreDrawnOnEveryBarThicknessStepAsStripes) {
  TZuGrid* grid = GraphOf(50);
  grid->GetGraphs()->GetItem(0)->SetBarShowLine(true);
  vcl::TBitmap* bitmap = grid->GetBitmap();
  // The initial BarThickness is 4, so a bar is due on the fourth step and the first three must
  // leave the bar's columns empty. The bar itself is 3 pixels wide, which keeps one column free
  // between bars.
  for (Integer step = 1; step <= 3; ++step) {
    grid->RepaintGrid();
    EXPECT_EQ(PixelOf(bitmap, 197, 94), vcl::clBlack) << "step " << step;
  }
  grid->RepaintGrid();
  // Rows from 94 up to 56 (TB + 1 below the point at 50), every other one, x 195..197.
  EXPECT_EQ(PixelOf(bitmap, 197, 94), vcl::clBlue);
  EXPECT_EQ(PixelOf(bitmap, 195, 94), vcl::clBlue);
  EXPECT_EQ(PixelOf(bitmap, 194, 94), vcl::clBlack);
  EXPECT_EQ(PixelOf(bitmap, 198, 94), vcl::clBlack);
  EXPECT_EQ(PixelOf(bitmap, 197, 93), vcl::clBlack);
  EXPECT_NE(PixelOf(bitmap, 197, 56), vcl::clBlack);
  EXPECT_EQ(PixelOf(bitmap, 197, 54), vcl::clBlack);
}

TEST_F(GridTest, LoweringBarThicknessBelowTheCounterKeepsBarsComing) {
  TZuGrid* grid = GraphOf(50);
  TZuGridValue* series = grid->GetGraphs()->GetItem(0);
  series->SetBarShowLine(true);
  Steps(grid, 3);
  // Three steps have been counted towards 4. With the limit now 2 the count is already past it, so
  // a test for equality would never be met again; the bar has to come on the very next step.
  series->SetBarThickness(2);
  grid->RepaintGrid();
  EXPECT_EQ(PixelOf(grid->GetBitmap(), 197, 94), vcl::clBlue);
}

struct MarkerCase {
  vcl::Byte Position;
  Integer GridThickness, Y;
};

class GridMarkerLines : public GridTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(GridMarkerLines, AMarkerLineLiesAtItsPercentage) {
  // The row follows the same rule as a plotted value: 0 percent lies at 94, 50 at 50 and 100 at 6.
  // A thicker grid moves both the row and the first column.
  const MarkerCase& c = GetParam();
  auto* grid = Place<TZuGrid>();
  grid->GetScale()->SetShowScale(false);
  grid->SetGridThickness(c.GridThickness);
  grid->GetMarkerLines()->Add()->SetPosition(c.Position);
  // The lines are drawn on a separate white bitmap, so that neither the grid nor the background
  // can be mistaken for a marker, and the rows above and below show its thickness.
  vcl::TBitmap target;
  target.SetSize(grid->GetBitmapWidth(), 100);
  target.GetCanvas()->GetBrush()->SetColor(vcl::clWhite);
  target.GetCanvas()->FillRect({0, 0, grid->GetBitmapWidth(), 100});
  grid->DrawMarkerLines(target.GetCanvas());
  const Integer from = c.GridThickness;
  EXPECT_EQ(PixelOf(&target, from - 1, c.Y), vcl::clWhite);
  EXPECT_EQ(PixelOf(&target, from, c.Y), vcl::clMaroon);
  EXPECT_EQ(PixelOf(&target, grid->GetBitmapWidth() - 1, c.Y), vcl::clMaroon);
  EXPECT_EQ(PixelOf(&target, 100, c.Y - 1), vcl::clWhite);
  EXPECT_EQ(PixelOf(&target, 100, c.Y + 1), vcl::clWhite);
}

INSTANTIATE_TEST_SUITE_P(Positions, GridMarkerLines,
                         ::testing::Values(MarkerCase{50, 1, 50}, MarkerCase{0, 1, 94},
                                           MarkerCase{100, 1, 6}, MarkerCase{50, 3, 48}));

TEST_F(GridTest, AMarkerPositionAbove100IsIgnored) {
  auto* grid = Place<TZuGrid>();
  zu::TZuGridMarkerLine* marker = grid->GetMarkerLines()->Add();
  // The setter drops a position out of range and keeps the old one, here the initial 50. This
  // differs from a series value, where 150 is brought down to 100.
  marker->SetPosition(101);
  EXPECT_EQ(marker->GetPosition(), 50);
}

TEST_F(GridTest, MarkerLinesArePaintedOverTheHistoryOnTheScreen) {
  auto* grid = Place<TZuGrid>();
  grid->GetMarkerLines()->Add()->SetColor(vcl::clYellow);
  Pump();
  win::HDC dc = win::GetDC(grid->GetHandle());
  EXPECT_EQ(TColor(win::GetPixel(dc, 150, 50)), vcl::clYellow);
  win::ReleaseDC(grid->GetHandle(), dc);
  // Row 50 is also a grid line, 5 + 3 * 15, so the bitmap stays green there. Markers go onto the
  // window alone; in the bitmap they would scroll away with the history.
  EXPECT_EQ(PixelOf(grid->GetBitmap(), 150, 50), vcl::clGreen);
}

TEST_F(GridTest, WhatChangesTheSeriesClearsTheHistoryAndMarkersDoNot) {
  TZuGrid* grid = GraphOf(0);
  TZuGridValue* series = grid->GetGraphs()->GetItem(0);
  vcl::TBitmap* bitmap = grid->GetBitmap();
  Steps(grid, 3);
  // A new value only affects the next step. Together with the added marker it must leave the blue
  // line drawn at 0 untouched.
  series->SetDynamicValue(100);
  grid->GetMarkerLines()->Add();
  EXPECT_EQ(PixelOf(bitmap, 198, 94), vcl::clBlue);

  // Inside BeginUpdate and EndUpdate the clearing is held back, so several changes to the series
  // cost one redraw at the end.
  grid->GetGraphs()->BeginUpdate();
  series->SetTopShowLineColor(vcl::clYellow);
  EXPECT_EQ(PixelOf(bitmap, 198, 94), vcl::clBlue);
  grid->GetGraphs()->EndUpdate();
  EXPECT_EQ(PixelOf(bitmap, 198, 94), vcl::clBlack);

  // The value is 100 by now, so these steps draw at row 6. Without them the black pixel expected
  // below would already be there.
  Steps(grid, 3);
  series->SetLineThickness(2);
  EXPECT_EQ(PixelOf(bitmap, 198, 6), vcl::clBlack);
}

struct ScaleTextCase {
  zu::TTypeScale Style;
  const char *TopLabel, *MiddleLabel, *BottomLabel;
  Integer TopValue, BottomValue;
  bool MiddleEnabled;
  const char *Top, *Middle, *Bottom;
};

class GridScaleTexts : public GridTest, public ::testing::WithParamInterface<ScaleTextCase> {};

TEST_P(GridScaleTexts, TheScaleLabelsTopMiddleAndBottom) {
  const ScaleTextCase& c = GetParam();
  // The scale needs no graph to form its texts, so it is tested on its own.
  zu::TZuGridScale scale;
  scale.SetStyle(c.Style);
  scale.SetTopLabel(c.TopLabel);
  scale.SetMiddleLabel(c.MiddleLabel);
  scale.SetBottomLabel(c.BottomLabel);
  scale.SetTopValue(c.TopValue);
  scale.SetBottomValue(c.BottomValue);
  scale.SetMiddleLabelEnabled(c.MiddleEnabled);
  EXPECT_EQ(scale.GetTopText(), c.Top);
  EXPECT_EQ(scale.GetMiddleText(), c.Middle);
  EXPECT_EQ(scale.GetBottomText(), c.Bottom);
}

// The percent style ignores labels and values alike, so 7 and 3 still give 100 % and 0 %. The
// numeric style always puts a space after the label, which is why an empty label leaves " 100".
// The middle of 100 and 20 is 60, and a disabled middle gives an empty text.
INSTANTIATE_TEST_SUITE_P(
    Styles, GridScaleTexts,
    ::testing::Values(
        ScaleTextCase{zu::TS_Percent, "T", "M", "B", 7, 3, true, "100 %", "50 %", "0 %"},
        ScaleTextCase{zu::TS_Percent, "", "", "", 100, 0, false, "100 %", "", "0 %"},
        ScaleTextCase{zu::TS_Numeric, "", "", "", 100, 0, true, " 100", " 50", " 0"},
        // The middle is the midpoint of the range.
        ScaleTextCase{zu::TS_Numeric, "hi", "mid", "lo", 100, 20, true, "hi 100", "mid 60",
                      "lo 20"},
        ScaleTextCase{zu::TS_Numeric, "hi", "mid", "lo", 100, 20, false, "hi 100", "", "lo 20"}));

TEST_F(GridTest, TheScaleWidthFollowsTheWidestTextOrIsZeroWhenHidden) {
  zu::TZuGridScale scale;
  vcl::TBitmap bitmap;
  vcl::TCanvas* canvas = bitmap.GetCanvas();
  EXPECT_EQ(scale.GetWidth(canvas), canvas->TextWidth("100 %") + 5);
  scale.SetStyle(zu::TS_Numeric);
  scale.SetMiddleLabel("a much longer middle");
  // The long middle label is set but not enabled, so it must not widen the scale; " 100" is still
  // the widest text. The 5 is a fixed margin.
  EXPECT_EQ(scale.GetWidth(canvas), canvas->TextWidth(" 100") + 5);
  scale.SetMiddleLabelEnabled(true);
  EXPECT_EQ(scale.GetWidth(canvas), canvas->TextWidth("a much longer middle 50") + 5);
  scale.SetShowScale(false);
  EXPECT_EQ(scale.GetWidth(canvas), 0);
}

TEST_F(GridTest, TheAxisStaysPutWhileScrollingWithALargeScaleFont) {
  auto* grid = Place<TZuGrid>();
  grid->GetScale()->GetFont()->SetSize(16);
  vcl::TBitmap* bitmap = grid->GetBitmap();
  // The width is measured with the bitmap's own canvas, and the axis stands in exactly that
  // column. A larger font therefore moves the axis, but scrolling must not: the column left of it
  // stays black after the steps.
  const Integer axis = grid->GetScale()->GetWidth(bitmap->GetCanvas());
  ASSERT_GT(axis, 30);
  Steps(grid, 5);
  EXPECT_EQ(PixelOf(bitmap, axis, 40), vcl::clGreen);
  EXPECT_EQ(PixelOf(bitmap, axis - 1, 40), vcl::clBlack);
  EXPECT_EQ(PixelOf(bitmap, axis, 12), vcl::clGreen);
}

TEST_F(GridTest, AssigningTheScaleAndTheCollectionsCopiesThem) {
  auto* grid = Place<TZuGrid>();
  auto* other = Place<TZuGrid>();
  other->GetScale()->SetStyle(zu::TS_Numeric);
  other->GetScale()->SetTopValue(5);
  other->GetScale()->GetFont()->SetSize(12);
  other->GetScale()->SetShowScale(false);
  // Set to the opposite of what the target has, so the equality checked below can only come from
  // copying.
  other->GetScale()->SetMiddleLabelEnabled(!grid->GetScale()->GetMiddleLabelEnabled());
  other->GetGraphs()->Add()->SetLineThickness(3);
  other->GetMarkerLines()->Add()->SetPosition(20);
  grid->SetScale(other->GetScale());
  grid->SetGraphs(other->GetGraphs());
  grid->SetMarkerLines(other->GetMarkerLines());
  EXPECT_EQ(grid->GetScale()->GetStyle(), zu::TS_Numeric);
  EXPECT_EQ(grid->GetScale()->GetTopValue(), 5);
  EXPECT_EQ(grid->GetScale()->GetFont()->GetSize(), 12);
  EXPECT_FALSE(grid->GetScale()->GetShowScale());
  EXPECT_EQ(grid->GetScale()->GetMiddleLabelEnabled(), other->GetScale()->GetMiddleLabelEnabled());
  ASSERT_EQ(grid->GetGraphs()->GetCount(), 1);
  EXPECT_EQ(grid->GetGraphs()->GetItem(0)->GetLineThickness(), 3);
  ASSERT_EQ(grid->GetMarkerLines()->GetCount(), 1);
  EXPECT_EQ(grid->GetMarkerLines()->GetItem(0)->GetPosition(), 20);
}

TEST_F(GridTest, AtDesignTimeTheGraphShowsOnlyTheEmptyGrid) {
  TZuGrid* grid = GraphOf(0);
  Steps(grid, 3);
  grid->SetDesigning(true);
  grid->Repaint();
  Pump();
  vcl::TBitmap* bitmap = grid->GetBitmap();
  EXPECT_EQ(PixelOf(bitmap, 198, 94), vcl::clBlack);
  // The picture is taken after the repaint has cleared the three steps of history. Comparing all
  // pixels then shows that steps at design time neither draw nor scroll.
  const std::vector<TColor> empty = AllPixels(bitmap);
  Steps(grid, 3);
  EXPECT_EQ(AllPixels(bitmap), empty);
}

// A grid distance or thickness below 1 is drawn as 1: the same picture, no endless loop.
struct BelowOneCase {
  // One of the graph's setters, called through a member pointer, so that a single test body serves
  // the thickness and both distances.
  void (TZuGrid::*Setter)(Integer);
  Integer Value;
};

class GridBelowOne : public GridTest, public ::testing::WithParamInterface<BelowOneCase> {};

TEST_P(GridBelowOne, DrawsAsOne) {
  const BelowOneCase& c = GetParam();
  TZuGrid* subject = GraphOf(30);
  TZuGrid* reference = GraphOf(30);
  (subject->*c.Setter)(c.Value);
  (reference->*c.Setter)(1);
  // Twenty steps go beyond one grid distance of 15, so the lines that scroll in at the right are
  // compared as well as the first drawing.
  Steps(subject, 20);
  Steps(reference, 20);
  EXPECT_EQ(AllPixels(subject->GetBitmap()), AllPixels(reference->GetBitmap()));
}

INSTANTIATE_TEST_SUITE_P(Values, GridBelowOne,
                         ::testing::Values(BelowOneCase{&TZuGrid::SetGridThickness, 0},
                                           BelowOneCase{&TZuGrid::SetGridThickness, -3},
                                           BelowOneCase{&TZuGrid::SetGridHeight, 0},
                                           BelowOneCase{&TZuGrid::SetGridHeight, -5},
                                           BelowOneCase{&TZuGrid::SetGridWidth, 0},
                                           BelowOneCase{&TZuGrid::SetGridWidth, -5}));

TEST_F(GridTest, APlotWithoutHeightHasADefinedColour) {
  // Height 12 with bevels of 5 leaves a plot height of 0.
  TZuGrid* line = GraphOf(0, 200, 12);
  // With 12 - 5 - 5 - 2 = 0 rows there is no percentage to take a colour from. The single row 6
  // must then get the top colour.
  Steps(line, 2);
  EXPECT_EQ(line->GetGraphs()->GetItem(0)->GetPlotHeight(), 0);
  EXPECT_EQ(PixelOf(line->GetBitmap(), 198, 6), vcl::clRed);
  // A bar whose base is row 0 of the picture.
  TZuGrid* bar = GraphOf(0, 200, 6);
  // The bevel of -3 gives a plot of 6 + 3 - 5 - 2 = 2 rows, and the value 0 lies at -3 + 1 + 2 =
  // 0, the first row of the bitmap.
  bar->SetTopBevelHeight(-3);
  TZuGridValue* series = bar->GetGraphs()->GetItem(0);
  series->SetBarShowLine(true);
  // With a thickness of 2 the bar comes on the second step and is one column wide, at 197.
  series->SetBarThickness(2);
  Steps(bar, 2);
  EXPECT_EQ(PixelOf(bar->GetBitmap(), 197, 0), vcl::clRed);
}

}  // namespace
}  // namespace zutest
