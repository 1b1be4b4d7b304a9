// Selecting with the mouse: clicks, Ctrl-clicks, the rubber band, check boxes, the cross.

#include "ListViewFixture.h"

namespace zutest {
namespace {

using ListViewSelection = ListViewTest;

// TakeLog hands over the reports gathered so far and empties the list, so each check sees just the
// events of the click before it. The old item is reported as unselected before the new one is
// selected; the third click changes nothing and therefore reports nothing.
TEST_F(ListViewSelection, AClickMovesTheSelectionAndAClickOnTheSelectedItemSaysNothing) {
  TZuListView* view = Place({3});
  Record(view);
  Click(view, On(view, Item(view, 0, 0)));
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"select S0 I0"}));
  Click(view, On(view, Item(view, 0, 2)));
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"unselect S0 I0", "select S0 I2"}));
  Click(view, On(view, Item(view, 0, 2)));
  EXPECT_TRUE(TakeLog().empty());
  EXPECT_EQ(view->GetSelectedItem(), Item(view, 0, 2));
  EXPECT_TRUE(view->Focused());
}

TEST_F(ListViewSelection, CtrlClicksAddAndReportTheWholeSelectionEachTime) {
  TZuListView* view = Place({3});
  view->SetMultiSelect(true);
  Record(view);
  for (Integer i = 0; i < 3; ++i) Click(view, On(view, Item(view, 0, i)), true);
  // After each click the whole selection is reported again, oldest entry first, so three clicks
  // give 1 + 2 + 3 = 6 lines.
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"select S0 I0", "select S0 I0", "select S0 I1",
                                                 "select S0 I0", "select S0 I1", "select S0 I2"}));
  // Ctrl-clicking a selected item keeps it.
  Click(view, On(view, Item(view, 0, 1)), true);
  EXPECT_EQ(view->GetSelectedItemsCount(), 3);
  // Without MultiSelect Ctrl does not add.
  view->SetMultiSelect(false);
  TakeLog();
  Click(view, On(view, Item(view, 0, 0)), true);
  EXPECT_EQ(view->GetSelectedItemsCount(), 1);
}

TEST_F(ListViewSelection, TheRubberBandSelectsWhatItTouchesAndReportsOnceAtTheRelease) {
  TZuListView* view = Place({5});
  view->SetMultiSelect(true);
  // Lies below the band to come, to show that a press on empty space drops it. It is selected
  // before Record so that its own report stays out of the log.
  Item(view, 0, 4)->SetSelected(true);
  Record(view);
  // From the empty right part of row 1 up-left into row 3's caption.
  const TRect row1 = view->GetItemRect(Item(view, 0, 1));
  const TRect hit3 = Item(view, 0, 3)->GetItemRect(view->GetItemRect(Item(view, 0, 3)));
  Mouse(win::backend::MouseAction::Move, view, TPoint{200, row1.top + 5});
  Mouse(win::backend::MouseAction::ButtonDown, view, TPoint{200, row1.top + 5});
  // The press alone clears the old selection and reports it, and dragging starts with it, before
  // the pointer has moved.
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"unselect S0 I4"}));
  EXPECT_TRUE(view->GetDragging());
  Mouse(win::backend::MouseAction::Move, view, TPoint{hit3.right - 2, hit3.top + 2});
  EXPECT_TRUE(TakeLog().empty()) << "nothing is said while the band moves";
  // Items 1, 2 and 3 are selected already, although the log is still empty: the selection follows
  // the band live and just the reports wait.
  EXPECT_EQ(view->GetSelectedItemsCount(), 3);
  Mouse(win::backend::MouseAction::ButtonUp, view, TPoint{hit3.right - 2, hit3.top + 2});
  EXPECT_EQ(TakeLog(),
            (std::vector<std::string>{"select S0 I1", "select S0 I2", "select S0 I3"}));
  EXPECT_FALSE(view->GetDragging());
  EXPECT_FALSE(Item(view, 0, 4)->GetSelected());
}

TEST_F(ListViewSelection, ARightClickOnEmptySpaceNeitherBandsNorCollapses) {
  TZuListView* view = Place({2});
  view->SetMultiSelect(true);
  // Collapsing has to be on here, or the cross would ignore the click whichever button was used.
  view->GetSections()->SetCollapsing(true);
  TZuSection* section = view->GetSections()->GetItem(0);
  const TRect cross = section->GetCrossImageRect();
  Click(view, TPoint{cross.left + 4, cross.top + 4}, false, win::backend::MouseButton::Right);
  EXPECT_FALSE(section->GetCollapsed());
  Click(view, TPoint{200, 30}, false, win::backend::MouseButton::Right);
  EXPECT_FALSE(view->GetDragging());
  // The left button at the very same spot does collapse the section, which proves that the right
  // click above hit the cross and was turned down because of its button.
  Click(view, TPoint{cross.left + 4, cross.top + 4});
  EXPECT_TRUE(section->GetCollapsed());
}

TEST_F(ListViewSelection, TheCrossCollapsesOnlyWithTheOptionAndWithoutACancel) {
  TZuListView* view = Place({2, 2});
  TZuSection* section = view->GetSections()->GetItem(0);
  const TPoint crossSpot{5 + 4, 10};  // the middle of the 9 x 9 cross at (5, 6)
  Click(view, crossSpot);
  EXPECT_FALSE(section->GetCollapsed()) << "Collapsing off";
  section->SetCollapsed(true);
  EXPECT_FALSE(section->GetCollapsed()) << "not through the property either";
  view->GetSections()->SetCollapsing(true);
  bool cancel = true;
  std::vector<bool> asked;
  // The handler captures cancel by reference, so changing the variable later changes the answer
  // without installing a new handler.
  view->FOnSectionCollapsing = [&](TObject*, TZuSection*, bool collapsing, bool& c) {
    asked.push_back(collapsing);
    c = cancel;
  };
  Click(view, crossSpot);
  EXPECT_FALSE(section->GetCollapsed());
  cancel = false;
  Click(view, crossSpot);
  EXPECT_TRUE(section->GetCollapsed());
  // The cancelled click and the accepted one each ask once, both with true for collapsing. The
  // click made while Collapsing was off came before the handler and is not in the list.
  EXPECT_EQ(asked, (std::vector<bool>{true, true}));
  // The collapsed section's items have no rows; the next section moves up.
  EXPECT_EQ(view->GetItemRect(Item(view, 0, 0)), (TRect{0, 0, 0, 0}));
  EXPECT_EQ(view->GetSectionRect(view->GetSections()->GetItem(1)).top, 24);
}

TEST_F(ListViewSelection, AClickOnTheCheckBoxOfTheItemItSelectsTogglesIt) {
  TZuListView* view = Place({3});
  view->SetMultiSelect(true);
  view->GetSections()->SetCheckBoxes(true);
  auto box = [&](Integer i) {
    const TRect row = view->GetItemRect(Item(view, 0, i));
    return TPoint{row.left + 10 + 7, (row.top + row.bottom) / 2};
  };
  // One click does two things: it selects item 0 and, as the pointer is on that item's box, checks
  // it.
  Click(view, box(0));
  EXPECT_TRUE(Item(view, 0, 0)->GetChecked());
  // Added with Ctrl as a further entry: the first entry's box is not under the pointer.
  Click(view, box(1), true);
  EXPECT_FALSE(Item(view, 0, 1)->GetChecked());
  EXPECT_TRUE(Item(view, 0, 0)->GetChecked());
}

TEST_F(ListViewSelection, AFastSecondClickOnACheckBoxIsAClickToo) {
  TZuListView* view = Place({1});
  view->GetSections()->SetCheckBoxes(true);
  const TRect row = view->GetItemRect(Item(view, 0, 0));
  const TPoint box{row.left + 17, (row.top + row.bottom) / 2};
  for (int i = 0; i < 2; ++i) {
    Mouse(win::backend::MouseAction::ButtonDown, view, box);
    Mouse(win::backend::MouseAction::ButtonUp, view, box);
  }
  // The first click selects and checks; the second (a double click) unchecks.
  EXPECT_FALSE(Item(view, 0, 0)->GetChecked());
}

TEST_F(ListViewSelection, HandlersMayChangeTheSelectionWhileItIsReported) {
  TZuListView* view = Place({4});
  view->SetMultiSelect(true);
  for (Integer i = 0; i < 3; ++i) Item(view, 0, i)->SetSelected(true);
  std::vector<std::string> seen;
  // Installed after the three items are selected, so seen holds reports of the unselecting alone.
  view->FOnSelectItem = [&](TObject*, TZuSectionItem* item, bool) {
    seen.push_back(item->GetCaption());
    // The first report frees the second entry.
    if (seen.size() == 1) Item(view, 0, 1)->Free();
  };
  view->UnselectAllItems();
  // Item 1 was selected too, but it was freed during the report for item 0. UnselectAllItems must
  // notice that and skip it; walking on over a list taken beforehand would touch a freed item.
  EXPECT_EQ(seen, (std::vector<std::string>{"S0 I0", "S0 I2"}));
  EXPECT_EQ(view->GetSelectedItemsCount(), 0);
  EXPECT_FALSE(Item(view, 0, 0)->GetSelected());
}

}  // namespace
}  // namespace zutest
