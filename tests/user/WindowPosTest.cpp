/*
 * Checks what SetWindowPos, MoveWindow, ShowWindow and EnableWindow do to a window and which
 * messages they send. Tests build a parent and usually a child, clear the log of creation
 * messages, act, and compare the exact sequence. The last two cover refusal for lack of surface
 * memory and rectangles at the ends of the int range.
 */
#include "UserTestSupport.h"

namespace usertest {
namespace {

using WindowPosTest = UserTest;

TEST_F(WindowPosTest, UnchangedValuesSendNothing) {
  HWND top = TopLevel(0, 0, 100, 100);
  HWND child = Child(top, 10, 10, 20, 20);
  Pump();
  ClearLog();
  EXPECT_TRUE(SetWindowPos(child, nullptr, 10, 10, 20, 20, SWP_NOZORDER));
  EXPECT_TRUE(MoveWindow(child, 10, 10, 20, 20, TRUE));
  EXPECT_TRUE(BringWindowToTop(child));  // already the topmost child
  // The child is already visible, so SWP_SHOWWINDOW has nothing to change; the zero position and
  // size are masked out by the flags.
  EXPECT_TRUE(SetWindowPos(child, nullptr, 0, 0, 0, 0,
                           SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW));
  ShowWindow(child, SW_SHOW);
  Pump();
  EXPECT_EQ(Messages(), std::vector<UINT>{});
}

TEST_F(WindowPosTest, MovingAndSizingAnnounceOnlyWhatChanged) {
  HWND top = TopLevel(0, 0, 100, 100);
  HWND child = Child(top, 10, 10, 20, 20);
  ClearLog();
  // Only x changes, from 10 to 15, so WM_MOVE comes without WM_SIZE. The next call widens the
  // child from 20 to 30 and gives the reverse.
  MoveWindow(child, 15, 10, 20, 20, TRUE);
  EXPECT_EQ(Messages(child),
            (std::vector<UINT>{WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE}));
  ClearLog();
  MoveWindow(child, 15, 10, 30, 20, TRUE);
  EXPECT_EQ(Messages(child),
            (std::vector<UINT>{WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_SIZE}));
  const auto size = LoggedFor(child, WM_SIZE);
  EXPECT_EQ(size.back().lParam, MAKELPARAM(30, 20));
}

TEST_F(WindowPosTest, WindowPosChangingMayAlterTheRequest) {
  HWND top = TopLevel(0, 0, 100, 100);
  HWND child = Child(top, 0, 0, 20, 20);
  // The handler edits the WINDOWPOS in place and leaves handled false. Only cx is overwritten, so
  // the requested 30 x 30 ends as 50 x 30.
  SetOverride([](HWND, UINT m, WPARAM, LPARAM lp, bool*) -> LRESULT {
    if (m == WM_WINDOWPOSCHANGING) reinterpret_cast<WINDOWPOS*>(lp)->cx = 50;
    return 0;
  });
  MoveWindow(child, 0, 0, 30, 30, TRUE);
  RECT r;
  GetWindowRect(child, &r);
  EXPECT_EQ(r, (RECT{0, 0, 50, 30}));
}

TEST_F(WindowPosTest, ShowHideAndEnableSendTheirNotices) {
  HWND top = TopLevel(0, 0, 100, 100);
  HWND child = Child(top, 0, 0, 20, 20, WS_CHILD);
  ClearLog();
  // The result is the earlier visibility, not success: hidden before this call, visible before the
  // next.
  EXPECT_FALSE(ShowWindow(child, SW_SHOW));
  EXPECT_TRUE(ShowWindow(child, SW_HIDE));
  EXPECT_EQ(Messages(child),
            (std::vector<UINT>{WM_SHOWWINDOW, WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED,
                               WM_SHOWWINDOW, WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED}));
  EXPECT_EQ(LoggedFor(child, WM_SHOWWINDOW)[0].wParam, WPARAM(TRUE));
  ClearLog();
  // EnableWindow returns whether the window was disabled before, hence FALSE first and TRUE on the
  // repeat.
  EXPECT_FALSE(EnableWindow(child, FALSE));
  EXPECT_TRUE(EnableWindow(child, FALSE));  // already disabled: no notice
  EXPECT_FALSE(IsWindowEnabled(child));
  EXPECT_EQ(Messages(child), (std::vector<UINT>{WM_CANCELMODE, WM_ENABLE}));
}

TEST_F(WindowPosTest, AHiddenParentHidesItsChildren) {
  HWND top = TopLevel(0, 0, 100, 100, WS_POPUP);
  HWND child = Child(top, 0, 0, 20, 20);
  EXPECT_FALSE(IsWindowVisible(child));
  ShowWindow(top, SW_SHOW);
  EXPECT_TRUE(IsWindowVisible(child));
}

TEST_F(WindowPosTest, TopLevelSurfacesComeFromThePictureBudget) {
  const std::uint64_t saved = gdi::GetSurfaceMemoryLimit();
  // Leaves 8 MiB above what is in use. A 40000 x 40000 surface has 1.6 billion pixels and cannot
  // fit, while 100 x 100 can.
  gdi::SetSurfaceMemoryLimit(gdi::SurfaceMemoryInUse() + (8 << 20));
  SetLastError(ERROR_SUCCESS);
  EXPECT_EQ(TopLevel(0, 0, 40000, 40000), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_NOT_ENOUGH_MEMORY);
  EXPECT_EQ(gdi::LastSurfaceRefusal().substr(0, 36), "a 40000 x 40000 window surface needs");
  HWND top = TopLevel(0, 0, 100, 100);
  ClearLog();
  EXPECT_FALSE(MoveWindow(top, 0, 0, 40000, 40000, TRUE));
  RECT r;
  GetWindowRect(top, &r);
  EXPECT_EQ(r, (RECT{0, 0, 100, 100}));
  // A refused resize must leave no trace: the old rectangle stays and the window hears of no new
  // size.
  EXPECT_TRUE(LoggedFor(top, WM_SIZE).empty());
  gdi::SetSurfaceMemoryLimit(saved);
}

TEST_F(WindowPosTest, FarEdgesStayInTheCoordinateRange) {
  HWND top = TopLevel(0, 0, 100, 100);
  HWND child = Child(top, 0, 0, 20, 20);
  constexpr int kMax = 2147483647;
  // The right edge, 2000000000 + kMax, would overflow and is held at kMax. The bottom edge, the
  // lowest int plus kMax, is exactly -1 and needs no clamping.
  MoveWindow(child, 2000000000, -2147483647 - 1, kMax, kMax, TRUE);
  RECT r;
  GetWindowRect(child, &r);
  EXPECT_EQ(r.right, kMax);
  EXPECT_EQ(r.bottom, -1);
  // Creation has to clamp as well, not just moving: five below kMax plus a width of kMax.
  HWND far = Child(top, kMax - 5, 0, kMax, 10);
  GetWindowRect(far, &r);
  EXPECT_EQ(r.right, kMax);
}

}  // namespace
}  // namespace usertest
