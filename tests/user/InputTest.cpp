/*
 * Checks how injected mouse and keyboard input turns into window messages: which window receives
 * them, in which coordinates and in what order. The tests build small windows, clear the fixture's
 * log, inject input and compare what was logged. The mouse helpers have delivered their messages
 * by the time they return, while Key only queues them, so a Pump must come before key messages or
 * GetKeyState are examined. Tests that press keys or buttons release them again before they end.
 */
#include "UserTestSupport.h"
#include "platform/gdi/ObjectApi.h"
#include "platform/gdi/RegionApi.h"

namespace usertest {
namespace {

using InputTest = UserTest;

// The children cover three cases: one cut to an ellipse, one that can answer as transparent and
// one that is disabled. Screen points are the client points plus 100, the position of the top
// window.
TEST_F(InputTest, HitTestingFollowsRegionsTransparencyAndDisabledWindows) {
  HWND top = TopLevel(100, 100, 100, 100);
  HWND round = Child(top, 0, 0, 50, 50);
  SetWindowRgn(round, CreateEllipticRgn(0, 0, 51, 51), FALSE);
  HWND glass = Child(top, 60, 0, 40, 40);
  HWND off = Child(top, 0, 60, 40, 40);
  EnableWindow(off, FALSE);
  // The lambda captures nothing, so the focus serves as its switch: it answers only while the
  // focused window has a parent. Focusing `glass` turns it on and SetFocus(nullptr) turns it off
  // for the checks that follow.
  SetOverride([](HWND, UINT m, WPARAM, LPARAM, bool* handled) -> LRESULT {
    *handled = m == WM_NCHITTEST && GetParent(GetFocus()) != nullptr;
    return HTTRANSPARENT;
  });
  SetFocus(glass);  // makes the override answer HTTRANSPARENT for every window
  EXPECT_EQ(WindowFromPoint(POINT{170, 10 + 100}), nullptr);
  SetFocus(nullptr);
  EXPECT_EQ(WindowFromPoint(POINT{125, 125}), round);
  EXPECT_EQ(WindowFromPoint(POINT{101, 101}), top);  // outside the ellipse
  EXPECT_EQ(WindowFromPoint(POINT{170, 110}), glass);
  EXPECT_EQ(WindowFromPoint(POINT{110, 170}), top);  // the disabled child passes to its parent
  // These calls take client coordinates of `top`, so (10, 70) is the same spot as screen (110,
  // 170) above. Unlike WindowFromPoint, the plain form does find the disabled child.
  EXPECT_EQ(ChildWindowFromPoint(top, POINT{10, 70}), off);
  EXPECT_EQ(ChildWindowFromPointEx(top, POINT{10, 70}, CWP_SKIPDISABLED), top);
}

TEST_F(InputTest, ClicksReachTheWindowUnderThePointerInClientCoordinates) {
  HWND top = TopLevel(100, 100, 100, 100);
  HWND child = Child(top, 10, 10, 50, 50);
  Pump();
  ClearLog();
  MouseDown(115, 120);
  MouseUp(115, 120);
  const auto down = LoggedFor(child, WM_LBUTTONDOWN);
  ASSERT_EQ(down.size(), 1u);
  // The child's corner is at screen (110, 110), so a press at (115, 120) arrives as (5, 10).
  EXPECT_EQ(down[0].lParam, MAKELPARAM(5, 10));
  EXPECT_EQ(down[0].wParam, WPARAM(MK_LBUTTON));
  EXPECT_EQ(LoggedFor(child, WM_LBUTTONUP).size(), 1u);
  EXPECT_EQ(GetActiveWindow(), top);
}

// Five presses are made, and only the second follows a first press closely enough in both time and
// place to become a double click. The second press replaces its WM_LBUTTONDOWN with
// WM_LBUTTONDBLCLK rather than adding to it.
TEST_F(InputTest, DoubleClicksNeedTheClassStyleTimeAndDistance) {
  HWND top = TopLevel(0, 0, 100, 100);
  Pump();
  ClearLog();
  MouseDown(10, 10);
  MouseUp(10, 10);
  backend_.clock.Sleep(100);
  MouseDown(11, 11);
  MouseUp(11, 11);
  MouseDown(11, 11);  // a third click starts over
  backend_.clock.Sleep(600);
  MouseUp(11, 11);
  MouseDown(11, 11);  // too late
  MouseUp(11, 11);
  // No time has passed since the press before it, so the distance of 19 pixels each way is the
  // only thing that prevents a double click.
  MouseDown(30, 30);  // too far
  std::vector<UINT> buttons;
  for (UINT m : Messages(top))
    if (m == WM_LBUTTONDOWN || m == WM_LBUTTONDBLCLK) buttons.push_back(m);
  EXPECT_EQ(buttons, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN,
                                        WM_LBUTTONDOWN, WM_LBUTTONDOWN}));
  MouseUp(30, 30);
}

TEST_F(InputTest, CaptureTakesTheMouseAndTellsTheWindowThatLosesIt) {
  HWND top = TopLevel(0, 0, 100, 100);
  HWND a = Child(top, 0, 0, 50, 50);
  HWND b = Child(top, 50, 0, 50, 50);
  Pump();
  SetCapture(a);
  ClearLog();
  MouseMove(300, 10);  // far outside: still to the capture, in its client coordinates
  const auto moves = LoggedFor(a, WM_MOUSEMOVE);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(GET_X_LPARAM(moves[0].lParam), 300);
  // SetCapture returns the previous holder, and that window is told through lParam who took the
  // mouse from it.
  EXPECT_EQ(SetCapture(b), a);
  const auto changed = LoggedFor(a, WM_CAPTURECHANGED);
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0].lParam, reinterpret_cast<LPARAM>(b));
  // Destroying the window that holds the capture must release it, or later mouse input would be
  // aimed at a dead handle.
  DestroyWindow(b);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(InputTest, FocusMovesWithKillThenSetAndLeavesHiddenWindows) {
  HWND top = TopLevel(0, 0, 100, 100);
  HWND a = Child(top, 0, 0, 50, 50);
  HWND b = Child(top, 50, 0, 50, 50);
  SetFocus(a);
  ClearLog();
  EXPECT_EQ(SetFocus(b), a);
  std::vector<std::pair<HWND, UINT>> order;
  for (const Logged& l : Log())
    if (l.message == WM_KILLFOCUS || l.message == WM_SETFOCUS) order.push_back({l.hwnd, l.message});
  EXPECT_EQ(order, (std::vector<std::pair<HWND, UINT>>{{a, WM_KILLFOCUS}, {b, WM_SETFOCUS}}));
  // WM_SETFOCUS carries the window that lost the focus in wParam.
  EXPECT_EQ(LoggedFor(b, WM_SETFOCUS)[0].wParam, reinterpret_cast<WPARAM>(a));
  // Hiding the focused child hands the focus to its parent instead of leaving it on a window that
  // cannot be seen.
  ShowWindow(b, SW_HIDE);
  EXPECT_EQ(GetFocus(), top);
  EnableWindow(a, FALSE);
  // A disabled window is refused: the call returns null and the focus stays where it was.
  EXPECT_EQ(SetFocus(a), nullptr);
  EXPECT_EQ(GetFocus(), top);
}

TEST_F(InputTest, KeysGoToTheFocusAndTranslateIntoCharacters) {
  HWND top = TopLevel(0, 0, 100, 100);
  HWND edit = Child(top, 0, 0, 50, 50);
  SetFocus(edit);
  Pump();
  ClearLog();
  Key(VK_SHIFT, true);
  Key('A', true);
  Key('A', false);
  Key(VK_SHIFT, false);
  Key('1', true);
  Key('1', false);
  Pump();
  std::string typed;
  for (const Logged& l : LoggedFor(edit, WM_CHAR)) typed += char(l.wParam);
  EXPECT_EQ(typed, "A1");
  // The three presses are Shift, A and 1. Shift counts as a key press but makes no character,
  // hence the two characters in `typed`.
  EXPECT_EQ(LoggedFor(edit, WM_KEYDOWN).size(), 3u);
  // Bit 31 of lParam marks a key being released.
  EXPECT_EQ(LoggedFor(edit, WM_KEYUP).back().lParam & (1 << 31), 1 << 31);
  Key(VK_MENU, true);
  Key('F', true);
  Pump();
  // Both Alt and the F pressed under it arrive as system keys, but only F yields a WM_SYSCHAR.
  EXPECT_EQ(LoggedFor(edit, WM_SYSKEYDOWN).size(), 2u);
  EXPECT_EQ(LoggedFor(edit, WM_SYSCHAR).size(), 1u);
  Key('F', false);
  Key(VK_MENU, false);
  Pump();
}

// The asynchronous state changes as soon as the input is injected. The synchronous state changes
// only when the key message is taken from the queue, so a handler sees the keys as they were at
// its message.
TEST_F(InputTest, GetKeyStateFollowsTheMessagesAndAsyncStateTheInput) {
  HWND top = TopLevel(0, 0, 100, 100);
  SetFocus(top);
  Pump();
  Key(VK_CONTROL, true);
  EXPECT_TRUE(GetAsyncKeyState(VK_CONTROL) & 0x8000);
  EXPECT_FALSE(GetKeyState(VK_CONTROL) & 0x8000);  // not retrieved yet
  Pump();
  EXPECT_TRUE(GetKeyState(VK_CONTROL) & 0x8000);
  Key(VK_CONTROL, false);
  Pump();
  EXPECT_FALSE(GetKeyState(VK_CONTROL) & 0x8000);
  Key(VK_CAPITAL, true);
  Key(VK_CAPITAL, false);
  Pump();
  // The low bit is the toggle state, which stays on after Caps Lock is released.
  EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 1);
  // A second press switches Caps Lock off again, so the toggle is not left on.
  Key(VK_CAPITAL, true);
  Key(VK_CAPITAL, false);
  Pump();
}

TEST_F(InputTest, WheelGoesToTheFocusAndUpToItsParent) {
  HWND top = TopLevel(0, 0, 100, 100);
  HWND child = Child(top, 0, 0, 50, 50);
  SetFocus(child);
  Pump();
  ClearLog();
  // The pointer at (80, 80) lies outside the child, so the message reaching the child shows that
  // the focus decides, not the pointer.
  backend::InjectMouse(
      {backend::MouseAction::Wheel, POINT{80, 80}, backend::MouseButton::Left, -WHEEL_DELTA});
  Pump();
  const auto atChild = LoggedFor(child, WM_MOUSEWHEEL);
  ASSERT_EQ(atChild.size(), 1u);
  EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(atChild[0].wParam), -WHEEL_DELTA);
  EXPECT_EQ(LoggedFor(top, WM_MOUSEWHEEL).size(), 1u);  // the default passes it on
}

TEST_F(InputTest, TrackedWindowsHearWhenThePointerLeaves) {
  HWND top = TopLevel(0, 0, 100, 100);
  HWND child = Child(top, 10, 10, 20, 20);
  Pump();
  MouseMove(15, 15);
  TRACKMOUSEEVENT track;
  track.dwFlags = TME_LEAVE;
  track.hwndTrack = child;
  ASSERT_TRUE(TrackMouseEvent(&track));
  // The child covers 10 to 30 in both directions, so this move stays inside it and must not count
  // as leaving.
  MouseMove(20, 20);
  EXPECT_TRUE(LoggedFor(child, WM_MOUSELEAVE).empty());
  MouseMove(50, 50);
  EXPECT_EQ(LoggedFor(child, WM_MOUSELEAVE).size(), 1u);
  MouseMove(15, 15);
  MouseMove(50, 50);
  EXPECT_EQ(LoggedFor(child, WM_MOUSELEAVE).size(), 1u);  // tracking ends with the leave
}

TEST_F(InputTest, SetCursorAsksTheWindowAndFallsBackToTheClassCursor) {
  HWND top = TopLevel(0, 0, 100, 100);
  Pump();
  MouseMove(10, 10);
  const auto asked = LoggedFor(top, WM_SETCURSOR);
  ASSERT_FALSE(asked.empty());
  // WM_SETCURSOR packs the hit-test code into the low word of lParam and the mouse message that
  // caused it into the high word.
  EXPECT_EQ(LOWORD(asked.back().lParam), HTCLIENT);
  EXPECT_EQ(HIWORD(asked.back().lParam), WM_MOUSEMOVE);
  HCURSOR hand = LoadCursorA(nullptr, IDC_HAND);
  EXPECT_EQ(CursorId(hand), 32649);
  SetCursor(hand);
  EXPECT_EQ(GetCursor(), hand);
  // An identifier that matches no system cursor gives null rather than a default.
  EXPECT_EQ(LoadCursorA(nullptr, MAKEINTRESOURCEA(1)), nullptr);
}

}  // namespace
}  // namespace usertest
