/*
 * Tests the ordered control list, the item container and the interface ids they are queried by.
 * Fakes with one-letter names implement the sortable and item interfaces, and Order turns a list
 * into a string such as "bac" so that a whole sequence is compared at once. The fakes also count
 * references, because the lists hold plain pointers and leave lifetime to the caller.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/Exception.h"
#include "src/foundation/ZuItemContainer.h"
#include "src/foundation/ZuOrderedControlList.h"

namespace zutest {
namespace {

// Interface references in these lists must not be counted; the fakes count to prove it.
struct CountingInterface {
  vcl::HResult Query(const vcl::TGUID&, void** obj) {
    *obj = nullptr;
    return vcl::E_NOINTERFACE;
  }
  // Starts at 0 and moves by one per call, so a reference still held shows as 1, while a balanced
  // pair leaves no trace.
  vcl::Integer AddRefs = 0;
};

struct FakeControl : zu::ISortableControl, CountingInterface {
  FakeControl(char name, int criteria, int alternate)
      : Name(name), Criteria(criteria), Alternate(alternate) {}
  vcl::HResult QueryInterface(const vcl::TGUID& iid, void** obj) override {
    return Query(iid, obj);
  }
  vcl::Integer _AddRef() override { return ++AddRefs; }
  // Does not delete at 0, since the fakes live on the stack or in a vector.
  vcl::Integer _Release() override { return --AddRefs; }
  vcl::Integer GetSortingCriteria() override { return Criteria; }
  void SetSortingCriteria(vcl::Integer value) override { Criteria = value; }
  vcl::Integer GetAlternateSortingCriteria() override { return Alternate; }
  vcl::TObject* GetInstance() override { return nullptr; }

  char Name;
  int Criteria;
  int Alternate;
};

struct FakeItem : zu::IItem, CountingInterface {
  FakeItem(char name, int index) : Name(name), Index(index) {}
  vcl::HResult QueryInterface(const vcl::TGUID& iid, void** obj) override {
    return Query(iid, obj);
  }
  vcl::Integer _AddRef() override { return ++AddRefs; }
  vcl::Integer _Release() override { return --AddRefs; }
  vcl::Integer GetIndex() override { return Index; }
  void SetIndex(vcl::Integer value) override { Index = value; }
  vcl::TObject* GetInstance() override { return nullptr; }

  char Name;
  int Index;
};

// The downcast holds because the tests add nothing but FakeControl objects.
std::string Order(const zu::TZuOrderedControlList& list) {
  std::string names;
  for (int i = 0; i < list.GetCount(); ++i)
    names += static_cast<FakeControl*>(list.GetItems(i))->Name;
  return names;
}

std::string Order(const zu::TItemContainer& container) {
  std::string names;
  for (int i = 0; i < container.GetCount(); ++i)
    names += static_cast<FakeItem*>(container.GetItem(i))->Name;
  return names;
}

TEST(OrderedControlListTest, SortsByEitherCriterionInTheQuicksortsOwnOrder) {
  // Equal keys show the sort's order: a stable sort would give "bdac".
  struct Case {
    std::vector<int> Criteria;
    std::vector<int> Alternate;
    bool UseAlternate;
    // In the first case the keys are a2, b1, c2, d1. The result "dbac" puts d before b although b
    // was added first, so replacing the algorithm can fail this case even when the keys come out
    // ascending.
    std::string Expected;
  } cases[] = {
      {{2, 1, 2, 1}, {0, 0, 0, 0}, false, "dbac"},
      {{3, 1, 2}, {1, 3, 2}, false, "bca"},
      {{3, 1, 2}, {1, 3, 2}, true, "acb"},
      {{5}, {5}, false, "a"},
      {{4, 3, 2, 1, 0}, {0, 0, 0, 0, 0}, false, "edcba"},
  };
  for (const Case& c : cases) {
    std::vector<FakeControl> controls;
    controls.reserve(c.Criteria.size());
    for (std::size_t i = 0; i < c.Criteria.size(); ++i)
      controls.emplace_back(char('a' + i), c.Criteria[i], c.Alternate[i]);
    zu::TZuOrderedControlList list;
    for (FakeControl& control : controls) ASSERT_TRUE(list.AddControl(&control));
    list.SortControls(c.UseAlternate);
    EXPECT_EQ(Order(list), c.Expected) << (c.UseAlternate ? "alternate" : "criteria");
    // The list still holds its pointers here, so a counted reference would be visible.
    for (const FakeControl& control : controls) EXPECT_EQ(control.AddRefs, 0);
  }
}

TEST(OrderedControlListTest, AddsEachControlOnceAndRemovesIt) {
  FakeControl a('a', 1, 0), b('b', 2, 0);
  zu::TZuOrderedControlList list;
  list.SortControls(false);  // empty: nothing to do
  EXPECT_TRUE(list.AddControl(&a));
  EXPECT_TRUE(list.AddControl(&b));
  EXPECT_FALSE(list.AddControl(&a));
  EXPECT_EQ(Order(list), "ab");
  EXPECT_EQ(list.IndexOf(&b), 1);
  list.RemoveControl(&a);
  // Removing a control that is no longer in the list is allowed and changes nothing.
  list.RemoveControl(&a);
  EXPECT_EQ(Order(list), "b");
  EXPECT_EQ(list.IndexOf(&a), -1);
  // One control is left, so index 1 is the first one out of range.
  EXPECT_THROW(list.GetItems(1), vcl::EListError);
}

TEST(ItemContainerTest, ReOrderSortsByIndexAndRenumbers) {
  FakeItem a('a', 5), b('b', 2), c('c', 9);
  zu::TItemContainer container;
  // While frozen, AddItem appends and leaves both the order and the items' own indexes alone.
  container.Freeze();
  EXPECT_EQ(container.AddItem(&a), 0);
  EXPECT_EQ(container.AddItem(&b), 1);
  EXPECT_EQ(container.AddItem(&c), 2);
  EXPECT_EQ(Order(container), "abc") << "frozen: no re-ordering";
  EXPECT_EQ(a.Index, 5);

  container.UnFreeze();
  container.ReOrder();
  // The indexes 5, 2, 9 sort to b, a, c and are then rewritten as 0, 1, 2, closing the gaps.
  EXPECT_EQ(Order(container), "bac");
  EXPECT_EQ(b.Index, 0);
  EXPECT_EQ(a.Index, 1);
  EXPECT_EQ(c.Index, 2);
  EXPECT_EQ(a.AddRefs + b.AddRefs + c.AddRefs, 0);
}

TEST(ItemContainerTest, AddingAndRemovingRenumbers) {
  FakeItem a('a', 0), b('b', 1), late('n', 0);
  zu::TItemContainer container;
  container.AddItem(&a);
  container.AddItem(&b);
  EXPECT_EQ(container.AddItem(&b), 1) << "already contained: its index";
  EXPECT_EQ(container.GetCount(), 2);

  // Appended at 2, then sorted in front of the item with the same index.
  EXPECT_EQ(container.AddItem(&late), 2);
  // AddItem answered 2, but the item now stands at 0: the result is the position before sorting,
  // so a caller who needs the final one must read the item's index.
  EXPECT_EQ(Order(container), "nab");
  EXPECT_EQ(late.Index, 0);
  EXPECT_EQ(a.Index, 1);
  EXPECT_EQ(b.Index, 2);

  container.RemoveItem(&a);
  EXPECT_EQ(Order(container), "nb");
  // Removing the middle item closes the gap, so b moves from 2 to 1.
  EXPECT_EQ(b.Index, 1);
  container.RemoveItem(&a);  // not contained: nothing happens
  EXPECT_EQ(container.GetCount(), 2);
  EXPECT_THROW(container.GetItem(2), vcl::EListError);
}

TEST(ItemContainerTest, IsACountedObjectAnsweringItsInterface) {
  // Allocated on the heap, unlike in the tests above, because the final release deletes it.
  auto* container = new zu::TItemContainer;
  vcl::IInterface* asInterface = static_cast<zu::IItemContainer*>(container);
  zu::IItemContainer* found = vcl::Supports<zu::IItemContainer>(asInterface);
  ASSERT_EQ(found, static_cast<zu::IItemContainer*>(container));
  // The new object starts uncounted, and the successful query adds the one reference that found
  // stands for.
  EXPECT_EQ(container->GetRefCount(), 1);
  // A failed query must not add a reference, or the release below would not reach 0.
  EXPECT_EQ(vcl::Supports<zu::IItem>(asInterface), nullptr);
  EXPECT_EQ(found->_Release(), 0);  // frees the container
}

// Callers find these interfaces by id, so a changed digit would make queries with the old id fail.
TEST(ItemInterfacesTest, GuidsAreThoseOfTheInterfaces) {
  EXPECT_EQ(vcl::GUIDToString(zu::IItem::IID), "{1D0C4221-9404-4F6F-B837-BD380777A204}");
  EXPECT_EQ(vcl::GUIDToString(zu::IItemContainer::IID), "{D2EBC59E-8E78-4971-81F0-740E1E994448}");
  EXPECT_EQ(vcl::GUIDToString(zu::ISortableControl::IID), "{66155D44-FC82-4905-AB43-E2CDB10AF07E}");
}

}  // namespace
}  // namespace zutest
