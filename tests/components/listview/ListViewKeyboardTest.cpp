// Keys on the selection: moving across sections, pages, Home and End, Space, collapsing.

#include "ListViewFixture.h"
#include "platform/user/Messages.h"
#include "platform/user/ScrollBar.h"
#include "platform/vcl/stdctrls/Button.h"

namespace zutest {
namespace {

using ListViewKeyboard = ListViewTest;

// Presses keys and reads which item is selected afterwards; the last test sends a scroll message
// instead. The list given to Place holds the number of items for each section, and Item addresses
// them by section and row. Press names no control, so the view needs the focus before a key can
// reach it, and a selected item for the key to start from.
TEST_F(ListViewKeyboard, UpAndDownCrossIntoTheNearestShownSectionWithItems) {
  TZuListView* view = Place({2, 0, 3, 1});
  view->SetFocus();
  view->SelectItem(Item(view, 0, 1), false);
  Press(win::VK_DOWN);
  EXPECT_EQ(view->GetSelectedItem(), Item(view, 2, 0)) << "past the empty section";
  Press(win::VK_UP);
  EXPECT_EQ(view->GetSelectedItem(), Item(view, 0, 1));
  // A collapsed section is passed over by the arrows even with Collapsing off.
  view->GetSections()->SetCollapsing(true);
  view->GetSections()->GetItem(2)->SetCollapsed(true);
  view->GetSections()->SetCollapsing(false);
  // From the last row of section 0: section 1 is empty and section 2 collapsed, so the only item
  // of section 3 is next.
  Press(win::VK_DOWN);
  EXPECT_EQ(view->GetSelectedItem(), Item(view, 3, 0));
  Press(win::VK_DOWN);
  EXPECT_EQ(view->GetSelectedItem(), Item(view, 3, 0)) << "the very last item stays";
  EXPECT_TRUE(view->Focused()) << "the arrows are the list view's";
}

TEST_F(ListViewKeyboard, LeftAndRightCollapseTheSelectedItemsSectionWithTheOption) {
  TZuListView* view = Place({2});
  view->SetFocus();
  view->SelectItem(Item(view, 0, 0), false);
  TZuSection* section = view->GetSections()->GetItem(0);
  // With Collapsing still off, Left does nothing.
  Press(win::VK_LEFT);
  EXPECT_FALSE(section->GetCollapsed());
  view->GetSections()->SetCollapsing(true);
  Press(win::VK_LEFT);
  EXPECT_TRUE(section->GetCollapsed());
  Press(win::VK_RIGHT);
  EXPECT_FALSE(section->GetCollapsed());
  EXPECT_TRUE(view->Focused());
}

TEST_F(ListViewKeyboard, SpaceGivesEverySelectedItemTheFirstOnesNewState) {
  TZuListView* view = Place({3});
  // Needed before the selections below, so that the second one adds to the first.
  view->SetMultiSelect(true);
  view->SetFocus();
  Item(view, 0, 1)->SetChecked(true);
  Item(view, 0, 0)->SetSelected(true);
  Item(view, 0, 1)->SetSelected(true);
  // Item 0 comes first and is unchecked, so the new state is checked. Item 1, checked already,
  // takes that state and is not toggled.
  Press(win::VK_SPACE);
  EXPECT_TRUE(Item(view, 0, 0)->GetChecked());
  EXPECT_TRUE(Item(view, 0, 1)->GetChecked());
  // One selected item without check boxes shown: nothing.
  view->UnselectAllItems();
  Item(view, 0, 2)->SetSelected(true);
  Press(win::VK_SPACE);
  EXPECT_FALSE(Item(view, 0, 2)->GetChecked());
}

TEST_F(ListViewKeyboard, HomeEndAndPagesStayWithinTheFirstAndLastSections) {
  TZuListView* view = Place({3, 30, 2});
  view->SetFocus();
  view->SelectItem(Item(view, 1, 0), false);
  Press(win::VK_END);
  EXPECT_EQ(view->GetSelectedItem(), Item(view, 2, 1));
  Press(win::VK_NEXT);
  EXPECT_EQ(view->GetSelectedItem(), Item(view, 2, 1)) << "no section after the last";
  Press(win::VK_HOME);
  EXPECT_EQ(view->GetSelectedItem(), Item(view, 0, 0));
  // Home scrolls past the first row's own top to 0, so the first section's header shows too.
  EXPECT_EQ(view->GetVertScrollBar()->GetPosition(), 0);
  Press(win::VK_PRIOR);
  EXPECT_EQ(view->GetSelectedItem(), Item(view, 0, 0)) << "no section before the first";
}

TEST_F(ListViewKeyboard, PageDownMovesByAPageOfRowsAndTheViewWithIt) {
  TZuListView* view = Place({100});
  view->SetFocus();
  view->SelectItem(Item(view, 0, 0), false);
  const Integer before = view->GetVertScrollBar()->GetPosition();
  Press(win::VK_NEXT);
  // The first row whose bottom is more than the client height (170) below row 0's bottom.
  EXPECT_EQ(view->GetSelectedItem(), Item(view, 0, 9));
  EXPECT_GT(view->GetVertScrollBar()->GetPosition(), before);
  Press(win::VK_PRIOR);
  EXPECT_EQ(view->GetSelectedItem(), Item(view, 0, 0));
}

TEST_F(ListViewKeyboard, ScrollMessagesOnAHiddenFormTakeNoFocusAndRaiseNothing) {
  TZuListView* view = Place({50});
  FForm->Hide();
  Pump();
  // A hidden window cannot be focused, and SetFocus raises in that case, so scrolling must not try
  // it. One line down is 8 pixels.
  EXPECT_NO_THROW(view->Perform(win::WM_VSCROLL, win::SB_LINEDOWN, 0));
  EXPECT_EQ(view->GetVertScrollBar()->GetPosition(), 8);
}

}  // namespace
}  // namespace zutest
