/*
 * Drives window and callback timers from the backend's manual clock, so elapsed time is exact and
 * no test really waits. Advancing the clock dispatches what falls due, while Sleep moves time on
 * and leaves delivery to a later Pump. Most results are read from the shared message log.
 */
#include "UserTestSupport.h"

namespace usertest {
namespace {

using TimerTest = UserTest;

std::size_t TimerCount(HWND w, UINT_PTR id) {
  std::size_t n = 0;
  for (const Logged& l : Log())
    if (l.hwnd == w && l.message == WM_TIMER && l.wParam == id) ++n;
  return n;
}

TEST_F(TimerTest, ATwentyMillisecondTimerFiresFiveTimesInAHundredAndNeverAfterKill) {
  HWND w = TopLevel(0, 0, 10, 10);
  ASSERT_EQ(SetTimer(w, 1, 20, nullptr), 1u);
  backend_.clock.Advance(100);
  EXPECT_EQ(TimerCount(w, 1), 5u);
  EXPECT_TRUE(KillTimer(w, 1));
  backend_.clock.Advance(1000);
  EXPECT_EQ(TimerCount(w, 1), 5u);
  EXPECT_FALSE(KillTimer(w, 1));
}

TEST_F(TimerTest, TimersFireInDueOrderAndEachSeesItsOwnTime) {
  HWND w = TopLevel(0, 0, 10, 10);
  // Static because an override is a plain function pointer, so its lambda cannot capture a local.
  static std::vector<std::pair<UINT_PTR, DWORD>> fired;
  fired.clear();
  SetOverride([](HWND, UINT m, WPARAM wp, LPARAM, bool* handled) -> LRESULT {
    if (m == WM_TIMER) fired.push_back({wp, GetTickCount()});
    *handled = m == WM_TIMER;
    return 0;
  });
  const DWORD t0 = GetTickCount();
  SetTimer(w, 1, 30, nullptr);
  SetTimer(w, 2, 20, nullptr);
  backend_.clock.Advance(60);
  // At 60 ms both timers are due, timer 1 for the second time and timer 2 for the third, and timer
  // 1 is expected first.
  EXPECT_EQ(fired, (std::vector<std::pair<UINT_PTR, DWORD>>{
                       {2, t0 + 20}, {1, t0 + 30}, {2, t0 + 40}, {1, t0 + 60}, {2, t0 + 60}}));
}

TEST_F(TimerTest, PeriodsThatPassWhileBusyMergeIntoOneMessage) {
  HWND w = TopLevel(0, 0, 10, 10);
  SetTimer(w, 1, 20, nullptr);
  Sleep(100);
  Pump();
  EXPECT_EQ(TimerCount(w, 1), 1u);
  // The next one is due on the original beat.
  backend_.clock.Advance(19);
  // The clock stands at 119 ms from the start; the beat set by SetTimer falls at 120, not 20 ms
  // after the late delivery.
  EXPECT_EQ(TimerCount(w, 1), 1u);
  backend_.clock.Advance(1);
  EXPECT_EQ(TimerCount(w, 1), 2u);
}

TEST_F(TimerTest, SettingAgainRestartsAndShortIntervalsAreRaisedToTheMinimum) {
  HWND w = TopLevel(0, 0, 10, 10);
  SetTimer(w, 1, 50, nullptr);
  backend_.clock.Advance(40);
  SetTimer(w, 1, 1, nullptr);
  EXPECT_EQ(ActiveTimerCount(), 1u);
  // The restart drops the 40 ms already waited, and the interval of 1 is raised to 10, so nothing
  // fires at 9.
  backend_.clock.Advance(9);
  EXPECT_EQ(TimerCount(w, 1), 0u);
  backend_.clock.Advance(1);
  EXPECT_EQ(TimerCount(w, 1), 1u);
}

TEST_F(TimerTest, CallbackTimersAndDestroyedWindowsTimers) {
  static int calls = 0;
  calls = 0;
  const UINT_PTR id = SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR, DWORD) { ++calls; });
  ASSERT_NE(id, 0u);
  backend_.clock.Advance(30);
  EXPECT_EQ(calls, 3);
  EXPECT_TRUE(KillTimer(nullptr, id));

  HWND w = TopLevel(0, 0, 10, 10);
  SetTimer(w, 1, 10, nullptr);
  DestroyWindow(w);
  EXPECT_EQ(ActiveTimerCount(), 0u);
  EXPECT_EQ(SetTimer(w, 1, 10, nullptr), 0u);
}

TEST_F(TimerTest, SetTimerFailsBeyondTheLimit) {
  HWND w = TopLevel(0, 0, 10, 10);
  SetTimerLimit(1);
  EXPECT_EQ(SetTimer(w, 1, 10, nullptr), 1u);
  EXPECT_EQ(SetTimer(w, 2, 10, nullptr), 0u);
  EXPECT_EQ(SetTimer(w, 1, 20, nullptr), 1u);  // replacing needs no new timer
  // TearDown does not restore the limit, so it has to be raised here or later tests would run
  // short of timers.
  SetTimerLimit(10000);
  KillTimer(w, 1);
}

TEST_F(TimerTest, SleepMovesTheClockWithoutDispatching) {
  HWND w = TopLevel(0, 0, 10, 10);
  SetTimer(w, 1, 10, nullptr);
  const DWORD before = GetTickCount();
  Sleep(35);
  EXPECT_EQ(GetTickCount(), before + 35);
  EXPECT_EQ(TimerCount(w, 1), 0u);
  KillTimer(w, 1);
}

}  // namespace
}  // namespace usertest
