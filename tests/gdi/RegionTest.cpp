/*
 * Checks Region's set operations against a plain bitmap of a 64 by 64 window, then pins down
 * single rules with small hand-made cases. The random test applies each operation to a region and
 * to its bitmap, and compares the two after every step by pixels, rectangles, bounds and stored
 * form. The generator keeps its shapes inside the window, since pixels beyond it would be lost
 * from the bitmap and make the comparison meaningless.
 */
#include <gtest/gtest.h>

#include <bitset>
#include <random>
#include <vector>

#include "platform/gdi/Region.h"
#include "platform/gdi/raster/Shapes.h"

namespace win::gdi {
namespace {

// Pixels of a 64 x 64 window, the reference every region operation is checked against.
constexpr int kSize = 64;
using Pixels = std::bitset<kSize * kSize>;

// Asks Contains about each pixel, while PixelsOfRects paints the listed rectangles; comparing both
// with the reference tests the two ways of reading a region separately.
Pixels PixelsOf(const Region& region) {
  Pixels p;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) p[y * kSize + x] = region.Contains(x, y);
  return p;
}

Pixels PixelsOfRects(const Region& region) {
  Pixels p;
  region.ForEachRect([&](const RECT& r) {
    for (LONG y = r.top; y < r.bottom; ++y)
      for (LONG x = r.left; x < r.right; ++x)
        if (x >= 0 && y >= 0 && x < kSize && y < kSize) p[y * kSize + x] = true;
  });
  return p;
}

// Starts from an inverted box that the first pixel replaces. A lone pixel at index 131 is column
// 3, row 2, and gives {3, 2, 4, 3}. With no pixels the inverted box is dropped for an empty one.
RECT BoundsOf(const Pixels& p) {
  RECT b{kSize, kSize, -1, -1};
  for (int i = 0; i < kSize * kSize; ++i) {
    if (!p[i]) continue;
    b.left = std::min<LONG>(b.left, i % kSize);
    b.top = std::min<LONG>(b.top, i / kSize);
    b.right = std::max<LONG>(b.right, i % kSize + 1);
    b.bottom = std::max<LONG>(b.bottom, i / kSize + 1);
  }
  return p.none() ? RECT{} : b;
}

// The canonical region of a pixel set, built row by row.
Region RegionOfPixels(const Pixels& p) {
  // Spans go in top to bottom and left to right, one pixel each. Neighbours must come out joined
  // for the result to equal a region made by set operations.
  RegionBuilder builder;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (p[y * kSize + x]) builder.AddSpan(y, x, x + 1);
  return builder.Finish();
}

class RandomShapes {
 public:
  explicit RandomShapes(unsigned seed) : FRandom(seed) {}
  // Gives 0 to 40, both included.
  int Coord() { return std::uniform_int_distribution<int>(0, kSize / 2 + 8)(FRandom); }
  RECT Rect() {
    const int l = Coord(), t = Coord();
    // The extent is at most 20, so right and bottom stay at or below 60, inside the window. It may
    // also be 0, which brings empty shapes into the test.
    return RECT{l, t, l + Coord() / 2, t + Coord() / 2};
  }
  Region Shape() {
    switch (std::uniform_int_distribution<int>(0, 3)(FRandom)) {
      case 0:
        return Region(Rect());
      case 1:
        return EllipseRegion(Rect());
      case 2: {
        // These may overlap and come in no order, which FromRects has to sort out.
        const RECT rects[] = {Rect(), Rect(), Rect()};
        return Region::FromRects(rects);
      }
      default:
        return RoundRectRegion(Rect(), Coord() / 3, Coord() / 3);
    }
  }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(FRandom); }

 private:
  std::mt19937 FRandom;
};

TEST(RegionTest, RandomOperationsAgreeWithPixelReference) {
  // A fixed seed makes the same shapes on each run with the same library.
  RandomShapes random(20240611);
  for (int round = 0; round < 400; ++round) {
    Region acc = random.Shape();
    Pixels ref = PixelsOf(acc);
    for (int step = 0; step < 6; ++step) {
      const Region operand = random.Shape();
      const Pixels other = PixelsOf(operand);
      switch (random.Pick(5)) {
        case 0:
          acc |= operand;
          ref |= other;
          break;
        case 1:
          acc &= operand;
          ref &= other;
          break;
        case 2:
          acc -= operand;
          // Taking away is the same as keeping what lies outside the operand.
          ref &= ~other;
          break;
        case 3:
          acc ^= operand;
          ref ^= other;
          break;
        default: {
          // There and back again, so the window keeps holding every pixel.
          const LONG dx = random.Pick(9) - 4, dy = random.Pick(9) - 4;
          // A shape at column 0 moved by -4 has negative coordinates for a moment. The reference
          // stays as it is, because the second move must restore the region exactly.
          ASSERT_TRUE(acc.Offset(dx, dy));
          ASSERT_TRUE(acc.Offset(-dx, -dy));
        }
      }
      // Stops at the first mismatch, since later steps build on the same region and would fail as
      // well.
      ASSERT_EQ(PixelsOf(acc), ref) << "round " << round << " step " << step;
      ASSERT_EQ(PixelsOfRects(acc), ref);
      ASSERT_EQ(acc.Bounds(), BoundsOf(ref));
      // Canonical: the same pixels always give the same data.
      ASSERT_TRUE(acc == RegionOfPixels(ref));
      const RECT probe = random.Rect();
      bool anyInProbe = false;
      for (LONG y = std::min(probe.top, probe.bottom); y < std::max(probe.top, probe.bottom); ++y)
        for (LONG x = std::min(probe.left, probe.right); x < std::max(probe.left, probe.right); ++x)
          anyInProbe =
              anyInProbe || (x >= 0 && y >= 0 && x < kSize && y < kSize && ref[y * kSize + x]);
      // An empty probe covers no pixel, so the expected answer is then false.
      ASSERT_EQ(acc.Intersects(probe), anyInProbe);
    }
  }
}

TEST(RegionTest, RectangleResultsStaySimple) {
  const Region a(RECT{0, 0, 10, 10});
  EXPECT_TRUE((a & Region(RECT{5, 5, 20, 20})).IsRect());
  EXPECT_EQ((a & Region(RECT{5, 5, 20, 20})).Bounds(), (RECT{5, 5, 10, 10}));
  // Rectangles that touch along a full side must merge into one, both side by side and stacked.
  EXPECT_TRUE((a | Region(RECT{10, 0, 20, 10})).IsRect());
  EXPECT_TRUE((a | Region(RECT{0, 10, 10, 30})).IsRect());
  EXPECT_TRUE((a - Region(RECT{0, 0, 10, 4})).IsRect());
  // A hole in the middle cannot be described by one rectangle, unlike the strip cut off the top
  // before.
  EXPECT_FALSE((a - Region(RECT{2, 2, 4, 4})).IsRect());
  EXPECT_TRUE((a - a).IsEmpty());
  // They share the edge x = 10 but no pixel, since that column is outside the first.
  EXPECT_TRUE((a & Region(RECT{10, 0, 20, 10})).IsEmpty());
  // An L shape split into bands and merged back is a rectangle again.
  Region l = a - Region(RECT{5, 5, 10, 10});
  l |= Region(RECT{5, 5, 10, 10});
  EXPECT_TRUE(l.IsRect());
  EXPECT_TRUE(l == a);
}

TEST(RegionTest, RectangleCornersMayComeInAnyOrder) {
  EXPECT_EQ(Region(RECT{10, 20, 0, 5}).Bounds(), (RECT{0, 5, 10, 20}));
  EXPECT_TRUE(Region(RECT{3, 3, 3, 9}).IsEmpty());
  // The bounds of an empty region are all zero, not the flat rectangle it was built from.
  EXPECT_EQ(Region(RECT{3, 3, 3, 9}).Bounds(), RECT{});
}

TEST(RegionTest, BandsListSpansTopToBottom) {
  const RECT rects[] = {{0, 0, 4, 2}, {6, 0, 8, 2}, {0, 2, 8, 3}};
  const Region r = Region::FromRects(rects);
  // Rows 0 and 1 have the same two spans and form one band; row 2 has a single span and forms the
  // second.
  ASSERT_EQ(r.BandCount(), 2u);
  EXPECT_EQ(r.Band(0).top, 0);
  EXPECT_EQ(r.Band(0).bottom, 2);
  ASSERT_EQ(r.Band(0).spans.size(), 2u);
  EXPECT_EQ(r.Band(0).spans[1], (RegionSpan{6, 8}));
  EXPECT_EQ(r.Rects(), (std::vector<RECT>{{0, 0, 4, 2}, {6, 0, 8, 2}, {0, 2, 8, 3}}));
  // The rectangle crosses from one band into the next and must be covered in both. Widened to
  // column 4 it fails, because (4, 1) lies in the gap.
  EXPECT_TRUE(r.ContainsRect(RECT{0, 1, 4, 3}));
  EXPECT_FALSE(r.ContainsRect(RECT{0, 1, 5, 3}));
}

TEST(RegionTest, OffsetRefusesToLeaveTheCoordinateRange) {
  Region r(RECT{0, 0, 10, 10});
  // The left edge would still fit, but the right edge at 10 would pass the largest LONG by 5. The
  // whole move is refused and the region stays where it was.
  EXPECT_FALSE(r.Offset(std::numeric_limits<LONG>::max() - 5, 0));
  EXPECT_EQ(r.Bounds(), (RECT{0, 0, 10, 10}));
  EXPECT_TRUE(r.Offset(-3, 7));
  EXPECT_EQ(r.Bounds(), (RECT{-3, 7, 7, 17}));
}

}  // namespace
}  // namespace win::gdi
