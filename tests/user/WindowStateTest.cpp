// Minimised and maximised top-level windows, the system commands of the frame, what the backend
// is told of a window's place, frame and state, and where the system puts a window by default.
#include <algorithm>

#include "UserTestSupport.h"
#include "platform/gdi/SystemMetrics.h"
#include "platform/user/Rect.h"
#include "platform/user/SystemParameters.h"

namespace usertest {
namespace {

using backend::TopLevelShow;

constexpr DWORD kFramed = WS_OVERLAPPEDWINDOW | WS_VISIBLE;

// Builds the same text that RecordingBackend::ShowTopLevel records, so the two must change
// together.
std::string Show(TopLevelShow show) { return "show " + std::to_string(int(show)); }

class WindowStateTest : public UserTest {
 protected:
  // The work area is a system setting that outlives the windows of a test. Passing no rectangle
  // takes back whatever the test set, before the base class does its own cleanup.
  void TearDown() override {
    SystemParametersInfoA(SPI_SETWORKAREA, 0, nullptr, 0);
    UserTest::TearDown();
  }
  static RECT WindowRect(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    return r;
  }
  // The wParam of each WM_SIZE the window logged, in order, which tells a maximise, minimise or
  // restore from one another.
  std::vector<WPARAM> SizeTypes(HWND hwnd) const {
    std::vector<WPARAM> types;
    for (const Logged& m : LoggedFor(hwnd, WM_SIZE)) types.push_back(m.wParam);
    return types;
  }
};

TEST_F(WindowStateTest, MaximisingFillsTheWorkAreaWithTheFrameOutsideAndRestoringGoesBack) {
  RECT work{0, 0, 800, 560};
  SystemParametersInfoA(SPI_SETWORKAREA, 0, &work, 0);
  HWND hwnd = TopLevel(50, 40, 300, 200, kFramed);
  const int frame = GetSystemMetrics(SM_CXFRAME);
  ClearLog();
  // Creation reports to the backend too; without this the two indexed entries below would not be
  // the first ones.
  backend_.calls.clear();

  ShowWindow(hwnd, SW_MAXIMIZE);
  EXPECT_TRUE(IsZoomed(hwnd));
  // The frame hangs outside the work area on all four sides, so the client area can use the full
  // 800 x 560 width.
  EXPECT_EQ(WindowRect(hwnd), (RECT{-frame, -frame, 800 + frame, 560 + frame}));
  EXPECT_EQ(SizeTypes(hwnd), std::vector<WPARAM>{SIZE_MAXIMIZED});
  // The state goes first, so the desktop does not take the big rectangle for the normal one.
  ASSERT_EQ(backend_.calls.size(), 2u);
  EXPECT_EQ(backend_.calls[0], Show(TopLevelShow::Maximized));
  EXPECT_EQ(backend_.calls[1], "move");

  ClearLog();
  ShowWindow(hwnd, SW_RESTORE);
  EXPECT_FALSE(IsZoomed(hwnd));
  // The normal rectangle must survive being maximised: 50 + 300 gives 350 and 40 + 200 gives 240.
  EXPECT_EQ(WindowRect(hwnd), (RECT{50, 40, 350, 240}));
  EXPECT_EQ(SizeTypes(hwnd), std::vector<WPARAM>{SIZE_RESTORED});
}

TEST_F(WindowStateTest, AMinimisedWindowKeepsItsRectangleAndComesBackAsItWas) {
  HWND hwnd = TopLevel(50, 40, 300, 200, kFramed);
  ShowWindow(hwnd, SW_MAXIMIZE);
  // Taken while maximised, because minimising is expected to change the state and leave this
  // rectangle alone.
  const RECT maximised = WindowRect(hwnd);
  ClearLog();

  ShowWindow(hwnd, SW_MINIMIZE);
  EXPECT_TRUE(IsIconic(hwnd));
  EXPECT_FALSE(IsZoomed(hwnd));
  EXPECT_TRUE(IsWindowVisible(hwnd));
  EXPECT_EQ(WindowRect(hwnd), maximised);
  EXPECT_EQ(SizeTypes(hwnd), std::vector<WPARAM>{SIZE_MINIMIZED}) << "also without a new size";

  ShowWindow(hwnd, SW_RESTORE);
  EXPECT_TRUE(IsZoomed(hwnd)) << "a window minimised from maximised comes back maximised";
  // Restoring undoes one state at a time. The first call went from minimised to maximised, and
  // this one reaches the normal rectangle.
  ShowWindow(hwnd, SW_RESTORE);
  EXPECT_EQ(WindowRect(hwnd), (RECT{50, 40, 350, 240}));
  EXPECT_EQ(backend_.calls.back(), "move");
}

TEST_F(WindowStateTest, AHiddenWindowShownMaximisedTellsTheBackendOnceItShows) {
  HWND hwnd = TopLevel(50, 40, 300, 200, WS_OVERLAPPEDWINDOW);
  backend_.calls.clear();
  ShowWindow(hwnd, SW_SHOWMAXIMIZED);
  EXPECT_TRUE(IsZoomed(hwnd));
  EXPECT_TRUE(IsWindowVisible(hwnd));
  ASSERT_FALSE(backend_.calls.empty());
  EXPECT_EQ(backend_.calls.back(), Show(TopLevelShow::Maximized));
  // The window was hidden when asked to maximise, so there are two occasions to report the state,
  // the change and the showing. Just one report may come out, and it must be the last call.
  EXPECT_EQ(std::count(backend_.calls.begin(), backend_.calls.end(), Show(TopLevelShow::Maximized)),
            1);
}

TEST_F(WindowStateTest, SystemCommandsAndAltF4WorkTheFrame) {
  HWND hwnd = TopLevel(50, 40, 300, 200, kFramed);
  HWND child = Child(hwnd, 10, 10, 50, 20);
  SendMessageA(hwnd, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  EXPECT_TRUE(IsZoomed(hwnd));
  SendMessageA(hwnd, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_TRUE(IsIconic(hwnd));
  SendMessageA(hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
  // SC_RESTORE follows the same rule as SW_RESTORE: the window was maximised before it was
  // minimised.
  EXPECT_TRUE(IsZoomed(hwnd));

  // WM_CLOSE's default destroys the window: answer it here instead, to see it arrive.
  SetOverride([](HWND, UINT m, WPARAM, LPARAM, bool* handled) -> LRESULT {
    *handled = m == WM_CLOSE;
    return 0;
  });
  ClearLog();
  SendMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(LoggedFor(hwnd, WM_CLOSE).size(), 1u);

  ClearLog();
  // Focus sits on the child so that Alt+F4 has to find its way up to the top-level window; the
  // child itself must get no WM_CLOSE.
  SetFocus(child);
  // Key only injects. The four events wait until the Pump below, so Alt is tracked through the
  // order of injection.
  Key(VK_MENU, true);
  Key(VK_F4, true);
  Key(VK_F4, false);
  Key(VK_MENU, false);
  Pump();
  EXPECT_EQ(LoggedFor(hwnd, WM_CLOSE).size(), 1u) << "the top-level window of the focus closes";
  EXPECT_TRUE(LoggedFor(child, WM_CLOSE).empty());

  ClearLog();
  // Alt was released above, so this also shows that the earlier key state does not linger.
  Key(VK_F4, true);
  Key(VK_F4, false);
  Pump();
  EXPECT_TRUE(LoggedFor(hwnd, WM_CLOSE).empty()) << "F4 without Alt";
}

TEST_F(WindowStateTest, TheBackendSeesTheContentInsideTheFrameAndTheFrameTheStylesOffer) {
  HWND framed = TopLevel(50, 40, 300, 200, kFramed);
  const int frame = GetSystemMetrics(SM_CXFRAME);
  // The caption's height inside the frame is one pixel less than SM_CYCAPTION.
  const int caption = GetSystemMetrics(SM_CYCAPTION) - 1;
  EXPECT_EQ(backend_.lastPlace.window, (RECT{50, 40, 350, 240}));
  // The frame is taken off all four sides and the caption off the top only, which leaves the
  // client area in screen coordinates.
  EXPECT_EQ(backend_.lastPlace.content,
            (RECT{50 + frame, 40 + frame + caption, 350 - frame, 240 - frame}));
  EXPECT_EQ(backend_.lastFrame.title, "top");
  EXPECT_TRUE(backend_.lastFrame.caption);
  EXPECT_TRUE(backend_.lastFrame.sizable);
  EXPECT_TRUE(backend_.lastFrame.minimizeBox);
  EXPECT_TRUE(backend_.lastFrame.maximizeBox);

  backend_.calls.clear();
  SetWindowTextA(framed, "renamed");
  // A new title is reported as a frame change alone, with no move, since the rectangle stays put.
  EXPECT_EQ(backend_.calls, std::vector<std::string>{"frame"});
  EXPECT_EQ(backend_.lastFrame.title, "renamed");
  // Removes two style bits and keeps the rest, so minimizeBox staying true shows that the boxes
  // are derived separately.
  SetWindowLongA(framed, GWL_STYLE,
                 LONG(GetWindowLongA(framed, GWL_STYLE) & ~(WS_THICKFRAME | WS_MAXIMIZEBOX)));
  EXPECT_FALSE(backend_.lastFrame.sizable);
  EXPECT_FALSE(backend_.lastFrame.maximizeBox);
  EXPECT_TRUE(backend_.lastFrame.minimizeBox);

  // Without a caption the desktop draws nothing: the content is the whole window.
  TopLevel(10, 10, 80, 60, WS_POPUP | WS_BORDER);
  // The border is not subtracted here: 10 + 80 gives 90 and 10 + 60 gives 70, the full window
  // rectangle.
  EXPECT_EQ(backend_.lastPlace.content, (RECT{10, 10, 90, 70}));
  EXPECT_FALSE(backend_.lastFrame.caption);
  EXPECT_FALSE(backend_.lastFrame.minimizeBox) << "no title bar, no boxes";
}

TEST_F(WindowStateTest, WindowsPlacedByTheSystemCascadeWithinTheWorkArea) {
  // An origin away from zero shows that the cascade is measured from the work area and not from
  // the screen.
  RECT work{100, 50, 700, 500};
  SystemParametersInfoA(SPI_SETWORKAREA, 0, &work, 0);
  HWND first = TopLevel(CW_USEDEFAULT, 0, 200, 150, kFramed);
  HWND second = TopLevel(CW_USEDEFAULT, 0, 200, 150, kFramed);
  const RECT a = WindowRect(first), b = WindowRect(second);
  EXPECT_GE(a.left, work.left);
  EXPECT_GE(a.top, work.top);
  // One step is a caption plus a frame, which keeps the title bar of the window beneath in view.
  const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
  if (b.left != work.left) {  // the cascade may have just come round
    EXPECT_EQ(b.left - a.left, step);
    EXPECT_EQ(b.top - a.top, step);
  }
  // A window that would leave the work area starts the cascade again at its top left.
  for (int i = 0; i < 40; ++i) {
    // The work area is 600 x 450, so a window 150 high has 300 pixels of room to descend. Forty
    // steps of 8 pixels or more exceed that, so the cascade has to wrap within the loop. TearDown
    // destroys these windows.
    const RECT r = WindowRect(TopLevel(CW_USEDEFAULT, 0, 200, 150, kFramed));
    EXPECT_LE(r.right, work.right);
    EXPECT_LE(r.bottom, work.bottom);
  }
}

}  // namespace
}  // namespace usertest
