/*
 * Covers the life of a window and its place in the tree: creation, destruction, class
 * registration, z-order, reparenting, stored words and text, and coordinate mapping. Windows come
 * mostly from the fixture's helpers, and the order of messages is read from the shared log.
 * Several tests check that a refused call returns null or zero.
 */
#include "UserTestSupport.h"

namespace usertest {
namespace {

using WindowTreeTest = UserTest;

TEST_F(WindowTreeTest, CreatingAVisibleChildSendsTheSystemsSequence) {
  HWND top = TopLevel(0, 0, 200, 100);
  ClearLog();
  HWND child = Child(top, 10, 20, 50, 30);
  ASSERT_NE(child, nullptr);
  // Messages leaves out the noisy ones, so WM_NCCALCSIZE would not appear in this list even if it
  // was sent.
  EXPECT_EQ(Messages(child),
            (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW,
                               WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED}));
  const auto size = LoggedFor(child, WM_SIZE);
  ASSERT_EQ(size.size(), 1u);
  EXPECT_EQ(LOWORD(size[0].lParam), 50);
  EXPECT_EQ(HIWORD(size[0].lParam), 30);
  EXPECT_TRUE(IsWindowVisible(child));
}

TEST_F(WindowTreeTest, DestroyReachesParentFirstAndFreesChildrenBeforeTheParent) {
  HWND top = TopLevel(0, 0, 200, 100);
  HWND child = Child(top, 0, 0, 50, 30);
  HWND grandchild = Child(child, 0, 0, 10, 10);
  ClearLog();
  ASSERT_TRUE(DestroyWindow(child));
  // Messages gives one window's sequence without handles, so the raw log is used to see how parent
  // and child interleave.
  std::vector<std::pair<HWND, UINT>> order;
  for (const Logged& l : Log())
    if (l.message == WM_DESTROY || l.message == WM_NCDESTROY) order.push_back({l.hwnd, l.message});
  // WM_DESTROY travels down from the parent, when the children still exist; WM_NCDESTROY comes
  // back up, so a child is finished before its parent.
  EXPECT_EQ(order, (std::vector<std::pair<HWND, UINT>>{{child, WM_DESTROY},
                                                       {grandchild, WM_DESTROY},
                                                       {grandchild, WM_NCDESTROY},
                                                       {child, WM_NCDESTROY}}));
  EXPECT_FALSE(IsWindow(child));
  EXPECT_FALSE(IsWindow(grandchild));
  EXPECT_EQ(GetWindow(top, GW_CHILD), nullptr);
}

TEST_F(WindowTreeTest, StaleHandlesFindNothingAndAreNeverReused) {
  HWND first = TopLevel(0, 0, 10, 10);
  DestroyWindow(first);
  HWND second = TopLevel(0, 0, 10, 10);
  // A new window must not take over the old handle, or the stale calls below would act on the
  // wrong window.
  EXPECT_NE(first, second);
  EXPECT_FALSE(IsWindow(first));
  EXPECT_EQ(SendMessageA(first, WM_GETTEXTLENGTH, 0, 0), 0);
  EXPECT_FALSE(PostMessageA(first, WM_USER, 0, 0));
  EXPECT_FALSE(SetWindowPos(first, nullptr, 1, 1, 1, 1, 0));
  EXPECT_FALSE(DestroyWindow(first));
}

TEST_F(WindowTreeTest, ClassesRegisterOnceAndStayWhileTheyHaveWindows) {
  WNDCLASSA wc;
  wc.lpfnWndProc = DefWindowProcA;
  wc.lpszClassName = "logged";  // names ignore case
  // SetUp already registered "Logged", and the lower-case name counts as a duplicate.
  EXPECT_EQ(RegisterClassA(&wc), 0);
  HWND w = TopLevel(0, 0, 10, 10);
  // The refusal must leave the class in place, because the lookup below and TearDown still need
  // it.
  EXPECT_FALSE(UnregisterClassA("Logged", nullptr));
  WNDCLASSA info;
  ASSERT_TRUE(GetClassInfoA(nullptr, "LOGGED", &info));
  EXPECT_EQ(info.style, UINT(CS_DBLCLKS));
  DestroyWindow(w);
  EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                            nullptr),
            nullptr);
  // WS_CHILD without a parent is refused even though the class exists.
  EXPECT_EQ(
      CreateWindowExA(0, "Logged", "", WS_CHILD, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
      nullptr);
}

TEST_F(WindowTreeTest, CreateFailsWhenTheWindowRefusesIt) {
  // Only WM_CREATE is marked handled, so the -1 counts there and is ignored for the other
  // messages. It makes creation fail, and the half-made window must not stay in the live count.
  SetOverride([](HWND, UINT m, WPARAM, LPARAM, bool* handled) -> LRESULT {
    *handled = m == WM_CREATE;
    return -1;
  });
  const std::size_t before = LiveWindowCount();
  EXPECT_EQ(TopLevel(0, 0, 10, 10), nullptr);
  EXPECT_EQ(LiveWindowCount(), before);
}

TEST_F(WindowTreeTest, ZOrderAndRelationsFollowSetWindowPos) {
  HWND top = TopLevel(0, 0, 100, 100);
  HWND a = Child(top, 0, 0, 10, 10);
  HWND b = Child(top, 0, 0, 10, 10);
  HWND c = Child(top, 0, 0, 10, 10);
  // New children enter at the bottom: z-order from the top is creation order.
  EXPECT_EQ(GetWindow(top, GW_CHILD), a);
  EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
  EXPECT_EQ(GetWindow(c, GW_HWNDNEXT), nullptr);
  // The order goes from a, b, c to c, a, b. Placing c after a then gives a, c, b.
  SetWindowPos(c, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(GetWindow(top, GW_CHILD), c);
  EXPECT_EQ(GetWindow(c, GW_HWNDLAST), b);
  SetWindowPos(c, a, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);  // just below a
  EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), c);
  EXPECT_EQ(GetParent(c), top);
  EXPECT_TRUE(IsChild(top, c));
}

TEST_F(WindowTreeTest, SetParentMovesTheWindowAndRefusesCycles) {
  HWND top = TopLevel(0, 0, 100, 100);
  HWND a = Child(top, 5, 5, 50, 50);
  HWND b = Child(top, 60, 0, 30, 30);
  // SetParent returns the former parent, so null in the later call signals refusal.
  EXPECT_EQ(SetParent(a, b), top);
  EXPECT_EQ(GetParent(a), b);
  EXPECT_EQ(GetWindow(b, GW_CHILD), a);
  EXPECT_EQ(SetParent(b, a), nullptr);  // b is a's ancestor now
  POINT p{0, 0};
  ClientToScreen(a, &p);
  // Window a keeps its offset of (5, 5) but now counts it from b, which stands at (60, 0): 60 + 5
  // and 0 + 5.
  EXPECT_EQ(p, (POINT{65, 5}));
}

TEST_F(WindowTreeTest, WindowWordsAndTextRoundTrip) {
  HWND top = TopLevel(0, 0, 100, 100);
  HWND child = Child(top, 0, 0, 10, 10, WS_CHILD, 42);
  EXPECT_EQ(GetDlgCtrlID(child), 42);
  EXPECT_EQ(GetDlgItem(top, 42), child);
  // The value needs more than 32 bits, so it would come back changed if it passed through a LONG.
  SetWindowLongPtrA(child, GWLP_USERDATA, LONG_PTR(0x123456789));
  EXPECT_EQ(GetWindowLongPtrA(child, GWLP_USERDATA), LONG_PTR(0x123456789));
  // A window procedure does not fit the 32-bit form; it is refused rather than truncated.
  EXPECT_EQ(GetWindowLongA(child, GWL_WNDPROC), 0);
  EXPECT_NE(GetWindowLongPtrA(child, GWLP_WNDPROC), 0);
  const LONG style = GetWindowLongA(child, GWL_STYLE);
  ClearLog();
  SetWindowLongA(child, GWL_STYLE, style | LONG(WS_TABSTOP));
  EXPECT_EQ(Messages(child), (std::vector<UINT>{WM_STYLECHANGING, WM_STYLECHANGED}));
  EXPECT_TRUE(GetWindowLongA(child, GWL_STYLE) & WS_TABSTOP);

  EXPECT_TRUE(SetWindowTextA(child, "Hello"));
  char buffer[4];
  // Four bytes hold three characters and the terminator. The stored text is not shortened, as the
  // length of 5 shows.
  EXPECT_EQ(GetWindowTextA(child, buffer, sizeof buffer), 3);
  EXPECT_STREQ(buffer, "Hel");
  EXPECT_EQ(GetWindowTextLengthA(child), 5);
}

TEST_F(WindowTreeTest, CoordinatesMapThroughBordersAndParents) {
  HWND top = TopLevel(100, 50, 200, 200, WS_POPUP | WS_VISIBLE | WS_BORDER);
  HWND child = CreateWindowExA(WS_EX_CLIENTEDGE, "Logged", "", WS_CHILD | WS_VISIBLE, 10, 20, 50,
                               40, top, nullptr, nullptr, nullptr);
  RECT r;
  GetClientRect(child, &r);
  // The client edge takes 2 pixels on each side: 50 - 4 and 40 - 4.
  EXPECT_EQ(r, (RECT{0, 0, 46, 36}));
  GetWindowRect(child, &r);
  // The parent's 1-pixel border shifts its client origin to (101, 51). Adding (10, 20) gives (111,
  // 71), and the size of 50 x 40 gives the far corner.
  EXPECT_EQ(r, (RECT{111, 71, 161, 111}));
  POINT p{0, 0};
  ClientToScreen(child, &p);
  EXPECT_EQ(p, (POINT{113, 73}));
  ScreenToClient(top, &p);
  // The child's client origin lies 2 pixels inside its window, at (113, 73); less the parent's
  // (101, 51) that is (12, 22). The point (1, 1) mapped below therefore becomes (13, 23).
  EXPECT_EQ(p, (POINT{12, 22}));
  POINT q{1, 1};
  MapWindowPoints(child, top, &q, 1);
  EXPECT_EQ(q, (POINT{13, 23}));
}

}  // namespace
}  // namespace usertest
