/*
 * Exercises the button control through mouse, keyboard and messages, and judges it by its state
 * bits, its pixels and what its parent receives. A press takes focus and capture and shows the
 * button pushed; the WM_COMMAND goes out on release, provided the button is still pushed. Check
 * marks, radio groups and owner drawing build on that same click path. The parent's record of
 * commands and draw requests accumulates within a test, so some tests clear it between steps.
 */
#include "ControlTestSupport.h"
#include "platform/gdi/Draw.h"
#include "platform/gdi/SystemColors.h"
#include "platform/user/controls/Button.h"

namespace usertest {
namespace {

class ButtonTest : public ControlTest {
 protected:
  // The type goes into the low style bits beside the window styles, and the id travels in the menu
  // argument. The 80 x 24 size matters, because the tests use fixed points such as (40, 12), the
  // centre.
  HWND Create(DWORD type, const char* text = "OK", int id = 5) {
    return CreateWindowExA(0, WC_BUTTONA, text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | type, 10, 10,
                           80, 24, parent_, reinterpret_cast<HMENU>(std::intptr_t(id)), nullptr,
                           nullptr);
  }
  static LRESULT State(HWND button) { return SendMessageA(button, BM_GETSTATE, 0, 0); }
  static LRESULT Check(HWND button) { return SendMessageA(button, BM_GETCHECK, 0, 0); }
  // A full click needs both halves, since the press alone sends no command.
  void Click(HWND button) {
    PressAt(button, 40, 12);
    ReleaseAt(button, 40, 12);
  }
};

TEST_F(ButtonTest, AClickTellsTheParentOnce) {
  HWND button = Create(BS_PUSHBUTTON);
  PressAt(button, 40, 12);
  EXPECT_TRUE(Parent().commands.empty());
  EXPECT_EQ(State(button), BST_PUSHED | BST_FOCUS);
  EXPECT_EQ(GetCapture(), button);
  ReleaseAt(button, 40, 12);
  ASSERT_EQ(Parent().commands.size(), 1u);
  EXPECT_EQ(Parent().commands[0].id, 5);
  EXPECT_EQ(Parent().commands[0].code, BN_CLICKED);
  EXPECT_EQ(Parent().commands[0].from, button);
  EXPECT_EQ(State(button), BST_FOCUS);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ButtonTest, MovingOutUnpushesAndAReleaseOutsideClicksNothing) {
  HWND button = Create(BS_PUSHBUTTON);
  PressAt(button, 40, 12);
  // x = 120 lies beyond the width of 80. The button still hears of the move because the press gave
  // it the capture.
  MoveTo(button, 120, 12);
  EXPECT_EQ(State(button) & BST_PUSHED, 0);
  MoveTo(button, 30, 12);
  EXPECT_EQ(State(button) & BST_PUSHED, BST_PUSHED);
  // y = 50 lies below the height of 24, so the release finds the button unpushed and ends the
  // capture without a command.
  MoveTo(button, 40, 50);
  ReleaseAt(button, 40, 50);
  EXPECT_TRUE(Parent().commands.empty());
  EXPECT_EQ(State(button) & BST_PUSHED, 0);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ButtonTest, SpaceClicksOnReleaseAndLosingFocusCancels) {
  HWND button = Create(BS_PUSHBUTTON);
  HWND other = Create(BS_PUSHBUTTON, "Other", 6);
  SetFocus(button);
  Key(VK_SPACE, true);
  Pump();
  // A repeated key-down must not count as a second press: one release yields one command.
  Key(VK_SPACE, true);  // auto-repeat
  Pump();
  EXPECT_EQ(State(button) & BST_PUSHED, BST_PUSHED);
  Key(VK_SPACE, false);
  Pump();
  EXPECT_EQ(Parent().commands.size(), 1u);

  Key(VK_SPACE, true);
  Pump();
  SetFocus(other);
  // BST_UNCHECKED is zero, so this asserts that both the pushed and the focus bits are gone.
  EXPECT_EQ(State(button), BST_UNCHECKED);
  // The release now goes to the other button, which saw no key-down and so must not click either.
  Key(VK_SPACE, false);
  Pump();
  EXPECT_EQ(Parent().commands.size(), 1u);
}

TEST_F(ButtonTest, OwnerDrawnButtonsAskTheParentForEveryChange) {
  HWND button = Create(BS_OWNERDRAW);
  UpdateWindow(button);
  ASSERT_EQ(Parent().draws.size(), 1u);
  EXPECT_EQ(Parent().draws[0].CtlType, UINT(ODT_BUTTON));
  EXPECT_EQ(Parent().draws[0].CtlID, 5u);
  EXPECT_EQ(Parent().draws[0].hwndItem, button);
  EXPECT_EQ(Parent().draws[0].itemAction, UINT(ODA_DRAWENTIRE));
  EXPECT_EQ(Parent().draws[0].itemState, 0u);
  EXPECT_EQ(Parent().draws[0].rcItem, (RECT{0, 0, 80, 24}));

  Parent().draws.clear();
  PressAt(button, 40, 12);
  ReleaseAt(button, 40, 12);
  std::vector<std::pair<UINT, UINT>> seen;
  for (const DRAWITEMSTRUCT& d : Parent().draws) seen.push_back({d.itemAction, d.itemState});
  // The press first takes focus and then pushes, which gives two requests; the release gives the
  // third. Each carries the state after its change, so focus is still set in the last.
  EXPECT_EQ(seen, (std::vector<std::pair<UINT, UINT>>{{ODA_FOCUS, ODS_FOCUS},
                                                      {ODA_SELECT, ODS_SELECTED | ODS_FOCUS},
                                                      {ODA_SELECT, ODS_FOCUS}}));
  EXPECT_EQ(Parent().commands.size(), 1u);

  Parent().draws.clear();
  EnableWindow(button, FALSE);
  UpdateWindow(button);
  ASSERT_FALSE(Parent().draws.empty());
  // Tests the last request and a single bit, so extra redraws or other state bits do not matter.
  EXPECT_EQ(Parent().draws.back().itemState & ODS_DISABLED, UINT(ODS_DISABLED));
}

TEST_F(ButtonTest, CheckStatesFollowTheType) {
  struct Case {
    DWORD type;
    std::vector<LRESULT> afterClicks;  // the check after each of three clicks
  };
  const Case cases[] = {
      {BS_AUTOCHECKBOX, {BST_CHECKED, BST_UNCHECKED, BST_CHECKED}},
      {BS_AUTO3STATE, {BST_CHECKED, BST_INDETERMINATE, BST_UNCHECKED}},
      {BS_CHECKBOX, {BST_UNCHECKED, BST_UNCHECKED, BST_UNCHECKED}},  // the parent checks it
      {BS_PUSHBUTTON, {BST_UNCHECKED, BST_UNCHECKED, BST_UNCHECKED}},
  };
  for (const Case& c : cases) {
    // Each type gets a new, unchecked button, so the three expected values count from zero.
    // BS_AUTO3STATE, for example, goes 0, 1, 2 and back to 0.
    HWND button = Create(c.type);
    for (LRESULT expected : c.afterClicks) {
      Click(button);
      EXPECT_EQ(Check(button), expected) << "type " << c.type;
    }
    DestroyWindow(button);
  }

  HWND box = Create(BS_CHECKBOX);
  SendMessageA(box, BM_SETCHECK, BST_INDETERMINATE, 0);
  EXPECT_EQ(Check(box), BST_CHECKED);  // two-state boxes have no third state
  // The box was set by message and not clicked, so no focus bit joins the check state.
  EXPECT_EQ(State(box), BST_CHECKED);
}

TEST_F(ButtonTest, AnAutoRadioButtonUnchecksTheOthersOfItsGroupOnly) {
  // Buttons are stacked by id, 20 pixels apart and 20 high, so they do not overlap and Click's
  // point (40, 12) falls inside the one it is meant for.
  auto radio = [&](DWORD extra, int id) {
    return CreateWindowExA(0, WC_BUTTONA, "r", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | extra,
                           0, id * 20, 80, 20, parent_, reinterpret_cast<HMENU>(std::intptr_t(id)),
                           nullptr, nullptr);
  };
  // Each new child goes below its siblings, so z-order is creation order and WS_GROUP marks the
  // first window of each group.
  HWND lead = radio(WS_GROUP, 1);
  HWND a = radio(0, 2);
  HWND b = radio(0, 3);
  HWND otherLead = radio(WS_GROUP, 4);
  HWND otherGroup = radio(0, 5);
  // The check message goes to both a and b, so the click on lead has to clear its whole group,
  // while otherGroup is the one that must stay checked.
  for (HWND w : {otherGroup, a, b}) SendMessageA(w, BM_SETCHECK, BST_CHECKED, 0);
  Click(lead);
  EXPECT_EQ(Check(lead), BST_CHECKED);
  EXPECT_EQ(Check(a), BST_UNCHECKED);
  EXPECT_EQ(Check(b), BST_UNCHECKED);
  EXPECT_EQ(Check(otherGroup), BST_CHECKED);
  EXPECT_EQ(Check(otherLead), BST_UNCHECKED);
}

TEST_F(ButtonTest, SetStyleAndClickMessages) {
  HWND button = Create(BS_PUSHBUTTON);
  EXPECT_EQ(SendMessageA(button, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
  SendMessageA(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  const DWORD style = DWORD(GetWindowLongA(button, GWL_STYLE));
  EXPECT_EQ(style & DWORD(BS_TYPEMASK), DWORD(BS_DEFPUSHBUTTON));
  EXPECT_EQ(style & DWORD(WS_CHILD | WS_TABSTOP), DWORD(WS_CHILD | WS_TABSTOP));  // kept
  EXPECT_EQ(SendMessageA(button, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);

  // Setting the state by message shows the button pushed without a click, so the single command
  // counted below comes from BM_CLICK.
  SendMessageA(button, BM_SETSTATE, TRUE, 0);
  EXPECT_EQ(State(button), BST_PUSHED);
  SendMessageA(button, BM_SETSTATE, FALSE, 0);
  SendMessageA(button, BM_CLICK, 0, 0);
  EXPECT_EQ(Parent().commands.size(), 1u);
  EnableWindow(button, FALSE);
  SendMessageA(button, BM_CLICK, 0, 0);
  // The count is still the one from before: BM_CLICK on a disabled button sends nothing.
  EXPECT_EQ(Parent().commands.size(), 1u);
}

TEST_F(ButtonTest, DisabledCaptionsAreEmbossedInsteadOfInk) {
  // Counts caption colours inside the face, away from the frame.
  auto colours = [&](HWND button) {
    // Pending painting must be finished before the pixels are read, or the counts would describe
    // the previous look.
    UpdateWindow(button);
    HDC dc = GetDC(button);
    int ink = 0, shadow = 0, light = 0;
    for (int y = 4; y < 20; ++y)
      for (int x = 5; x < 75; ++x) {
        const COLORREF c = GetPixel(dc, x, y);
        // Each comparison adds 0 or 1, so the three sums are pixel counts over the 70 x 16 area
        // scanned.
        ink += c == GetSysColor(COLOR_BTNTEXT);
        shadow += c == GetSysColor(COLOR_BTNSHADOW);
        light += c == GetSysColor(COLOR_BTNHIGHLIGHT);
      }
    ReleaseDC(button, dc);
    return std::vector<int>{ink, shadow, light};
  };
  HWND button = Create(BS_PUSHBUTTON, "Wide caption");
  const std::vector<int> enabled = colours(button);
  EXPECT_GT(enabled[0], 10);
  // No shadow colour while enabled means that the frame lies outside the scanned area, so the
  // shadow counted later belongs to the caption.
  EXPECT_EQ(enabled[1], 0);
  EnableWindow(button, FALSE);
  const std::vector<int> disabled = colours(button);
  EXPECT_EQ(disabled[0], 0);
  EXPECT_GT(disabled[1], 10);
  EXPECT_GT(disabled[2], 10);
}

TEST_F(ButtonTest, AParentThatDestroysTheButtonOnItsClickIsSafe) {
  HWND button = Create(BS_AUTOCHECKBOX);
  // WM_COMMAND carries the button's handle in lParam. Destroying it here pulls the window away
  // while the button is still handling its release, so its code must not rely on the window once
  // the parent has answered.
  SetOverride([](HWND, UINT message, WPARAM, LPARAM lParam, bool* handled) -> LRESULT {
    if (message == WM_COMMAND) {
      *handled = true;
      DestroyWindow(reinterpret_cast<HWND>(lParam));
    }
    return 0;
  });
  Click(button);
  EXPECT_FALSE(IsWindow(button));
  // The capture must not stay with a window that no longer exists.
  EXPECT_EQ(GetCapture(), nullptr);
}

}  // namespace
}  // namespace usertest
