/*
 * Exercises the handle-based region functions: their return codes, the boxes they report and what
 * happens to the destination when a call fails. Tests pass new handles through the fixture, which
 * destroys them afterwards. Many checks depend on earlier calls, because a region or the shared
 * box variable keeps what the previous call left in it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/gdi/RegionApi.h"

namespace win {
namespace {

// Frees the handles a test makes.
class RegionApiTest : public ::testing::Test {
 protected:
  // Returns its argument so that it can wrap a creating call. A handle given here must not be
  // destroyed by the test as well, or TearDown would destroy it a second time.
  HRGN Keep(HRGN rgn) {
    handles.push_back(rgn);
    return rgn;
  }
  void TearDown() override {
    for (HRGN h : handles) gdi::DestroyObject(h);
  }
  std::vector<HRGN> handles;
};

TEST_F(RegionApiTest, CombineAnswersTheKindOfResult) {
  const HRGN a = Keep(CreateRectRgn(0, 0, 10, 10));
  const HRGN b = Keep(CreateRectRgn(5, 0, 15, 10));
  const HRGN far = Keep(CreateRectRgn(50, 50, 60, 60));
  // CombineRgn writes into an existing region, so an empty one is made first.
  const HRGN dst = Keep(CreateRectRgn(0, 0, 0, 0));
  struct Case {
    HRGN first, second;
    // The box is what the destination must hold afterwards. For the ERROR rows it is still that of
    // a, showing that a failed call leaves the destination alone.
    int mode, result;
    RECT box;
  } cases[] = {
      {a, b, RGN_AND, SIMPLEREGION, {5, 0, 10, 10}},
      {a, b, RGN_OR, SIMPLEREGION, {0, 0, 15, 10}},
      {a, b, RGN_XOR, COMPLEXREGION, {0, 0, 15, 10}},
      {a, b, RGN_DIFF, SIMPLEREGION, {0, 0, 5, 10}},
      {a, far, RGN_AND, NULLREGION, {}},
      {a, far, RGN_OR, COMPLEXREGION, {0, 0, 60, 60}},
      {a, nullptr, RGN_COPY, SIMPLEREGION, {0, 0, 10, 10}},
      {a, nullptr, RGN_OR, ERROR, {0, 0, 10, 10}},
      {nullptr, b, RGN_OR, ERROR, {0, 0, 10, 10}},
      {a, b, 99, ERROR, {0, 0, 10, 10}},
  };
  for (const Case& c : cases) {
    // Puts a back into the destination before each case, so no result leaks into the next and an
    // unchanged destination can be recognised.
    CombineRgn(dst, a, nullptr, RGN_COPY);
    EXPECT_EQ(CombineRgn(dst, c.first, c.second, c.mode), c.result) << c.mode;
    RECT box;
    GetRgnBox(dst, &box);
    EXPECT_EQ(box, c.box) << c.mode;
  }
  EXPECT_EQ(CombineRgn(nullptr, a, b, RGN_OR), ERROR);
}

TEST_F(RegionApiTest, DestinationMayBeAnOperand) {
  const HRGN a = Keep(CreateRectRgn(0, 0, 10, 10));
  const HRGN b = Keep(CreateEllipticRgn(12, 12, 33, 33));
  // The ellipse lies clear of the square, so the union is complex. The next two checks find a
  // pixel from each operand, which would fail if a were cleared before being read.
  EXPECT_EQ(CombineRgn(a, a, b, RGN_OR), COMPLEXREGION);
  EXPECT_TRUE(PtInRegion(a, 2, 2));
  EXPECT_TRUE(PtInRegion(a, 22, 22));
  // Here a is already the union, so taking the ellipse away leaves the old square, stored over the
  // operand b.
  EXPECT_EQ(CombineRgn(b, a, b, RGN_DIFF), SIMPLEREGION);
  RECT box;
  EXPECT_EQ(GetRgnBox(b, &box), SIMPLEREGION);
  EXPECT_EQ(box, (RECT{0, 0, 10, 10}));
}

TEST_F(RegionApiTest, DeadHandlesFailWithoutCrashing) {
  // Not passed to Keep, because the test destroys it itself.
  const HRGN gone = CreateRectRgn(0, 0, 5, 5);
  gdi::DestroyObject(gone);
  RECT box{1, 2, 3, 4};
  EXPECT_FALSE(PtInRegion(gone, 1, 1));
  EXPECT_FALSE(PtInRegion(nullptr, 1, 1));
  EXPECT_EQ(GetRgnBox(gone, &box), ERROR);
  EXPECT_EQ(OffsetRgn(gone, 1, 1), ERROR);
  EXPECT_FALSE(RectInRegion(gone, &box));
  EXPECT_FALSE(SetRectRgn(gone, 0, 0, 1, 1));
  EXPECT_EQ(GetRegionData(gone, 0, nullptr), 0u);
  EXPECT_EQ(CreatePolygonRgn(nullptr, 3, ALTERNATE), nullptr);
}

TEST_F(RegionApiTest, ShapeConstructorsAndQueries) {
  const HRGN r = Keep(CreateRectRgn(10, 10, 0, 0));  // corners swapped
  RECT box;
  EXPECT_EQ(GetRgnBox(r, &box), SIMPLEREGION);
  EXPECT_EQ(box, (RECT{0, 0, 10, 10}));
  // Moves the region to {5, -5, 15, 5}, so (5, -5) is its first pixel and column 15 is just
  // outside.
  EXPECT_EQ(OffsetRgn(r, 5, -5), SIMPLEREGION);
  EXPECT_TRUE(PtInRegion(r, 5, -5));
  EXPECT_FALSE(PtInRegion(r, 15, 0));
  // The first rectangle shares just the edge at x = 15 with the region; the second shares the
  // pixel (14, 4).
  const RECT touching{15, 0, 20, 5}, overlapping{14, 4, 20, 5};
  EXPECT_FALSE(RectInRegion(r, &touching));
  EXPECT_TRUE(RectInRegion(r, &overlapping));

  const HRGN round = Keep(CreateRoundRectRgn(0, 0, 11, 11, 5, 5));
  const HRGN ellipse = Keep(CreateEllipticRgn(0, 0, 11, 11));
  // The box still holds {0, 0, 10, 10} from the query before the move, so this ellipse is smaller
  // than the one above.
  const HRGN same = Keep(CreateEllipticRgnIndirect(&box));
  EXPECT_EQ(GetRgnBox(round, &box), COMPLEXREGION);
  EXPECT_EQ(box, (RECT{0, 0, 10, 10}));
  EXPECT_FALSE(EqualRgn(round, ellipse));
  // Replaces the shape behind the same handle, turning a complex region into a simple one.
  EXPECT_TRUE(SetRectRgn(round, 0, 0, 4, 4));
  EXPECT_EQ(GetRgnBox(round, &box), SIMPLEREGION);
  const RECT ellipseBox{0, 0, 11, 11};
  CombineRgn(same, same, nullptr, RGN_COPY);
  SetRectRgn(same, 0, 0, 0, 0);
  EXPECT_EQ(GetRgnBox(same, &box), NULLREGION);
  const HRGN again = Keep(CreateEllipticRgnIndirect(&ellipseBox));
  EXPECT_TRUE(EqualRgn(again, ellipse));

  // The slanted edge follows x + y = 8, so row 7 holds pixel 0 alone.
  const POINT wedge[] = {{0, 0}, {8, 0}, {0, 8}};
  const HRGN poly = Keep(CreatePolygonRgn(wedge, 3, WINDING));
  EXPECT_TRUE(PtInRegion(poly, 0, 7));
  EXPECT_FALSE(PtInRegion(poly, 7, 7));
  // The gap between columns 4 and 10 keeps the squares apart, so the region is complex while its
  // box spans both.
  const POINT two[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {10, 0}, {14, 0}, {14, 4}, {10, 4}};
  const INT counts[] = {4, 4};
  const HRGN pair = Keep(CreatePolyPolygonRgn(two, counts, 2, ALTERNATE));
  EXPECT_EQ(GetRgnBox(pair, &box), COMPLEXREGION);
  EXPECT_EQ(box, (RECT{0, 0, 14, 4}));
}

TEST_F(RegionApiTest, RegionDataListsTheRectangles) {
  const HRGN a = Keep(CreateRectRgn(0, 0, 4, 2));
  const HRGN b = Keep(CreateRectRgn(6, 0, 8, 2));
  CombineRgn(a, a, b, RGN_OR);
  // A null buffer asks for the size needed, here a header and two rectangles.
  const DWORD size = GetRegionData(a, 0, nullptr);
  ASSERT_EQ(size, sizeof(RGNDATAHEADER) + 2 * sizeof(RECT));
  std::vector<unsigned char> buffer(size);
  // A buffer one byte too short gives 0 rather than a partial copy.
  EXPECT_EQ(GetRegionData(a, size - 1, buffer.data()), 0u);
  ASSERT_EQ(GetRegionData(a, size, buffer.data()), size);
  RGNDATAHEADER header;
  // Copied out with memcpy so that the byte buffer is not read through a pointer to another type.
  std::memcpy(&header, buffer.data(), sizeof header);
  EXPECT_EQ(header.nCount, 2u);
  EXPECT_EQ(header.rcBound, (RECT{0, 0, 8, 2}));
  RECT second;
  std::memcpy(&second, buffer.data() + sizeof header + sizeof(RECT), sizeof second);
  EXPECT_EQ(second, (RECT{6, 0, 8, 2}));
}

}  // namespace
}  // namespace win
