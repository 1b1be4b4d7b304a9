/*
 * Exercises a tab control through its messages, mouse and keyboard, and checks its geometry, its
 * selection and what the parent is told. The helpers wrap the item and rectangle messages, and
 * ThreeTabs gives the usual start, with tab 0 selected by the first insertion. Positions are taken
 * from the control's own answers where they depend on the size of a tab, so tests compare
 * rectangles with each other. User input goes through the parent, which may refuse a new
 * selection, while TCM_SETCURSEL does not ask it.
 */
#include <string>

#include "ControlTestSupport.h"
#include "platform/user/controls/TabControl.h"

namespace usertest {
namespace {

class TabControlTest : public ControlTest {
 protected:
  HWND Create(DWORD style, int width = 300, int height = 200) {
    return CreateWindowExA(0, WC_TABCONTROLA, "", WS_CHILD | WS_VISIBLE | style, 0, 0, width,
                           height, parent_, reinterpret_cast<HMENU>(9), nullptr, nullptr);
  }
  static int Insert(HWND tabs, WPARAM index, const char* text, LPARAM data = 0) {
    TCITEMA item;
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = const_cast<char*>(text);
    item.lParam = data;
    return int(SendMessageA(tabs, TCM_INSERTITEMA, index, reinterpret_cast<LPARAM>(&item)));
  }
  static RECT ItemRect(HWND tabs, int index) {
    RECT r{};
    EXPECT_TRUE(SendMessageA(tabs, TCM_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(&r)));
    return r;
  }
  // Takes the window rectangle by value and lets the control shrink it, so the caller's rectangle
  // stays intact. FALSE means from window to display area.
  static RECT Display(HWND tabs, RECT window) {
    SendMessageA(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&window));
    return window;
  }
  static LRESULT Selection(HWND tabs) { return SendMessageA(tabs, TCM_GETCURSEL, 0, 0); }
  HWND ThreeTabs(DWORD style) {
    HWND tabs = Create(style);
    Insert(tabs, 0, "One");
    Insert(tabs, 1, "Two");
    Insert(tabs, 2, "Three");
    return tabs;
  }
};

TEST_F(TabControlTest, AdjustRectGoesBothWaysForEverySide) {
  struct Case {
    DWORD style;
    // How far the display area lies inside the body, left, top, right, bottom.
    int inset[4];
    // The body of a 300 x 200 control, from a tab's rectangle.
    RECT (*body)(const RECT& tab);
  };
  // The insets differ from side to side, and the body begins where the tabs end. With tabs on top
  // it starts at a tab's bottom edge, and with tabs at the bottom it ends at a tab's top edge; the
  // vertical styles use the right and left edges in the same way.
  const Case cases[] = {
      {TCS_TABS,
       {4, 4, 4, 4},
       [](const RECT& t) {
         return RECT{0, t.bottom, 300, 200};
       }},
      {TCS_BOTTOM,
       {4, 6, 4, 2},
       [](const RECT& t) {
         return RECT{0, 0, 300, t.top};
       }},
      {TCS_VERTICAL,
       {2, 6, 4, 4},
       [](const RECT& t) {
         return RECT{t.right, 0, 300, 200};
       }},
      {TCS_VERTICAL | TCS_RIGHT,
       {4, 6, 2, 4},
       [](const RECT& t) {
         // TCS_RIGHT has the same value as TCS_BOTTOM; TCS_VERTICAL is what turns it into the
         // right-hand side.
         return RECT{0, 0, t.left, 200};
       }},
  };
  for (const Case& c : cases) {
    HWND tabs = ThreeTabs(c.style);
    const RECT window{0, 0, 300, 200};
    const RECT display = Display(tabs, window);
    RECT back = display;
    // TRUE goes from display area to window, so applying it to the first result must give the
    // starting rectangle back exactly.
    SendMessageA(tabs, TCM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&back));
    EXPECT_EQ(back, window) << "style " << c.style;

    // Widening the display area by the insets gives the body, which the tabs touch.
    const RECT body{display.left - c.inset[0], display.top - c.inset[1], display.right + c.inset[2],
                    display.bottom + c.inset[3]};
    EXPECT_EQ(body, c.body(ItemRect(tabs, 1))) << "style " << c.style;
    // The next style gets a fresh control, without this one lying in the same place.
    DestroyWindow(tabs);
  }
}

TEST_F(TabControlTest, WithoutTabsThereIsNoTabRow) {
  HWND tabs = Create(TCS_TABS);
  // With no row of tabs just the 4-pixel insets remain: 300 - 4 = 296 and 200 - 4 = 196.
  EXPECT_EQ(Display(tabs, RECT{0, 0, 300, 200}), (RECT{4, 4, 296, 196}));
  EXPECT_EQ(SendMessageA(tabs, TCM_GETROWCOUNT, 0, 0), 0);
  Insert(tabs, 0, "One");
  // The first tab adds a row above the body, so the top inset of 4 grows by the row, which must be
  // more than 10 pixels high.
  EXPECT_GT(Display(tabs, RECT{0, 0, 300, 200}).top, 4 + 10);
}

TEST_F(TabControlTest, ClickingATabAsksTheParentWhichMayRefuse) {
  HWND tabs = ThreeTabs(TCS_TABS);
  EXPECT_EQ(Selection(tabs), 0);
  const RECT second = ItemRect(tabs, 1);
  PressAt(tabs, second.left + 5, second.top + 5);
  ReleaseAt(tabs, second.left + 5, second.top + 5);
  // The question comes before the change and the report after it.
  EXPECT_EQ(NoteCodes(), (std::vector<UINT>{TCN_SELCHANGING, TCN_SELCHANGE}));
  EXPECT_EQ(Selection(tabs), 1);
  EXPECT_EQ(GetFocus(), tabs);

  Parent().notes.clear();
  // A nonzero answer to TCN_SELCHANGING refuses the change. Then TCN_SELCHANGE must not follow and
  // tab 1 stays selected.
  Parent().answer = [](NMHDR* hdr) -> LRESULT { return hdr->code == TCN_SELCHANGING; };
  const RECT third = ItemRect(tabs, 2);
  PressAt(tabs, third.left + 5, third.top + 5);
  ReleaseAt(tabs, third.left + 5, third.top + 5);
  EXPECT_EQ(NoteCodes(), (std::vector<UINT>{TCN_SELCHANGING}));
  EXPECT_EQ(Selection(tabs), 1);

  // Clicking the selected tab or the body changes nothing.
  Parent().notes.clear();
  PressAt(tabs, second.left + 5, second.top + 5);
  PressAt(tabs, 150, 150);
  EXPECT_TRUE(Parent().notes.empty());
}

TEST_F(TabControlTest, SetCurSelIsSilentAndAnswersThePreviousSelection) {
  HWND tabs = ThreeTabs(TCS_TABS);
  // The answer is the selection before the call, here tab 0. Index 3 is one past the last tab,
  // gives -1 and leaves the selection at 2.
  EXPECT_EQ(SendMessageA(tabs, TCM_SETCURSEL, 2, 0), 0);
  EXPECT_EQ(SendMessageA(tabs, TCM_SETCURSEL, 3, 0), -1);
  EXPECT_EQ(Selection(tabs), 2);
  EXPECT_TRUE(Parent().notes.empty());
}

TEST_F(TabControlTest, InsertingAndDeletingKeepTheSelectionOnItsTab) {
  HWND tabs = ThreeTabs(TCS_TABS);
  SendMessageA(tabs, TCM_SETCURSEL, 1, 0);
  Insert(tabs, 0, "Zero", 42);
  EXPECT_EQ(Selection(tabs), 2);  // still "Two"
  SendMessageA(tabs, TCM_DELETEITEM, 0, 0);
  // Deleting a tab in front of the selected one moves the index from 2 back to 1, still on "Two".
  EXPECT_EQ(Selection(tabs), 1);
  SendMessageA(tabs, TCM_DELETEITEM, 1, 0);
  EXPECT_EQ(Selection(tabs), -1);  // the selected tab went
  EXPECT_FALSE(SendMessageA(tabs, TCM_DELETEITEM, 5, 0));

  char text[8];
  TCITEMA item;
  item.mask = TCIF_TEXT | TCIF_PARAM;
  item.pszText = text;
  // The control is told 4 although the buffer holds 8, so "Three" has to be cut to three
  // characters and a terminator by cchTextMax. Tab 1 is "Three" because "Zero" and "Two" have been
  // deleted.
  item.cchTextMax = 4;
  ASSERT_TRUE(SendMessageA(tabs, TCM_GETITEMA, 1, reinterpret_cast<LPARAM>(&item)));
  EXPECT_STREQ(text, "Thr");
  EXPECT_EQ(item.lParam, 0);
  EXPECT_FALSE(SendMessageA(tabs, TCM_GETITEMA, 2, reinterpret_cast<LPARAM>(&item)));

  SendMessageA(tabs, TCM_DELETEALLITEMS, 0, 0);
  EXPECT_EQ(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0), 0);
  EXPECT_EQ(Selection(tabs), -1);
}

TEST_F(TabControlTest, HitTestFindsTabsAndNothingInTheBody) {
  HWND tabs = ThreeTabs(TCS_TABS);
  const RECT third = ItemRect(tabs, 2);
  TCHITTESTINFO info;
  info.pt = POINT{third.left + 2, third.bottom - 2};
  EXPECT_EQ(SendMessageA(tabs, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)), 2);
  EXPECT_EQ(info.flags, UINT(TCHT_ONITEMLABEL));
  info.pt = POINT{150, 150};
  EXPECT_EQ(SendMessageA(tabs, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)), -1);
  EXPECT_EQ(info.flags, UINT(TCHT_NOWHERE));
  // The selected tab stands out of its row, and its margin belongs to it.
  const RECT first = ItemRect(tabs, 0);
  // One pixel outside the first tab's reported rectangle, yet the hit counts, because tab 0 is
  // selected.
  info.pt = POINT{first.left - 1, first.top - 1};
  EXPECT_EQ(SendMessageA(tabs, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)), 0);
}

TEST_F(TabControlTest, MultilineRowsPutTheSelectedRowNextToTheBody) {
  // 120 pixels are too narrow for the five tabs in one row, which forces them to wrap.
  HWND tabs = Create(TCS_MULTILINE, 120, 200);
  // Index 99 is past the end, so each tab is appended and they keep the order of the list.
  for (const char* text : {"First", "Second", "Third", "Fourth", "Fifth"}) Insert(tabs, 99, text);
  const LRESULT rows = SendMessageA(tabs, TCM_GETROWCOUNT, 0, 0);
  ASSERT_GT(rows, 1);
  // Subtracting the top inset of 4 turns the top of the display area into the top of the body,
  // where the nearest row must end.
  const LONG bodyTop = Display(tabs, RECT{0, 0, 120, 200}).top - 4;
  EXPECT_EQ(ItemRect(tabs, 0).bottom, bodyTop);
  SendMessageA(tabs, TCM_SETCURSEL, 4, 0);
  EXPECT_EQ(ItemRect(tabs, 4).bottom, bodyTop);
  // Selecting tab 4 brought its row to the body, so the row of tab 0 has moved further up.
  EXPECT_LT(ItemRect(tabs, 0).bottom, bodyTop);
  for (int i = 0; i < 5; ++i) EXPECT_LE(ItemRect(tabs, i).right, 120);
}

TEST_F(TabControlTest, ArrowsAndControlTabMoveTheSelection) {
  HWND tabs = ThreeTabs(TCS_TABS);
  SetFocus(tabs);
  // Pumps after each stroke so that the control has handled it before the selection is read.
  auto press = [&](BYTE key) {
    Key(key, true);
    Key(key, false);
    Pump();
  };
  press(VK_RIGHT);
  EXPECT_EQ(Selection(tabs), 1);
  press(VK_LEFT);
  press(VK_LEFT);  // stays on the first
  EXPECT_EQ(Selection(tabs), 0);
  // Control stays down across the strokes. Starting from tab 0, they go to 1, 2 and back to 0.
  Key(VK_CONTROL, true);
  press(VK_TAB);
  press(VK_TAB);
  press(VK_TAB);  // goes round
  EXPECT_EQ(Selection(tabs), 0);
  Key(VK_SHIFT, true);
  press(VK_TAB);
  // With Shift held as well the direction turns round, so tab 0 wraps backwards to tab 2.
  EXPECT_EQ(Selection(tabs), 2);
  Key(VK_SHIFT, false);
  Key(VK_CONTROL, false);
  Pump();
  // One for VK_RIGHT, one for the first VK_LEFT, three for Control+Tab and one with Shift make
  // six. The second VK_LEFT moved nothing and must not be reported.
  EXPECT_EQ(NotesWith(TCN_SELCHANGE).size(), 6u);
}

TEST_F(TabControlTest, OwnerDrawnTabsReachTheParent) {
  HWND tabs = Create(TCS_OWNERDRAWFIXED);
  Insert(tabs, 0, "One", 11);
  Insert(tabs, 1, "Two", 22);
  UpdateWindow(tabs);
  ASSERT_EQ(Parent().draws.size(), 2u);
  for (const DRAWITEMSTRUCT& d : Parent().draws) {
    EXPECT_EQ(d.CtlType, UINT(ODT_TAB));
    // The records are matched by itemID and not by position, so the test does not depend on which
    // tab is painted first. Tab 0 is the selected one, from the first insertion.
    EXPECT_EQ(d.itemData, d.itemID == 0 ? 11u : 22u);
    EXPECT_EQ(d.itemState, d.itemID == 0 ? UINT(ODS_SELECTED) : 0u);
  }
}

}  // namespace
}  // namespace usertest
