/*
 * Records figures into a Path and compares what ToRegion, Stroke and Flatten make of them with
 * regions built directly by the shape functions. Most checks ask for exact region equality, so a
 * path must give the same pixels as the direct call. Where a figure has no direct counterpart,
 * single points, bounds and the current position are checked instead.
 */
#include <gtest/gtest.h>

#include "platform/gdi/raster/Path.h"
#include "platform/gdi/raster/Shapes.h"

namespace win::gdi {
namespace {

TEST(RasterPathTest, ShapesInAPathFillAsTheirRegions) {
  const RECT box{4, 3, 40, 30};
  const POINT r1{50, 10}, r2{0, 40};
  struct Case {
    void (*record)(Path&, const RECT&, POINT, POINT);
    Region expected;
  } cases[] = {
      {[](Path& p, const RECT& b, POINT, POINT) { p.AddEllipse(b); }, EllipseRegion(box)},
      {[](Path& p, const RECT& b, POINT a, POINT c) { p.AddPie(b, a, c, AD_COUNTERCLOCKWISE); },
       PieRegion(box, r1, r2, AD_COUNTERCLOCKWISE)},
      {[](Path& p, const RECT& b, POINT a, POINT c) { p.AddChord(b, a, c, AD_CLOCKWISE); },
       ChordRegion(box, r1, r2, AD_CLOCKWISE)},
      {[](Path& p, const RECT& b, POINT, POINT) { p.AddRoundRect(b, 8, 6); },
       RoundRectRegion(box, 8, 6)},
      {[](Path& p, const RECT& b, POINT, POINT) { p.AddRectangle(b); }, Region(RECT{4, 3, 39, 29})},
  };
  for (const Case& c : cases) {
    Path path;
    c.record(path, box, r1, r2);
    EXPECT_TRUE(path.ToRegion(ALTERNATE) == c.expected);
  }
}

TEST(RasterPathTest, FiguresCombineUnderTheFillMode) {
  Path path;
  path.AddEllipse(RECT{0, 0, 21, 21});
  path.AddRectangle(RECT{5, 5, 16, 16});
  const Region disc = EllipseRegion(RECT{0, 0, 21, 21});
  // One less on the right and bottom than the recorded rectangle, as for any filled path
  // rectangle.
  const Region square(RECT{5, 5, 15, 15});
  // Points in the square lie inside both figures. ALTERNATE counts two crossings and leaves a
  // hole, while WINDING keeps them.
  EXPECT_TRUE(path.ToRegion(ALTERNATE) == (disc ^ square));
  EXPECT_TRUE(path.ToRegion(WINDING) == (disc | square));
  EXPECT_TRUE(Path().ToRegion(ALTERNATE).IsEmpty());
}

TEST(RasterPathTest, LinesAndArcsMakeAnOutline) {
  // A half disc: the arc over the top, closed by the diameter.
  Path path;
  path.MoveTo(POINT{0, 10});
  path.ArcTo(RECT{0, 0, 22, 22}, POINT{-5, 10}, POINT{30, 10}, AD_CLOCKWISE);
  // The arc ends on the frame's last column, 22 - 1 = 21, and not at the radial point (30, 10).
  EXPECT_EQ(path.CurrentPosition(), (POINT{21, 10}));
  path.CloseFigure();
  const Region half = path.ToRegion(ALTERNATE);
  const Region disc = EllipseRegion(RECT{0, 0, 22, 22});
  EXPECT_TRUE(half.Contains(10, 2));
  EXPECT_FALSE(half.Contains(10, 15));
  // Flattening stays within a pixel of the disc's own outline.
  EXPECT_TRUE((half - (disc | (disc - Region(RECT{0, 11, 22, 22})))).RectCount() <= 4);
  EXPECT_EQ(half.Bounds().top, disc.Bounds().top);
}

TEST(RasterPathTest, StrokesFollowThePen) {
  Path rectangle;
  rectangle.AddRectangle(RECT{2, 2, 12, 9});
  EXPECT_TRUE(rectangle.Stroke(1) == RectangleOutline(RECT{2, 2, 12, 9}, {1, false}));

  Path open;
  open.MoveTo(POINT{0, 0});
  const POINT to[] = {POINT{5, 0}, POINT{5, 5}};
  open.PolylineTo(to);
  EXPECT_TRUE(open.Stroke(1) == PolylineStroke(std::vector<POINT>{{0, 0}, {5, 0}, {5, 5}}, 1));
  // A one-pixel stroke leaves out the end point, while a three-pixel one reaches past it to (5,
  // 6).
  EXPECT_FALSE(open.Stroke(1).Contains(5, 5));
  EXPECT_TRUE(open.Stroke(3).Contains(5, 6));
  EXPECT_TRUE(open.ToRegion(ALTERNATE).Contains(4, 1));  // closed for filling
}

TEST(RasterPathTest, BeziersEndOnTheirLastPoint) {
  Path path;
  path.MoveTo(POINT{0, 0});
  const POINT curve[] = {{10, 0}, {20, 10}, {20, 20}};
  path.PolyBezierTo(curve);
  EXPECT_EQ(path.CurrentPosition(), (POINT{20, 20}));
  const auto lines = path.Flatten();
  ASSERT_EQ(lines.size(), 1u);
  // The start and the three given points make four, so more than four shows that the curve was
  // really subdivided.
  EXPECT_GT(lines[0].size(), 4u);
  EXPECT_DOUBLE_EQ(lines[0].back().x, 20);
  EXPECT_DOUBLE_EQ(lines[0].back().y, 20);
}

}  // namespace
}  // namespace win::gdi
