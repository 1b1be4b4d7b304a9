/*
 * Checks the vertical scroll bar of a window: when it appears, how it limits the position, and
 * which WM_VSCROLL codes the mouse produces on it. SetRange prepares the range and page, and the
 * rest is read from the window's style, client size and message log. Mouse positions are worked
 * out from the system metrics, as the arrows and the thumb depend on them.
 */
#include "UserTestSupport.h"
#include "platform/gdi/SystemMetrics.h"
#include "platform/user/ScrollBar.h"

namespace usertest {
namespace {

using ScrollBarTest = UserTest;

// The mask leaves out SIF_POS, so no position is set here. `extra` adds further flags, such as
// SIF_DISABLENOSCROLL.
void SetRange(HWND w, int max, UINT page, UINT extra = 0) {
  SCROLLINFO info;
  info.fMask = SIF_RANGE | SIF_PAGE | extra;
  info.nMin = 0;
  info.nMax = max;
  info.nPage = page;
  SetScrollInfo(w, SB_VERT, &info, TRUE);
}

TEST_F(ScrollBarTest, ARangeLargerThanThePageShowsTheBarAndShrinksTheClient) {
  HWND top = TopLevel(0, 0, 200, 100);
  HWND w = Child(top, 0, 0, 100, 100);
  ClearLog();
  // Both ends of the range count, so 0 to 299 is 300 units against a page of 100, and the bar is
  // needed.
  SetRange(w, 299, 100);
  EXPECT_TRUE(GetWindowLongA(w, GWL_STYLE) & WS_VSCROLL);
  RECT client;
  GetClientRect(w, &client);
  EXPECT_EQ(client.right, 100 - GetSystemMetrics(SM_CXVSCROLL));
  const auto size = LoggedFor(w, WM_SIZE);
  ASSERT_EQ(size.size(), 1u);
  EXPECT_EQ(LOWORD(size[0].lParam), 100 - GetSystemMetrics(SM_CXVSCROLL));
  ClearLog();
  // Now 100 units meet a page of 100: the bar goes, and the client area growing back sends another
  // WM_SIZE.
  SetRange(w, 99, 100);  // fits now
  EXPECT_FALSE(GetWindowLongA(w, GWL_STYLE) & WS_VSCROLL);
  EXPECT_EQ(LoggedFor(w, WM_SIZE).size(), 1u);
  // The range still fits, but SIF_DISABLENOSCROLL keeps the bar on show instead of removing it.
  SetRange(w, 99, 100, SIF_DISABLENOSCROLL);
  EXPECT_TRUE(GetWindowLongA(w, GWL_STYLE) & WS_VSCROLL);
}

TEST_F(ScrollBarTest, PositionIsKeptWithinRangeMinusPage) {
  HWND top = TopLevel(0, 0, 200, 100);
  HWND w = Child(top, 0, 0, 100, 100);
  SetRange(w, 299, 100);
  EXPECT_EQ(SetScrollPos(w, SB_VERT, 500, TRUE), 0);
  // The highest position is max - page + 1, here 299 - 100 + 1 = 200, so the last page ends
  // exactly at the end of the range. SetScrollPos returns the position before the change.
  EXPECT_EQ(GetScrollPos(w, SB_VERT), 200);
  EXPECT_EQ(SetScrollPos(w, SB_VERT, -5, TRUE), 200);
  EXPECT_EQ(GetScrollPos(w, SB_VERT), 0);
  int lo = -1, hi = -1;
  ASSERT_TRUE(GetScrollRange(w, SB_VERT, &lo, &hi));
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 299);
}

TEST_F(ScrollBarTest, TheMouseDrivesArrowsPagesAndTheThumb) {
  HWND w = TopLevel(0, 0, 100, 100);
  SetRange(w, 299, 100);
  Pump();
  const int bar = GetSystemMetrics(SM_CXVSCROLL);
  // The horizontal middle of the bar, which runs along the right edge of the window.
  const int x = 100 - bar / 2;
  auto codes = [&] {
    std::vector<WORD> out;
    for (const Logged& l : LoggedFor(w, WM_VSCROLL)) out.push_back(LOWORD(l.wParam));
    return out;
  };
  ClearLog();
  MouseDown(x, 3);              // the up arrow
  backend_.clock.Advance(420);  // held: repeats once the delay has passed
  MouseUp(x, 3);
  EXPECT_EQ(codes(), (std::vector<WORD>{SB_LINEUP, SB_LINEUP, SB_ENDSCROLL}));
  ClearLog();
  MouseDown(x, 70);  // the page area below the thumb
  MouseUp(x, 70);
  EXPECT_EQ(codes(), (std::vector<WORD>{SB_PAGEDOWN, SB_ENDSCROLL}));
  // The track between the arrows is 66 pixels, the thumb 66 * 100 / 300 = 22 of them, so 44
  // pixels of travel stand for positions 0 .. 200: 7 pixels are 31.8 positions, sent as 32.
  ClearLog();
  const int thumbTop = GetSystemMetrics(SM_CYVSCROLL);
  // The press is 2 pixels into the thumb and the move keeps that offset, so only the 7 pixels of
  // travel count.
  MouseDown(x, thumbTop + 2);
  MouseMove(x, thumbTop + 2 + 7);
  MouseUp(x, thumbTop + 2 + 7);
  const std::vector<WORD> drag = codes();
  ASSERT_EQ(drag.size(), 3u);
  EXPECT_EQ(drag[0], SB_THUMBTRACK);
  // Releasing the thumb reports the final position once more before the closing SB_ENDSCROLL.
  EXPECT_EQ(drag[1], SB_THUMBPOSITION);
  EXPECT_EQ(drag[2], SB_ENDSCROLL);
  EXPECT_EQ(HIWORD(LoggedFor(w, WM_VSCROLL)[0].wParam), 32);
  EXPECT_EQ(HIWORD(LoggedFor(w, WM_VSCROLL)[1].wParam), 32);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_TRUE(LoggedFor(w, WM_LBUTTONUP).empty());  // the bar took the mouse
}

// However large the range, the thumb keeps a length the mouse can take: 8 pixels here, where
// the page would give it none.
TEST_F(ScrollBarTest, TheThumbOfAHugeRangeKeepsItsMinimumLength) {
  HWND w = TopLevel(0, 0, 100, 100);
  SetRange(w, 10000000, 100);
  Pump();
  const int x = 100 - GetSystemMetrics(SM_CXVSCROLL) / 2;
  const int trackTop = GetSystemMetrics(SM_CYVSCROLL);
  // The first two presses hit the first and the eighth pixel of the thumb, and the third falls
  // just below it. In proportion, the thumb would be 66 * 100 / 10000001 pixels long, far less
  // than one.
  struct Case {
    int y;
    WORD first;
  } cases[] = {
      {trackTop, SB_THUMBTRACK}, {trackTop + 7, SB_THUMBTRACK}, {trackTop + 9, SB_PAGEDOWN}};
  for (const Case& c : cases) {
    ClearLog();
    MouseDown(x, c.y);
    // A held thumb reports only once it is moved, so each case moves by one pixel.
    MouseMove(x, c.y + 1);
    MouseUp(x, c.y + 1);
    const auto logged = LoggedFor(w, WM_VSCROLL);
    ASSERT_FALSE(logged.empty()) << c.y;
    EXPECT_EQ(LOWORD(logged[0].wParam), c.first) << "pressed at " << c.y;
    // Puts the thumb back at the top of the track, where the next case expects it.
    SetScrollPos(w, SB_VERT, 0, TRUE);
  }
}

}  // namespace
}  // namespace usertest
