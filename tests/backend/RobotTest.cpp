/*
 * Drives the test robot against a headless backend and checks what the window procedure logged.
 * Each fixture test starts with two visible windows, the first one focused, and an empty log, then
 * sends input through the robot and compares messages, coordinates and key flags. Time comes from
 * the backend's own clock, so double clicks and timers are tested without waiting. The last test
 * stands outside the fixture because it needs a backend with a real clock.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "PaintedWindow.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "support/Robot.h"

namespace backendtest {
namespace {

using win::testing::Robot;

class RobotTest : public ::testing::Test {
 protected:
  // The backend is installed before any window is created, and TearDown takes things down in the
  // opposite order. The log is cleared only after the pump, so messages caused by creating and
  // activating the windows do not count in a test.
  void SetUp() override {
    backend::Install(&backend_);
    RegisterPaintedWindow();
    // A frame and a caption put the client area away from the window's corner, and a second
    // window elsewhere takes what falls outside the first.
    hwnd_ = CreatePaintedWindow(WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 100, 50, 200, 150);
    other_ = CreatePaintedWindow(WS_POPUP | WS_VISIBLE, 400, 50, 100, 100, "other");
    SetActiveWindow(hwnd_);
    SetFocus(hwnd_);
    robot_.Pump();
    Painted().received.clear();
  }
  void TearDown() override {
    UnregisterPaintedWindow();
    backend::Install(nullptr);
  }

  // The clock starts at 1000, which the timer test relies on for its final reading.
  backend::HeadlessBackend backend_{1000};
  Robot robot_;
  HWND hwnd_ = nullptr;
  HWND other_ = nullptr;
};

// Mouse moves are left out because their number depends on how the robot brings the pointer to its
// target, not on the clicks under test.
std::vector<UINT> MessagesOf(const std::vector<Received>& received) {
  std::vector<UINT> out;
  for (const Received& r : received)
    if (r.message != WM_MOUSEMOVE) out.push_back(r.message);
  return out;
}

TEST_F(RobotTest, ClickArrivesAsButtonDownAndUpAtTheClientPoint) {
  robot_.Click(hwnd_, POINT{30, 40});
  EXPECT_EQ(MessagesOf(Painted().received), (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
  for (UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP}) {
    const std::vector<Received> got = ReceivedOf(message);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(PointOf(got[0].lParam), (POINT{30, 40}));
  }
  // The flags give the button state after the event: the left button is down in the press message
  // and already up in the release message.
  EXPECT_EQ(ReceivedOf(WM_LBUTTONDOWN)[0].wParam, WPARAM(MK_LBUTTON));
  EXPECT_EQ(ReceivedOf(WM_LBUTTONUP)[0].wParam, WPARAM(0));
}

TEST_F(RobotTest, ModifiersAndButtonsReachTheMessages) {
  robot_.Click(hwnd_, POINT{5, 5}, Robot::Button::Right, win::testing::Shift | win::testing::Ctrl);
  const std::vector<Received> down = ReceivedOf(WM_RBUTTONDOWN);
  ASSERT_EQ(down.size(), 1u);
  EXPECT_EQ(down[0].wParam, WPARAM(MK_RBUTTON | MK_SHIFT | MK_CONTROL));
  ASSERT_EQ(ReceivedOf(WM_RBUTTONUP).size(), 1u);
  EXPECT_EQ(GetAsyncKeyState(VK_SHIFT), 0) << "the modifiers are let go afterwards";
}

// Because the class has CS_DBLCLKS, the second press arrives as WM_LBUTTONDBLCLK instead of
// another WM_LBUTTONDOWN. Moving the clock one past the double-click time makes the next press at
// the same point an ordinary one.
TEST_F(RobotTest, DoubleClickAndClicksAfterTheDoubleClickTime) {
  robot_.DoubleClick(hwnd_, POINT{10, 10});
  EXPECT_EQ(MessagesOf(Painted().received),
            (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}));
  Painted().received.clear();
  robot_.Advance(GetDoubleClickTime() + 1);
  robot_.Click(hwnd_, POINT{10, 10});
  EXPECT_EQ(MessagesOf(Painted().received), (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
}

// The first window spans x 100 to 299, while the drag ends at screen point (450, 100), inside the
// other window. The release must still be logged with client coordinates of the first window,
// although they lie outside its client area.
TEST_F(RobotTest, DragFollowsTheCaptureTakenOnThePress) {
  Painted().captureOnPress = true;
  // The end point lies over the other window; only the capture brings it back here.
  const POINT end = Robot::FromWindow(other_, POINT{50, 50});
  RECT window;
  GetWindowRect(hwnd_, &window);
  robot_.Drag(Robot::FromClient(hwnd_, POINT{10, 10}), end);
  const std::vector<Received> up = ReceivedOf(WM_LBUTTONUP);
  ASSERT_EQ(up.size(), 1u);
  POINT expected = end;
  ScreenToClient(hwnd_, &expected);
  EXPECT_EQ(PointOf(up[0].lParam), expected);
  const std::vector<Received> moves = ReceivedOf(WM_MOUSEMOVE);
  ASSERT_GE(moves.size(), 4u);
  // The last move must come before the release, so it still carries the left button flag.
  EXPECT_EQ(moves.back().wParam, WPARAM(MK_LBUTTON));
  // The window procedure gives up the capture when it handles WM_LBUTTONUP.
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(RobotTest, ClickAtWindowCoordinatesReachesTheCaption) {
  robot_.Click(Robot::FromWindow(hwnd_, POINT{60, 5}));
  EXPECT_EQ(ReceivedOf(WM_NCLBUTTONDOWN).size(), 1u);
  EXPECT_TRUE(ReceivedOf(WM_LBUTTONDOWN).empty());
}

// Braces are typed as plain characters, not read as key names. The newline is typed as Enter,
// whose WM_CHAR carries a carriage return.
TEST_F(RobotTest, TypesTextIntoTheFocusedWindow) {
  robot_.Type("Hi, {x}!\n");
  std::string typed;
  for (const Received& r : ReceivedOf(WM_CHAR)) typed += char(r.wParam);
  EXPECT_EQ(typed, "Hi, {x}!\r");
}

// The bad character comes last, yet not even "o" and "k" may arrive, so the text has to be checked
// before the first key is sent.
TEST_F(RobotTest, TypingACharacterNoKeyMakesTypesNothing) {
  EXPECT_THROW(robot_.Type("ok\x01"), std::invalid_argument);
  EXPECT_TRUE(Painted().received.empty());
}

TEST_F(RobotTest, PressWithCtrlMakesAControlCharacter) {
  robot_.Press('C', win::testing::Ctrl);
  const std::vector<Received> chars = ReceivedOf(WM_CHAR);
  ASSERT_EQ(chars.size(), 1u);
  // Ctrl with a letter gives its place in the alphabet: 'C' is 67, and 67 - 64 = 3. The two
  // key-down and two key-up messages are those of Ctrl and C.
  EXPECT_EQ(chars[0].wParam, WPARAM(3));
  EXPECT_EQ(ReceivedOf(WM_KEYDOWN).size(), 2u);
  EXPECT_EQ(ReceivedOf(WM_KEYUP).size(), 2u);
}

TEST_F(RobotTest, WheelTurnsReachTheFocusedWindowWithTheirDelta) {
  robot_.Wheel(hwnd_, POINT{20, 20}, -2);
  const std::vector<Received> wheel = ReceivedOf(WM_MOUSEWHEEL);
  ASSERT_EQ(wheel.size(), 1u);
  EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(wheel[0].wParam), -2 * WHEEL_DELTA);
  // Unlike button messages, WM_MOUSEWHEEL carries screen coordinates, so the client point is
  // converted before comparing.
  EXPECT_EQ(PointOf(wheel[0].lParam), Robot::FromClient(hwnd_, POINT{20, 20}));
}

TEST_F(RobotTest, AdvanceRunsTheBackendClockThroughDueTimers) {
  SetTimer(hwnd_, 7, 20, nullptr);
  robot_.Advance(100);
  // The timer falls due at 20, 40, 60, 80 and 100. Pending WM_TIMER messages of one timer are
  // merged, so five arrive only if the clock stops at each due time on the way.
  EXPECT_EQ(ReceivedOf(WM_TIMER).size(), 5u);
  EXPECT_EQ(backend_.GetClock().Now(), 1100u);
  KillTimer(hwnd_, 7);
}

TEST(RobotWithoutManualClockTest, AdvanceRefusesARealClock) {
  // The overrides are empty stubs; only the clock matters, as Advance must throw when it cannot
  // set the time itself.
  struct RealClockBackend final : backend::Backend {
    backend::SteadyClock clock;
    backend::Clock& GetClock() override { return clock; }
    bool HasDisplay() const override { return false; }
    void CreateTopLevel(HWND, const backend::TopLevelPlace&,
                        const backend::TopLevelFrame&) override {}
    void DestroyTopLevel(HWND) override {}
    void MoveTopLevel(HWND, const backend::TopLevelPlace&) override {}
    void FrameTopLevel(HWND, const backend::TopLevelFrame&) override {}
    void ShowTopLevel(HWND, backend::TopLevelShow) override {}
    void Present(HWND, const gdi::Surface&, const RECT&) override {}
    void SetCursorShape(WORD) override {}
    bool PlaySound(const backend::SoundRequest&) override { return false; }
    bool WaitForInput(std::uint32_t) override { return false; }
  } real;
  backend::Install(&real);
  EXPECT_THROW(Robot().Advance(10), std::logic_error);
  // The backend is a local object, so it is uninstalled before it goes out of scope.
  backend::Install(nullptr);
}

}  // namespace
}  // namespace backendtest
