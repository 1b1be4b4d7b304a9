/*
 * Checks path recording on a device context and painting through regions, by looking at pixels of
 * a small grey canvas. Drawing calls between BeginPath and EndPath are recorded and leave the
 * canvas alone. The finished path is then turned into a region or painted, and either use consumes
 * it. The region test paints step upon step on one canvas, so each expected picture builds on the
 * one before.
 */
#include <gtest/gtest.h>

#include "gdi/PixelCanvas.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DcPath.h"
#include "platform/gdi/Draw.h"
#include "platform/gdi/RegionApi.h"
#include "platform/gdi/RgnPaint.h"
#include "platform/gdi/StockObjects.h"

namespace win {
namespace {

using testing::PixelCanvas;
using testing::Rows;

constexpr COLORREF kGrey = RGB(128, 128, 128);

TEST(DcPathTest, RecordedShapesPaintNothingUntilFilledAndMatchTheirRegion) {
  PixelCanvas canvas(24, 24);
  HDC dc = canvas.dc();
  ASSERT_TRUE(BeginPath(dc));
  MoveToEx(dc, 12, 12, nullptr);
  // The arc runs counterclockwise from the right to the top. With the line from the centre and
  // CloseFigure it bounds the upper right quarter, so (17, 7) is inside and (7, 16) or (7, 17) is
  // not.
  ArcTo(dc, 2, 2, 23, 23, 22, 12, 12, 2);
  CloseFigure(dc);
  EXPECT_FALSE(StrokePath(dc));  // still recording
  ASSERT_TRUE(EndPath(dc));
  EXPECT_EQ(canvas.At(17, 7), kGrey);
  HRGN pie = PathToRegion(dc);
  ASSERT_NE(pie, nullptr);
  EXPECT_EQ(PathToRegion(dc), nullptr);  // the path was used up
  EXPECT_TRUE(PtInRegion(pie, 17, 7));
  EXPECT_FALSE(PtInRegion(pie, 7, 17));

  SetViewportOrgEx(dc, 1, 0, nullptr);
  BeginPath(dc);
  Rectangle(dc, 0, 0, 4, 3);
  EndPath(dc);
  HRGN moved = PathToRegion(dc);
  RECT box;
  GetRgnBox(moved, &box);
  // Device coordinates; a path rectangle covers what Rectangle's brush covers without a pen.
  EXPECT_EQ(box, (RECT{1, 0, 4, 2}));
  DeleteObject(pie);
  DeleteObject(moved);
}

TEST(DcPathTest, StrokeAndFillPathUsesPenAndBrush) {
  PixelCanvas canvas(8, 8);
  HDC dc = canvas.dc();
  BeginPath(dc);
  const POINT square[] = {{1, 1}, {6, 1}, {6, 6}, {1, 6}};
  Polygon(dc, square, 4);
  EndPath(dc);
  EXPECT_TRUE(StrokeAndFillPath(dc));
  EXPECT_EQ(canvas.At(1, 1), RGB(0, 0, 0));
  EXPECT_EQ(canvas.At(3, 3), RGB(255, 255, 255));
  EXPECT_EQ(canvas.At(7, 7), kGrey);
  EXPECT_FALSE(FillPath(dc));  // discarded
  // Succeeds even though no path is left.
  EXPECT_TRUE(AbortPath(dc));
}

TEST(RgnPaintTest, FillFrameInvertAndPaint) {
  PixelCanvas canvas(7, 5);
  HDC dc = canvas.dc();
  HRGN rgn = CreateRectRgn(1, 0, 6, 5);
  HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  // The side strips are 2 wide and the top and bottom ones 1 high, so only column 3 of rows 1 to 3
  // stays unpainted.
  FrameRgn(dc, rgn, black, 2, 1);
  const auto picture = [&] {
    return canvas.Picture(
        {{kGrey, '.'}, {RGB(0, 0, 0), '#'}, {RGB(127, 127, 127), 'i'}, {RGB(255, 255, 255), ' '}});
  };
  EXPECT_EQ(picture(), Rows({".#####.", ".##.##.", ".##.##.", ".##.##.", ".#####."}));
  FrameRgn(dc, rgn, black, 0, 0);  // no frame at all
  // Black turns white, and the grey of 128 becomes 255 - 128 = 127.
  InvertRgn(dc, rgn);
  EXPECT_EQ(picture(), Rows({".     .", ".  i  .", ".  i  .", ".  i  .", ".     ."}));
  SetViewportOrgEx(dc, -1, 0, nullptr);  // regions are painted in logical coordinates
  FillRgn(dc, rgn, black);
  // The region's columns 1 to 5 land on 0 to 4, so column 5 keeps the white left by the inversion.
  EXPECT_EQ(picture(), Rows({"##### .", "##### .", "##### .", "##### .", "##### ."}));
  DeleteObject(rgn);
}

}  // namespace
}  // namespace win
