/*
 * Checks the order in which queued messages come out, how filters pick among them, and what
 * happens to windows that die while messages are under way. Sent messages run the window procedure
 * at once, while posted ones wait for a peek, a GetMessage or Pump. Time comes from the fixture's
 * clock, so timer and message times can be compared exactly.
 */
#include "UserTestSupport.h"

namespace usertest {
namespace {

using MessageQueueTest = UserTest;

TEST_F(MessageQueueTest, SendIsSynchronousAndPostWaitsForThePump) {
  HWND w = TopLevel(0, 0, 10, 10);
  Pump();
  ClearLog();
  SetOverride([](HWND, UINT m, WPARAM wp, LPARAM, bool* handled) -> LRESULT {
    *handled = m == WM_USER;
    // Doubling wParam turns 21 into 42, which shows that the sender receives the procedure's own
    // result.
    return LRESULT(wp * 2);
  });
  EXPECT_EQ(SendMessageA(w, WM_USER, 21, 0), 42);
  EXPECT_EQ(Messages(w), (std::vector<UINT>{WM_USER}));
  EXPECT_TRUE(PostMessageA(w, WM_USER + 1, 0, 0));
  EXPECT_EQ(Messages(w).size(), 1u);
  MSG msg;
  // PM_NOREMOVE leaves the message queued, so the Pump below can still deliver it.
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.message, UINT(WM_USER + 1));
  Pump();
  EXPECT_EQ(Messages(w), (std::vector<UINT>{WM_USER, WM_USER + 1}));
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueueTest, PostedComeBeforeQuitThenPaintThenTimers) {
  HWND w = TopLevel(0, 0, 10, 10);
  Pump();
  SetTimer(w, 7, 10, nullptr);
  backend_.clock.Sleep(10);
  InvalidateRect(w, nullptr, TRUE);
  // Quit is posted before WM_USER yet must come out after it, as it is held back until no posted
  // message is left.
  PostQuitMessage(3);
  PostMessageA(w, WM_USER, 0, 0);
  std::vector<UINT> order;
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    order.push_back(msg.message);
    if (msg.message == WM_QUIT) {
      EXPECT_EQ(msg.wParam, 3u);
    }
    // Dispatching is needed for the loop to end: WM_PAINT keeps being returned until the window
    // has painted its update region.
    DispatchMessageA(&msg);
  }
  EXPECT_EQ(order, (std::vector<UINT>{WM_USER, WM_QUIT, WM_PAINT, WM_TIMER}));
  KillTimer(w, 7);
}

TEST_F(MessageQueueTest, FiltersSelectByWindowAndRange) {
  HWND a = TopLevel(0, 0, 10, 10);
  HWND b = TopLevel(0, 0, 10, 10);
  Pump();
  PostMessageA(a, WM_USER, 0, 0);
  PostMessageA(b, WM_USER + 5, 0, 0);
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, b, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, b);
  // Only the WM_USER for `a` is still queued, and it lies just below this range.
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_USER + 1, WM_USER + 9, PM_REMOVE));
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_USER, WM_USER, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, a);
}

TEST_F(MessageQueueTest, MessagesForADestroyedWindowAreDropped) {
  HWND w = TopLevel(0, 0, 10, 10);
  PostMessageA(w, WM_USER, 0, 0);
  DestroyWindow(w);
  MSG msg;
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueueTest, GetMessageAnswersZeroForQuitAndWaitsOnTheClockForTimers) {
  HWND w = TopLevel(0, 0, 10, 10);
  Pump();
  SetTimer(w, 1, 250, nullptr);
  const DWORD start = GetTickCount();
  MSG msg;
  ASSERT_EQ(GetMessageA(&msg, nullptr, 0, 0), 1);
  EXPECT_EQ(msg.message, UINT(WM_TIMER));
  // With nothing else to deliver, the wait itself moves the clock forward, by exactly the timer's
  // 250 milliseconds.
  EXPECT_EQ(GetTickCount() - start, 250u);
  KillTimer(w, 1);
  PostQuitMessage(0);
  EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), 0);
  // Nothing can arrive any more.
  EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), -1);
}

TEST_F(MessageQueueTest, AWindowThatDestroysItselfInAHandlerLeavesTheCallerSafe) {
  HWND top = TopLevel(0, 0, 100, 100);
  HWND child = Child(top, 0, 0, 10, 10);
  SetOverride([](HWND hwnd, UINT m, WPARAM, LPARAM, bool* handled) -> LRESULT {
    // Only the child has a parent, so the top window is left alone. The child dies while
    // SetWindowPos is still working on it, and the call must notice that and report failure.
    if (m == WM_WINDOWPOSCHANGING && GetParent(hwnd)) {
      *handled = true;
      DestroyWindow(hwnd);
    }
    return 0;
  });
  EXPECT_FALSE(SetWindowPos(child, nullptr, 5, 5, 20, 20, SWP_NOZORDER));
  EXPECT_FALSE(IsWindow(child));
}

TEST_F(MessageQueueTest, MessageTimeAndPositionAreThoseOfTheLastRetrieved) {
  HWND w = TopLevel(0, 0, 100, 100);
  Pump();
  backend::InjectMouse({backend::MouseAction::Move, POINT{30, 40}});
  backend_.clock.Sleep(5);
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, w, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE));
  EXPECT_EQ(GetMessagePos(), DWORD(MAKELONG(30, 40)));
  // The clock moved 5 milliseconds after the injection, so the message carries the time of the
  // input, not of its retrieval.
  EXPECT_EQ(DWORD(GetMessageTime()), GetTickCount() - 5);
}

}  // namespace
}  // namespace usertest
