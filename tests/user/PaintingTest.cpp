/*
 * Checks update regions, the painting they lead to and the pixels that result. Invalidation only
 * gathers area in a window's update region; painting follows when the queue is pumped, or at once
 * through UpdateWindow or RDW_UPDATENOW. Many tests therefore pump first to get the initial paint
 * out of the way, then compare paint counts, regions or single pixels.
 */
#include "UserTestSupport.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Draw.h"
#include "platform/gdi/ObjectApi.h"
#include "platform/gdi/RegionApi.h"

namespace usertest {
namespace {

using PaintingTest = UserTest;

constexpr COLORREF kWhite = RGB(255, 255, 255);

// Coordinates are those of the client area. The DC is released before returning, so calls leave
// none open.
COLORREF PixelOf(HWND hwnd, int x, int y) {
  HDC dc = GetDC(hwnd);
  const COLORREF c = GetPixel(dc, x, y);
  ReleaseDC(hwnd, dc);
  return c;
}

// GetUpdateRgn fills a region that already exists, so an empty one is made first. Its FALSE asks
// for no erasing, and reading leaves the update region as it is. The rectangles are copied out
// before the region is deleted.
std::vector<RECT> UpdateRects(HWND hwnd) {
  HRGN rgn = CreateRectRgn(0, 0, 0, 0);
  GetUpdateRgn(hwnd, rgn, FALSE);
  std::vector<RECT> rects = gdi::FindRegion(rgn)->Rects();
  DeleteObject(rgn);
  return rects;
}

// The surface is resized in place: each kept pixel stays where it was, the rest starts black.
TEST_F(PaintingTest, AResizedTopLevelSurfaceKeepsThePixelsThatStillFit) {
  HWND w = TopLevel(0, 0, 40, 30);
  HDC dc = GetWindowDC(w);
  // Each pixel's colour holds its own coordinates, so a row or column that ends up in the wrong
  // place shows at once.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) SetPixel(dc, x, y, RGB(x, y, 7));
  ReleaseDC(w, dc);
  const auto check = [&](int width, int height) {
    ASSERT_TRUE(MoveWindow(w, 0, 0, width, height, FALSE));
    HDC at = GetWindowDC(w);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const COLORREF expected = x < 40 && y < 30 ? RGB(x, y, 7) : RGB(0, 0, 0);
        ASSERT_EQ(GetPixel(at, x, y), expected) << width << "x" << height << " at " << x << "," << y;
      }
    ReleaseDC(w, at);
  };
  // Growing comes first, then shrinking in both directions. In the second size, rows 30 to 39 must
  // still be black, as they lie below the original 30 rows.
  check(50, 45);
  check(30, 40);
}

TEST_F(PaintingTest, InvalidationPaintsOnceWhenTheQueueIsPumped) {
  HWND w = TopLevel(0, 0, 50, 50);
  Pump();
  const int before = GetPaintCount(w);
  RECT a{0, 0, 10, 10}, b{5, 5, 20, 20};
  InvalidateRect(w, &a, TRUE);
  InvalidateRect(w, &b, TRUE);
  RECT update;
  EXPECT_TRUE(GetUpdateRect(w, &update, FALSE));
  // The two areas overlap, and the update rectangle is the box around both: from (0, 0) to (20,
  // 20).
  EXPECT_EQ(update, (RECT{0, 0, 20, 20}));
  EXPECT_EQ(GetPaintCount(w), before);
  Pump();
  EXPECT_EQ(GetPaintCount(w), before + 1);
  EXPECT_FALSE(GetUpdateRect(w, &update, FALSE));
  Pump();
  EXPECT_EQ(GetPaintCount(w), before + 1);
}

// Two equal pairs differ only in WS_CLIPCHILDREN. With it, the parent's region leaves out the
// child's column from 10 to 20 and the child stays valid. Without it, the parent's region is whole
// and the child is invalidated too.
TEST_F(PaintingTest, ClipChildrenKeepsChildrenOutOfTheParentsUpdateRegion) {
  HWND clipping = TopLevel(0, 0, 40, 40, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
  HWND inner = Child(clipping, 10, 0, 10, 40);
  HWND plain = TopLevel(0, 0, 40, 40);
  HWND plainChild = Child(plain, 10, 0, 10, 40);
  Pump();
  InvalidateRect(clipping, nullptr, TRUE);
  InvalidateRect(plain, nullptr, TRUE);
  EXPECT_EQ(UpdateRects(clipping), (std::vector<RECT>{{0, 0, 10, 40}, {20, 0, 40, 40}}));
  EXPECT_TRUE(UpdateRects(inner).empty());
  EXPECT_EQ(UpdateRects(plain), (std::vector<RECT>{{0, 0, 40, 40}}));
  EXPECT_EQ(UpdateRects(plainChild), (std::vector<RECT>{{0, 0, 10, 40}}));
  // RDW_ALLCHILDREN reaches the child despite the clipping style. Its rectangle is in its own
  // client coordinates, so it starts at 0 and not at 10.
  RedrawWindow(clipping, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
  EXPECT_EQ(UpdateRects(inner), (std::vector<RECT>{{0, 0, 10, 40}}));
}

TEST_F(PaintingTest, WindowRegionsClipTheUpdateRegionAndThePixels) {
  HWND top = TopLevel(0, 0, 40, 40);
  // The brush is static because the override captures nothing and could not use a local one.
  static HBRUSH red = nullptr;
  red = CreateSolidBrush(RGB(255, 0, 0));
  // The top paints red, the child keeps the white class background.
  SetOverride([](HWND hwnd, UINT m, WPARAM wp, LPARAM, bool* handled) -> LRESULT {
    // Returning with `handled` unset leaves the message to the default processing, which gives the
    // child its white background.
    if (m != WM_ERASEBKGND || GetParent(hwnd)) return 0;
    RECT r{0, 0, 40, 40};
    FillRect(reinterpret_cast<HDC>(wp), &r, red);
    *handled = true;
    return 1;
  });
  HWND child = Child(top, 0, 0, 20, 20);
  Pump();
  // Only the left half of the child remains part of it.
  EXPECT_TRUE(SetWindowRgn(child, CreateRectRgn(0, 0, 10, 20), TRUE));
  InvalidateRect(child, nullptr, TRUE);
  EXPECT_EQ(UpdateRects(child), (std::vector<RECT>{{0, 0, 10, 20}}));
  Pump();
  EXPECT_EQ(PixelOf(top, 5, 5), kWhite);
  // This point is inside the child's rectangle but outside its region, so the parent's red shows
  // there.
  EXPECT_EQ(PixelOf(top, 15, 5), RGB(255, 0, 0));
  HRGN copy = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetWindowRgn(child, copy), SIMPLEREGION);
  DeleteObject(copy);
  // The window goes before the brush, since the override paints with the brush as long as the
  // window can be erased.
  DestroyWindow(top);
  DeleteObject(red);
}

TEST_F(PaintingTest, EraseUsesTheClassBrushAndPaintOrderIsParentFirst) {
  HWND top = TopLevel(0, 0, 30, 30);
  HWND child = Child(top, 5, 5, 10, 10);
  // Clearing the log before the first Pump keeps the initial paints in it, and their order is what
  // is tested.
  ClearLog();
  Pump();
  std::vector<HWND> painted;
  for (const Logged& l : Log())
    if (l.message == WM_PAINT) painted.push_back(l.hwnd);
  EXPECT_EQ(painted, (std::vector<HWND>{top, child}));
  EXPECT_EQ(PixelOf(top, 0, 0), kWhite);
  EXPECT_EQ(PixelOf(child, 9, 9), kWhite);
}

TEST_F(PaintingTest, SetRedrawFalseStopsPaintingAndTrueRepaintsEverythingOnce) {
  HWND top = TopLevel(0, 0, 30, 30);
  HWND child = Child(top, 5, 5, 10, 10);
  Pump();
  const int before = GetPaintCount(top), childBefore = GetPaintCount(child);
  // While redraw is off, the invalidation below causes no paint. Switching it on again makes the
  // whole window due, children included, and that is worked off in a single paint each.
  SendMessageA(top, WM_SETREDRAW, FALSE, 0);
  InvalidateRect(top, nullptr, TRUE);
  Pump();
  EXPECT_EQ(GetPaintCount(top), before);
  SendMessageA(top, WM_SETREDRAW, TRUE, 0);
  EXPECT_EQ(UpdateRects(top), (std::vector<RECT>{{0, 0, 30, 30}}));
  Pump();
  EXPECT_EQ(GetPaintCount(top), before + 1);
  EXPECT_EQ(GetPaintCount(child), childBefore + 1);
  // Switching it on while it is on changes nothing.
  SendMessageA(top, WM_SETREDRAW, TRUE, 0);
  Pump();
  EXPECT_EQ(GetPaintCount(top), before + 1);
}

TEST_F(PaintingTest, UpdateNowPaintsSynchronouslyWithChildren) {
  HWND top = TopLevel(0, 0, 30, 30);
  HWND child = Child(top, 5, 5, 10, 10);
  Pump();
  const int topBefore = GetPaintCount(top), childBefore = GetPaintCount(child);
  // There is no Pump after this call: the counts rise because RDW_UPDATENOW paints before it
  // returns.
  RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  EXPECT_EQ(GetPaintCount(top), topBefore + 1);
  EXPECT_EQ(GetPaintCount(child), childBefore + 1);
  InvalidateRect(child, nullptr, FALSE);
  UpdateWindow(top);  // the child's own update region waits
  EXPECT_EQ(GetPaintCount(child), childBefore + 1);
  UpdateWindow(child);
  EXPECT_EQ(GetPaintCount(child), childBefore + 2);
}

TEST_F(PaintingTest, ValidateTakesAreasOutOfTheUpdateRegion) {
  HWND w = TopLevel(0, 0, 30, 30);
  Pump();
  InvalidateRect(w, nullptr, TRUE);
  RECT left{0, 0, 10, 30};
  ValidateRect(w, &left);
  // Taking columns 0 to 9 out of the 30 leaves one rectangle that starts at 10.
  EXPECT_EQ(UpdateRects(w), (std::vector<RECT>{{10, 0, 30, 30}}));
  ValidateRect(w, nullptr);
  EXPECT_TRUE(UpdateRects(w).empty());
}

TEST_F(PaintingTest, ScrollWindowMovesPixelsChildrenAndInvalidatesTheStrip) {
  HWND top = TopLevel(0, 0, 40, 40, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
  HWND child = Child(top, 0, 20, 10, 10);
  Pump();
  HDC dc = GetDC(top);
  // A single blue pixel serves as a marker: scrolled up by 10, it must be found at (30, 20).
  SetPixel(dc, 30, 30, RGB(0, 0, 255));
  ReleaseDC(top, dc);
  ClearLog();
  ScrollWindow(top, 0, -10, nullptr, nullptr);
  EXPECT_EQ(PixelOf(top, 30, 20), RGB(0, 0, 255));
  EXPECT_EQ(UpdateRects(top), (std::vector<RECT>{{0, 30, 40, 40}}));
  RECT r;
  GetWindowRect(child, &r);
  // The child moves from y 20 to y 10 with the content. Screen and client coordinates agree here
  // because the top window sits at the origin and has no frame.
  EXPECT_EQ(r, (RECT{0, 10, 10, 20}));
  EXPECT_EQ(LoggedFor(child, WM_MOVE).size(), 1u);
}

}  // namespace
}  // namespace usertest
