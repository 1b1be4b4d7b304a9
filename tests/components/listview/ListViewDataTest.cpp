// Sections and items: default captions, the change protocol, update brackets, copying and the
// selection list's bookkeeping.

#include "ListViewFixture.h"
#include "platform/user/Painting.h"

namespace zutest {
namespace {

using ListViewData = ListViewTest;

TEST_F(ListViewData, NewObjectsAreCaptionedWithTheirClassAndIndexThroughTheEvents) {
  TZuListView* view = Place();
  std::vector<std::string> events;
  // The handlers go in before the first Add, so the log also shows what adding a section raises:
  // nothing.
  view->FOnChanging = [&](TObject*, TZuSectionItem* item, zu::TZuItemChange change, bool&) {
    events.push_back("changing " + item->GetCaption() + " " + std::to_string(change));
  };
  view->FOnChange = [&](TObject*, TZuSectionItem* item, zu::TZuItemChange change) {
    events.push_back("change " + item->GetCaption() + " " + std::to_string(change));
  };
  TZuSection* section = view->GetSections()->Add();
  EXPECT_EQ(section->GetCaption(), "TZuSection0");
  EXPECT_EQ(view->GetSections()->Add()->GetCaption(), "TZuSection1");
  section->GetItems()->Add();
  section->GetItems()->Add();
  // Each Add asks first and tells afterwards. The two spaces in "changing  0" enclose an empty
  // caption: the default one, class name plus index, is there only by the time the change is
  // reported.
  EXPECT_EQ(events, (std::vector<std::string>{"changing  0", "change TZuSectionItem0 0",
                                              "changing  0", "change TZuSectionItem1 0"}));
  EXPECT_EQ(section->GetItems()->GetItem(0)->GetSubItemCount(), 0);
}

TEST_F(ListViewData, ARefusedChangeDoesNothingButSubItemsStillChangeUnreported) {
  // Filled before the handler that refuses everything is in place, or the caption S0 I0 would not
  // have been accepted.
  TZuListView* view = Place({1});
  TZuSectionItem* item = Item(view, 0, 0);
  Integer changes = 0;
  view->FOnChanging = [](TObject*, TZuSectionItem*, zu::TZuItemChange, bool& allow) {
    allow = false;
  };
  view->FOnChange = [&](TObject*, TZuSectionItem*, zu::TZuItemChange) { ++changes; };
  // The three setters ask FOnChanging first and leave the old value when it says no. Sub-items
  // neither ask nor report, so the added one stays and the count of changes is still 0.
  item->SetCaption("new");
  item->SetChecked(true);
  item->SetImageIndex(3);
  item->GetSubItems()->Add("sub");
  EXPECT_EQ(item->GetCaption(), "S0 I0");
  EXPECT_FALSE(item->GetChecked());
  EXPECT_EQ(item->GetImageIndex(), -1);
  EXPECT_EQ(item->GetSubItemCount(), 1);
  EXPECT_EQ(changes, 0);
}

TEST_F(ListViewData, OneBracketPaintsOnceAndTheRangeCoversAllRowsAfterIt) {
  TZuListView* view = Place({0});
  zu::TZuSectionItems* items = view->GetSections()->GetItem(0)->GetItems();
  Pump();
  // Taken after Pump, so the paints caused by placing the view are not counted.
  const int paints = win::GetPaintCount(view->GetHandle());
  items->BeginUpdate();
  for (int i = 0; i < 100; ++i) items->Add();
  EXPECT_EQ(win::GetPaintCount(view->GetHandle()), paints) << "nothing is drawn inside";
  items->EndUpdate();
  Pump();
  EXPECT_EQ(win::GetPaintCount(view->GetHandle()), paints + 1);
  // Header, gap, 100 rows, and half a row of room.
  EXPECT_EQ(view->GetVertScrollBar()->GetRange(), 20 + 4 + 100 * 20 + 10);
}

TEST_F(ListViewData, DeletingAndFreeingSelectedItemsKeepsTheSelectionList) {
  TZuListView* view = Place({4});
  view->SetMultiSelect(true);
  for (Integer i = 0; i < 4; ++i) Item(view, 0, i)->SetSelected(true);
  ASSERT_EQ(view->GetSelectedItemsCount(), 4);
  // Two ways out: Delete through the collection takes I1, Free on the item itself takes I0. Both
  // must leave the selection list, or it would hold pointers to destroyed items.
  view->GetSections()->GetItem(0)->GetItems()->Delete(1);
  Item(view, 0, 0)->Free();
  EXPECT_EQ(view->GetSelectedItemsCount(), 2);
  EXPECT_EQ(view->GetSelectedItems(0)->GetCaption(), "S0 I2");
  EXPECT_EQ(view->GetSelectedItems(1)->GetCaption(), "S0 I3");
  view->GetSections()->ClearItems();
  EXPECT_EQ(view->GetSelectedItemsCount(), 0);
  // With the list empty, index 0 is already out of range and raises EListError.
  EXPECT_THROW(view->GetSelectedItems(0), EListError);
}

TEST_F(ListViewData, TheSelectionListKeepsItsOrderWhateverIsTakenOut) {
  TZuListView* view = Place({300});
  view->SetMultiSelect(true);
  for (Integer i = 0; i < 300; ++i) Item(view, 0, i)->SetSelected(true);
  // Out of the front, the back and the middle.
  for (Integer i = 0; i < 300; i += 3) Item(view, 0, i)->SetSelected(false);
  // 299 is the last entry. Item 1 goes out and in again, which puts it at the end, so the order
  // becomes 2, 4, 5, 7 ... 298, 1.
  Item(view, 0, 299)->SetSelected(false);
  Item(view, 0, 1)->SetSelected(false);
  Item(view, 0, 1)->SetSelected(true);
  std::vector<Integer> order;
  for (Integer i = 0; i < view->GetSelectedItemsCount(); ++i)
    order.push_back(view->GetSelectedItems(i)->GetIndex());
  std::vector<Integer> expected;
  for (Integer i = 2; i < 299; ++i)
    if (i % 3 != 0) expected.push_back(i);
  expected.push_back(1);
  EXPECT_EQ(order, expected);
}

TEST_F(ListViewData, AssignCopiesSectionsWithoutTheCollapsedStateAndItemsWithoutSelection) {
  TZuListView* view = Place({2, 0});
  view->GetSections()->SetCollapsing(true);
  TZuSection* source = view->GetSections()->GetItem(0);
  source->SetImageIndex(2);
  source->SetCollapsed(true);
  Item(view, 0, 1)->SetSelected(true);
  Item(view, 0, 1)->SetTag(7);
  Item(view, 0, 1)->GetSubItems()->Add("a");
  TZuSection* copy = view->GetSections()->GetItem(1);
  // The target starts as the empty section S1 and takes over the caption, the image and both
  // items. The items carry their tag and sub-items along, while the collapsed state and the
  // selection stay with the source.
  copy->Assign(source);
  EXPECT_EQ(copy->GetCaption(), "S0");
  EXPECT_EQ(copy->GetImageIndex(), 2);
  EXPECT_FALSE(copy->GetCollapsed());
  ASSERT_EQ(copy->GetItems()->GetCount(), 2);
  TZuSectionItem* item = copy->GetItems()->GetItem(1);
  EXPECT_EQ(item->GetCaption(), "S0 I1");
  EXPECT_EQ(item->GetTag(), 7);
  EXPECT_EQ(item->GetSubItem(0), "a");
  EXPECT_FALSE(item->GetSelected());
}

}  // namespace
}  // namespace zutest
