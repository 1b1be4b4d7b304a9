// Keys on a focused header: moving the item focus, clicking items, collapsing and expanding,
// and leaving the panel for its neighbours, through the real keyboard path.

#include "components/panels/PanelFixture.h"
#include "platform/user/Input.h"
#include "platform/user/VirtualKeys.h"

namespace zutest {
namespace {

using zu::TZuGroupPanel;
using zu::TZuPanelItem;

// Sends key presses to three stacked panels of three items and checks where the focus ends up. Two
// kinds of focus are kept apart: the window focus rests on a panel's header, while an item is
// focused by its own flag, so one panel can have both at once. SetUp fills Panels and Items in
// step, so Items[p] holds the items of Panels[p]; panel 1 is the one with a neighbour on both
// sides. Press and Focus end with Pump, so results are read after the messages were handled.
class PanelKeyboardTest : public PanelFixture {
 protected:
  void SetUp() override {
    PanelFixture::SetUp();
    Group = PlaceGroup(450);
    for (int p = 0; p < 3; ++p) {
      Panels.push_back(PlacePanel<TZuGroupPanel>(Group, 100));
      Items.emplace_back();
      for (const char* caption : {"first", "second", "third"})
        Items.back().push_back(PlaceItem(Panels.back(), caption));
    }
    Pump();
  }
  void Focus(int panel) {
    Panels[panel]->GetHeader()->SetFocus();
    Pump();
  }
  bool HeaderFocused(int panel) {
    return win::GetFocus() == Panels[panel]->GetHeader()->GetHandle();
  }
  int FocusedItem(int panel) {
    for (std::size_t i = 0; i < Items[panel].size(); ++i)
      if (Items[panel][i]->IsFocused()) return int(i);
    return -1;
  }
  // Through the application's loop, which offers keys to the focused control first.
  void Press(win::BYTE key, bool shift = false) {
    // Shift is held down around the whole key press and let go afterwards, or later presses would
    // count as shifted.
    if (shift) win::backend::InjectKey(win::VK_SHIFT, true);
    win::backend::InjectKey(key, true);
    win::backend::InjectKey(key, false);
    if (shift) win::backend::InjectKey(win::VK_SHIFT, false);
    Pump();
  }

  zu::TZuGroup* Group = nullptr;
  std::vector<TZuGroupPanel*> Panels;
  std::vector<std::vector<TZuPanelItem*>> Items;
};

TEST_F(PanelKeyboardTest, TabAndTheArrowsWalkTheItemsAndLeaveForTheNeighbours) {
  Focus(1);
  Press(win::VK_TAB);
  EXPECT_EQ(FocusedItem(1), 0);
  // The header gives up its own focus mark while an item has it, although its window keeps the
  // keyboard, as HeaderFocused shows below.
  EXPECT_FALSE(Panels[1]->GetHeader()->GetFocused());
  Press(win::VK_DOWN);
  Press(win::VK_DOWN);
  EXPECT_EQ(FocusedItem(1), 2);
  EXPECT_TRUE(HeaderFocused(1));
  Press(win::VK_DOWN);
  EXPECT_TRUE(HeaderFocused(2));
  EXPECT_EQ(FocusedItem(1), -1);
  Press(win::VK_UP);
  EXPECT_TRUE(HeaderFocused(1));
}

TEST_F(PanelKeyboardTest, UpFromTheFirstItemGoesBackToTheHeader) {
  Focus(1);
  Press(win::VK_DOWN);
  EXPECT_EQ(FocusedItem(1), 0);
  Press(win::VK_UP);
  EXPECT_EQ(FocusedItem(1), -1);
  EXPECT_TRUE(Panels[1]->GetHeader()->GetFocused());
  EXPECT_TRUE(HeaderFocused(1));
  Press(win::VK_DOWN);
  Press(win::VK_TAB, true);
  EXPECT_EQ(FocusedItem(1), -1);
  EXPECT_TRUE(HeaderFocused(1));
}

TEST_F(PanelKeyboardTest, TheFirstAndLastItemsAreTheOnesTheFocusReaches) {
  Items[1][0]->SetVisible(false);
  Items[1][2]->SetEnabled(false);
  Focus(1);
  Press(win::VK_DOWN);
  EXPECT_EQ(FocusedItem(1), 1);
  Press(win::VK_UP);
  EXPECT_TRUE(Panels[1]->GetHeader()->GetFocused());
  Press(win::VK_DOWN);
  Press(win::VK_DOWN);
  // Item 1 is the one item left within reach, so it is first and last at once: Up gave the header,
  // and Down goes to the next panel.
  EXPECT_TRUE(HeaderFocused(2));
}

TEST_F(PanelKeyboardTest, EnterClicksTheFocusedItemOrTogglesThePanel) {
  std::vector<TZuPanelItem*> clicked;
  Panels[1]->FOnItemClick = [&](vcl::TObject*, TZuPanelItem* item) { clicked.push_back(item); };
  Focus(1);
  Press(win::VK_DOWN);
  Press(win::VK_RETURN);
  EXPECT_EQ(clicked, std::vector<TZuPanelItem*>{Items[1][0]});
  EXPECT_EQ(FocusedItem(1), -1);
  // The click took the focus off the item, so Space acts on the header here and collapses the
  // panel instead of clicking again.
  Press(win::VK_SPACE);
  EXPECT_EQ(Panels[1]->GetState(), zu::psMinimized);
  Press(win::VK_RIGHT);
  EXPECT_EQ(Panels[1]->GetState(), zu::psMaximized);
  Press(win::VK_LEFT);
  EXPECT_EQ(Panels[1]->GetState(), zu::psMinimized);
}

TEST_F(PanelKeyboardTest, OnACollapsedPanelUpLeavesAndRightExpands) {
  Panels[1]->SetState(zu::psMinimized);
  Focus(1);
  Press(win::VK_RIGHT);
  EXPECT_EQ(Panels[1]->GetState(), zu::psMaximized);
  Press(win::VK_LEFT);
  Press(win::VK_UP);
  EXPECT_TRUE(HeaderFocused(0));
}

TEST_F(PanelKeyboardTest, APanelWithNowhereToGoKeepsTheFocusOnItsHeader) {
  auto* alone = new vcl::TForm(nullptr);
  alone->AfterConstruction();
  alone->SetBounds(50, 50, 200, 200);
  auto* panel = new zu::TZuPanel(alone);
  panel->SetParent(alone);
  alone->Show();
  Pump();
  panel->GetHeader()->SetFocus();
  Pump();
  Press(win::VK_DOWN);
  // EXPECT and not ASSERT, because the form has no owner and the test must reach the Free at the
  // end.
  EXPECT_EQ(win::GetFocus(), panel->GetHeader()->GetHandle());
  Press(win::VK_LEFT);
  EXPECT_EQ(panel->GetState(), zu::psMinimized);
  alone->Free();
}

}  // namespace
}  // namespace zutest
