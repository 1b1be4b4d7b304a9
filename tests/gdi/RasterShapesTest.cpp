/*
 * Checks which pixels the shape and line rasterisers produce, by turning each shape into a Region
 * and testing it as a set of pixels. Small shapes are compared with literal pictures or
 * rectangles. Larger ones are tested by properties: symmetry, pieces that must not overlap, and
 * pieces that must add up to the whole. Rectangles and spans are half-open, so right and bottom
 * are the first column and row outside. The tests share no state, and the pseudo-random one starts
 * from a fixed seed, so a failing round can be repeated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/gdi/raster/LineDda.h"
#include "platform/gdi/raster/Shapes.h"

namespace win::gdi {
namespace {

// Rows of '#' (in) and '.' (out) over columns [0, width).
std::vector<std::string> Picture(const Region& r, LONG width, LONG height) {
  // Pixels outside the window are not shown, so a picture proves nothing about them unless the
  // window is larger than the shape.
  std::vector<std::string> rows;
  for (LONG y = 0; y < height; ++y) {
    std::string row;
    for (LONG x = 0; x < width; ++x) row += r.Contains(x, y) ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

// Compares each pixel with its mirror image across both axes of the bounds. An empty region has
// empty bounds, so it passes without a single comparison.
bool MirrorSymmetric(const Region& r) {
  const RECT b = r.Bounds();
  for (LONG y = b.top; y < b.bottom; ++y)
    for (LONG x = b.left; x < b.right; ++x) {
      // The -1 is there because right and bottom are exclusive: with left 0 and right 3, column 0
      // pairs with column 2.
      const LONG mx = b.left + b.right - 1 - x, my = b.top + b.bottom - 1 - y;
      if (r.Contains(x, y) != r.Contains(mx, y) || r.Contains(x, y) != r.Contains(x, my))
        return false;
    }
  return true;
}

TEST(RasterShapesTest, EllipseRegionCoversOneLessThanItsBox) {
  for (LONG w : {1, 2, 3, 7, 10, 33}) {
    for (LONG h : {1, 4, 9, 20}) {
      // The box is one larger than the wanted size, because the ellipse leaves out the last column
      // and row: a box 8 wide gives 7 columns.
      const Region e = EllipseRegion(RECT{0, 0, w + 1, h + 1});
      EXPECT_EQ(e.Bounds(), (RECT{0, 0, w, h})) << w << "x" << h;
      EXPECT_TRUE(MirrorSymmetric(e)) << w << "x" << h;
      // Every row and column of the box holds at least one pixel.
      for (LONG y = 0; y < h; ++y) EXPECT_TRUE(e.Intersects(RECT{0, y, w, y + 1}));
      for (LONG x = 0; x < w; ++x) EXPECT_TRUE(e.Intersects(RECT{x, 0, x + 1, h}));
    }
  }
  // A box one pixel wide has no column left after that loss, however tall it is.
  EXPECT_TRUE(EllipseRegion(RECT{5, 5, 6, 20}).IsEmpty());
}

TEST(RasterShapesTest, SmallEllipsesHaveTheSystemShapes) {
  EXPECT_EQ(Picture(EllipseRegion(RECT{0, 0, 4, 4}), 3, 3),
            (std::vector<std::string>{".#.", "###", ".#."}));
  EXPECT_EQ(Picture(EllipseRegion(RECT{0, 0, 9, 9}), 8, 8),
            (std::vector<std::string>{"..####..", ".######.", "########", "########", "########",
                                      "########", ".######.", "..####.."}));
}

TEST(RasterShapesTest, RoundRectCorners) {
  // A corner ellipse of 3 cuts just the corner pixel.
  EXPECT_EQ(Picture(RoundRectRegion(RECT{0, 0, 7, 5}, 3, 3), 6, 4),
            (std::vector<std::string>{".####.", "######", "######", ".####."}));
  // A corner size of zero leaves a plain rectangle, which still loses the last column and row: 11
  // by 6 becomes 10 by 5.
  EXPECT_TRUE(RoundRectRegion(RECT{0, 0, 11, 6}, 0, 0) == Region(RECT{0, 0, 10, 5}));
  // Corners as large as the box make the ellipse.
  EXPECT_TRUE(RoundRectRegion(RECT{2, 3, 30, 20}, 100, 100) == EllipseRegion(RECT{2, 3, 30, 20}));
}

TEST(RasterShapesTest, PolygonFillsWithTheTopLeftRule) {
  // Edges on the left and top are in, those on the right and bottom are out: x from 2 to 9 fills
  // columns 2 to 8.
  const POINT square[] = {{2, 1}, {9, 1}, {9, 6}, {2, 6}};
  EXPECT_TRUE(PolygonRegion(square, ALTERNATE) == Region(RECT{2, 1, 9, 6}));
  // The hypotenuse's pixels are in on its left side and out on its right side.
  const POINT triangle[] = {{0, 0}, {4, 0}, {0, 4}};
  // The slanted edge follows x + y = 4, so row 0 keeps columns 0 to 3 and row 3 keeps column 0.
  // The 5 by 5 window also shows that column 4 and row 4 stay empty.
  EXPECT_EQ(Picture(PolygonRegion(triangle, ALTERNATE), 5, 5),
            (std::vector<std::string>{"####.", "###..", "##...", "#....", "....."}));
}

TEST(RasterShapesTest, FillModesDifferWhereOutlinesWindTwice) {
  // A square traced twice: winding 2 everywhere.
  const POINT twice[] = {{0, 0}, {6, 0}, {6, 6}, {0, 6}, {0, 0}, {6, 0}, {6, 6}, {0, 6}};
  // ALTERNATE fills where the crossing count is odd, and here it is 2. WINDING fills where the
  // winding number is not zero.
  EXPECT_TRUE(PolygonRegion(twice, ALTERNATE).IsEmpty());
  EXPECT_TRUE(PolygonRegion(twice, WINDING) == Region(RECT{0, 0, 6, 6}));
  // A square inside another, same direction: a hole only for ALTERNATE.
  const POINT nested[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {3, 3}, {7, 3}, {7, 7}, {3, 7}};
  // Splits the eight points into two closed squares of four; without the split they would form one
  // outline with edges joining the squares.
  const INT counts[] = {4, 4};
  const Region frame = Region(RECT{0, 0, 10, 10}) - Region(RECT{3, 3, 7, 7});
  EXPECT_TRUE(PolyPolygonRegion(nested, counts, ALTERNATE) == frame);
  EXPECT_TRUE(PolyPolygonRegion(nested, counts, WINDING) == Region(RECT{0, 0, 10, 10}));
}

TEST(RasterShapesTest, PieSlicesTileTheEllipse) {
  const RECT box{3, 2, 60, 41};
  const Region disc = EllipseRegion(box);
  // The points go counterclockwise round the box as seen on screen, where y grows downwards. The
  // pairs (40, -50), (31, -50) and (-7, 10), (-7, 11) make narrow slices, where a gap or an
  // overlap is most likely to show.
  const POINT radials[] = {{100, 21}, {40, -50}, {31, -50}, {-7, 10}, {-7, 11}, {20, 90}, {55, 60}};
  Region all;
  for (std::size_t i = 0; i < std::size(radials); ++i) {
    // The modulo pairs the last radial with the first, so the slices complete the turn.
    const Region slice =
        PieRegion(box, radials[i], radials[(i + 1) % std::size(radials)], AD_COUNTERCLOCKWISE);
    EXPECT_FALSE(slice.IsEmpty()) << i;
    EXPECT_TRUE((slice & all).IsEmpty()) << "slice " << i << " overlaps an earlier one";
    // Must come after the overlap check, or the slice would be found to overlap itself.
    all |= slice;
  }
  // The centre pixel belongs to the slices wider than a half turn; none here.
  EXPECT_TRUE((disc - all).RectCount() <= 1);
  EXPECT_TRUE((all - disc).IsEmpty());
}

TEST(RasterShapesTest, PieDirectionAndFullTurn) {
  const RECT box{0, 0, 21, 21};  // centre (9.5, 9.5) in pixels
  // One radial points right and the other up, so the counterclockwise sweep between them is the
  // upper right quarter.
  const Region upperRight = PieRegion(box, POINT{30, 9}, POINT{10, -30}, AD_COUNTERCLOCKWISE);
  EXPECT_TRUE(upperRight.Contains(15, 4));
  EXPECT_FALSE(upperRight.Contains(4, 4));
  EXPECT_FALSE(upperRight.Contains(15, 15));
  // Clockwise from the same radials takes the other three quarters.
  const Region rest = PieRegion(box, POINT{30, 9}, POINT{10, -30}, AD_CLOCKWISE);
  EXPECT_TRUE((rest & upperRight).IsEmpty());
  EXPECT_TRUE((rest | upperRight) == EllipseRegion(box));
  // Two equal radials stand for a full turn, not for an empty slice.
  EXPECT_TRUE(PieRegion(box, POINT{3, 4}, POINT{3, 4}, AD_COUNTERCLOCKWISE) == EllipseRegion(box));
}

// Arcs on either side of the same two radials split the outline between them, however short
// the arc, wherever it lies and however wide the pen.
TEST(RasterShapesTest, ArcsBetweenTwoRadialsSplitTheOutline) {
  unsigned seed = 12345;
  // Steps a linear congruential generator and returns 0 to range - 1. Unsigned arithmetic makes
  // the overflow well defined, and the shift drops the low bits, which repeat with short periods.
  auto next = [&seed](int range) {
    seed = seed * 1103515245u + 12345u;
    return int((seed >> 8) % unsigned(range));
  };
  for (int round = 0; round < 300; ++round) {
    // Left and top are at most 19, right and bottom at least 25, so the box is never less than 6
    // pixels wide or high. Braced initialisers run left to right, which keeps the sequence of
    // draws the same everywhere.
    const RECT box{next(20), next(20), 25 + next(200), 25 + next(120)};
    const StrokeShape pen{1 + next(6), next(4) == 0};
    const double cx = (box.left + box.right) / 2.0, cy = (box.top + box.bottom) / 2.0;
    const double a = next(3600) / 10.0 * 3.14159265358979 / 180;
    // About one round in three gets an arc of less than 0.1 radian, under six degrees; the others
    // may span almost a full turn.
    const double b = a + (next(3) == 0 ? next(100) / 1000.0 : next(3600) / 10.0 * 3.14159 / 180);
    // Radials end 5000 pixels out so that cutting to whole coordinates hardly turns them. The sine
    // is subtracted because y grows downwards.
    const POINT r1{LONG(cx + 5000 * std::cos(a)), LONG(cy - 5000 * std::sin(a))};
    const POINT r2{LONG(cx + 5000 * std::cos(b)), LONG(cy - 5000 * std::sin(b))};
    // With equal radials both calls would give the full outline, and the two arcs could not be
    // disjoint.
    if (r1 == r2) continue;
    const Region one = ArcOutline(box, r1, r2, AD_COUNTERCLOCKWISE, pen);
    const Region other = ArcOutline(box, r2, r1, AD_COUNTERCLOCKWISE, pen);
    SCOPED_TRACE(::testing::Message() << "round " << round << ", pen " << pen.width);
    EXPECT_TRUE((one & other).IsEmpty());
    EXPECT_TRUE((one | other) == EllipseOutline(box, pen));
    // Going clockwise from r1 to r2 passes over the same part of the outline as going
    // counterclockwise from r2 to r1.
    EXPECT_TRUE(ArcOutline(box, r1, r2, AD_CLOCKWISE, pen) == other);
  }
}

TEST(RasterShapesTest, ChordKeepsTheArcSide) {
  const RECT box{0, 0, 31, 21};
  // Both radials lie on row 10, so the chord runs across the middle; swapping them selects the
  // other side of it.
  const Region top = ChordRegion(box, POINT{40, 10}, POINT{-10, 10}, AD_COUNTERCLOCKWISE);
  const Region bottom = ChordRegion(box, POINT{-10, 10}, POINT{40, 10}, AD_COUNTERCLOCKWISE);
  EXPECT_TRUE(top.Contains(15, 2));
  EXPECT_FALSE(top.Contains(15, 17));
  EXPECT_TRUE(bottom.Contains(15, 17));
  EXPECT_TRUE((top | bottom) == EllipseRegion(box));
}

TEST(RasterShapesTest, RectangleOutlines) {
  struct Case {
    int width;
    bool insideFrame;
    // The outline is outer minus inner. A centred pen reaches width / 2 pixels out at the left and
    // top and (width - 1) / 2 at the right and bottom: width 4 goes from -2 to 11 around 0 to 10.
    // An inside-frame pen keeps the box as its outer edge.
    RECT outer, inner;
  } cases[] = {
      {1, false, {0, 0, 10, 8}, {1, 1, 9, 7}},
      {3, false, {-1, -1, 11, 9}, {2, 2, 8, 6}},
      {4, false, {-2, -2, 11, 9}, {2, 2, 7, 5}},
      {3, true, {0, 0, 10, 8}, {3, 3, 7, 5}},
  };
  for (const Case& c : cases) {
    const Region outline = RectangleOutline(RECT{0, 0, 10, 8}, {c.width, c.insideFrame});
    EXPECT_TRUE(outline == Region(c.outer) - Region(c.inner)) << c.width << c.insideFrame;
  }
}

TEST(RasterShapesTest, OutlineAndBrushCoverThePensReach) {
  const RECT box{0, 0, 24, 16};
  const POINT from{30, 2}, to{-5, 20};
  for (int width : {1, 2, 5}) {
    for (bool insideFrame : {false, true}) {
      const StrokeShape pen{width, insideFrame};
      // An even pen reaches one pixel further at the left and top: width 2 gives 1 and 0, width 5
      // gives 2 and 2. An inside-frame pen does not reach out at all.
      const LONG out = insideFrame ? 0 : width / 2, outFar = insideFrame ? 0 : (width - 1) / 2;
      // 25 and 17 are the box's 24 and 16 plus one, making up for the column and row that
      // EllipseRegion leaves out.
      const RECT reach{-out, -out, 25 + outFar, 17 + outFar};
      struct Shape {
        Region outline, inside, hull;
      } shapes[] = {
          {EllipseOutline(box, pen), EllipseInsideOutline(box, pen), EllipseRegion(reach)},
          {RoundRectOutline(box, 9, 7, pen), RoundRectInsideOutline(box, 9, 7, pen),
           RoundRectRegion(reach, 9 + out + outFar, 7 + out + outFar)},
          {PieOutline(box, from, to, AD_COUNTERCLOCKWISE, pen),
           PieInsideOutline(box, from, to, AD_COUNTERCLOCKWISE, pen),
           PieRegion(reach, from, to, AD_COUNTERCLOCKWISE)},
      };
      for (const Shape& s : shapes) {
        EXPECT_TRUE((s.outline & s.inside).IsEmpty()) << width << insideFrame;
        // Tests for gaps: no pixel of the filled hull may be missed by both the outline and the
        // brush area.
        EXPECT_TRUE((s.hull - (s.outline | s.inside)).IsEmpty()) << width << insideFrame;
      }
      // A closed outline lies within the pen's reach, `width` pixels deep across the middle.
      const Region& ring = shapes[0].outline;
      EXPECT_EQ(ring.Bounds(), (RECT{reach.left, reach.top, reach.right - 1, reach.bottom - 1}));
      // Counts outline pixels from the left edge inwards along row 8, near mid-height, where the
      // ellipse's side is steepest and the pen's full width shows.
      LONG deep = 0;
      while (ring.Contains(reach.left + deep, 8)) ++deep;
      EXPECT_EQ(deep, width) << width << insideFrame;
    }
  }
}

std::vector<RECT> PointRects(const std::vector<POINT>& points) {
  std::vector<RECT> rects;
  for (const POINT& p : points) rects.push_back(RECT{p.x, p.y, p.x + 1, p.y + 1});
  return rects;
}

TEST(RasterShapesTest, CosmeticLinesExcludeTheirEndPoint) {
  struct Case {
    // Points are listed in drawing order from the start. From (0, 0) to (4, 2) the exact y at x =
    // 1 is 0.5 and gives 1, and at x = 3 it is 1.5 and gives 2. Equal ends give no points.
    POINT from, to;
    std::vector<POINT> points;
  } cases[] = {
      {{0, 0}, {4, 0}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
      {{3, 5}, {3, 2}, {{3, 5}, {3, 4}, {3, 3}}},
      {{2, 7}, {2, 9}, {{2, 7}, {2, 8}}},
      {{5, 1}, {2, 1}, {{5, 1}, {4, 1}, {3, 1}}},
      {{0, 0}, {4, 2}, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
      {{0, 0}, {-3, 3}, {{0, 0}, {-1, 1}, {-2, 2}}},
      {{1, 1}, {1, 1}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CosmeticLinePoints(c.from, c.to), c.points);
    std::vector<POINT> seen;
    // The callback is a plain function pointer, so the lambda cannot capture; the vector's address
    // travels through the LPARAM instead.
    LineDDA(
        c.from.x, c.from.y, c.to.x, c.to.y,
        [](int x, int y, LPARAM data) {
          reinterpret_cast<std::vector<POINT>*>(data)->push_back(POINT{x, y});
        },
        reinterpret_cast<LPARAM>(&seen));
    EXPECT_EQ(seen, c.points);
    // The line's region covers exactly its points (straight lines take a shorter road there).
    EXPECT_EQ(CosmeticLine(c.from, c.to), Region::FromRects(PointRects(c.points)));
  }
}

TEST(RasterShapesTest, WidePolylinesHaveRoundCapsAndJoins) {
  const POINT flat[] = {{10, 10}, {20, 10}};
  // Width 2: two rows, and caps that end symmetrically where a pixel centre is exactly 1 away.
  EXPECT_EQ(PolylineStroke(flat, 2).Bounds(), (RECT{10, 9, 21, 11}));
  const Region wide = PolylineStroke(flat, 5);
  // A pen of 5 reaches 2 pixels beyond each end point: columns 8 to 22 and rows 8 to 12.
  EXPECT_EQ(wide.Bounds(), (RECT{8, 8, 23, 13}));
  // Pixel (8, 8) lies about 2.83 from the end point, beyond the radius of 2.5, while (10, 8) is
  // exactly 2 away.
  EXPECT_FALSE(wide.Contains(8, 8));  // the cap is round
  EXPECT_TRUE(wide.Contains(10, 8));
  // A right-angle join is round on the outside.
  const POINT corner[] = {{0, 20}, {20, 20}, {20, 40}};
  const Region joined = PolylineStroke(corner, 9);
  // The join's radius is 4.5 around (20, 20): (23, 17) is about 4.24 away and in, (24, 16) about
  // 5.66 away and out.
  EXPECT_TRUE(joined.Contains(23, 17));
  EXPECT_FALSE(joined.Contains(24, 16));
  // One-pixel polylines leave out the last point only.
  const POINT path[] = {{0, 0}, {3, 0}, {3, 3}};
  // The corner (3, 0) belongs to the first rectangle, and the second stops at row 2 because (3, 3)
  // is the last point.
  EXPECT_EQ(PolylineStroke(path, 1).Rects(), (std::vector<RECT>{{0, 0, 4, 1}, {3, 1, 4, 3}}));
}

}  // namespace
}  // namespace win::gdi
