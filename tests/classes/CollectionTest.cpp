/*
 * Checks how a collection and its items keep order, identity and change reports in step. TRow
 * passes each caption change to its collection, and TRows writes the resulting Notify and Update
 * calls as short texts into a log vector that the fixture owns. The fixture tests change the
 * collection, then compare its captions and often the log with literal expectations. The lifetime
 * tests at the end use collections of their own to pin down when Update may run and who frees an
 * item that leaves its collection.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/classes/Collection.h"

namespace vcl {
namespace {

class TRow : public TCollectionItem {
  ZU_CLASS(TRow, TCollectionItem)
  using TCollectionItem::TCollectionItem;

  String GetCaption() const { return FCaption; }
  void SetCaption(const String& Value) {
    FCaption = Value;
    // False limits the report to this one item: outside an update bracket the log gets "update 0"
    // for the item with ID 0, where adding an item gives "update all".
    Changed(false);
  }
  // An uncaptioned row falls back to its class name, so the display name is not blank.
  String GetDisplayName() const override { return FCaption.empty() ? ClassName() : FCaption; }
  void Assign(TPersistent* Source) override {
    // Any other source, null included, fails the cast and goes on to the base class. A matching
    // row goes through the setter, so the copy is reported as a change too.
    if (auto* row = dynamic_cast<TRow*>(Source)) {
      SetCaption(row->FCaption);
      return;
    }
    TCollectionItem::Assign(Source);
  }

 private:
  String FCaption;
};

// Records what the collection tells its descendants, as "added 0", "update all", ...
class TRows : public TCollection {
  ZU_CLASS(TRows, TCollection)
  TRows() : TCollection(TRow::StaticClass()) {}
  ~TRows() override { FLog = nullptr; }

  // Not owned. Null switches recording off, which is how the source collection in the Assign test
  // stays silent.
  std::vector<String>* FLog = nullptr;
  // The unchecked cast holds because the constructor names TRow as the item class. A bad index
  // raises EListError in GetItem before the cast matters.
  TRow* Row(Integer i) const { return static_cast<TRow*>(GetItem(i)); }
  using TCollection::ApplyOrder;
  using TCollection::Exchange;

 protected:
  void Notify(TCollectionItem* Item, TCollectionNotification Action) override {
    // Indexed by the numeric value of the notification, so the texts must stay in the order of its
    // enumerators.
    static const char* names[] = {"added", "extracting", "deleting"};
    Log(String(names[Action]) + " " + std::to_string(Item->GetID()));
  }
  void Update(TCollectionItem* Item) override {
    // A null item stands for a change of the whole collection, such as an add, a removal or a
    // move.
    Log(Item ? "update " + std::to_string(Item->GetID()) : String("update all"));
  }

 private:
  void Log(const String& entry) {
    if (FLog) FLog->push_back(entry);
  }
};

class Collection : public ::testing::Test {
 protected:
  Collection() { rows.FLog = &log; }
  void AddRows(const char* captions) {
    // Each character becomes a row with that one-letter caption. Outside an update bracket every
    // row leaves three log entries ("added 0", "update all", "update 0"), so tests that look at
    // the log clear it after this call.
    for (const char* c = captions; *c; ++c) static_cast<TRow*>(rows.Add())->SetCaption({*c});
  }
  // The captions in collection order; checks on the way that every item knows its index.
  String Captions() const {
    String s;
    for (Integer i = 0; i < rows.GetCount(); ++i) {
      EXPECT_EQ(rows.Row(i)->GetIndex(), i);
      s += rows.Row(i)->GetCaption();
    }
    return s;
  }
  // Declared before rows and therefore destroyed after it, which keeps the pointer in FLog valid
  // for the whole life of rows.
  std::vector<String> log;
  TRows rows;
};

TEST_F(Collection, NotificationOrderOfAddDeleteFreeAndClear) {
  rows.Add();
  rows.Add();
  rows.Add();
  rows.Add();
  // Delete announces "deleting 0" and then "extracting 0"; freeing an item directly, as below,
  // gives the extraction alone.
  rows.Delete(0);
  // Index 0 now holds the item with ID 1, and the log names items by ID, so the entry reads
  // "extracting 1".
  rows.GetItem(0)->Free();
  // The two items left go from the back, ID 3 before ID 2, with a single update after both.
  rows.Clear();
  std::vector<String> expected = {"added 0",    "update all",   "added 1",      "update all",
                                  "added 2",    "update all",   "added 3",      "update all",
                                  "deleting 0", "extracting 0", "update all",   "extracting 1",
                                  "update all", "extracting 3", "extracting 2", "update all"};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(rows.GetCount(), 0);
}

TEST_F(Collection, IdsAreNeverReused) {
  rows.Add();
  rows.Add();
  rows.Clear();
  TCollectionItem* item = rows.Add();
  // IDs 0 and 1 went to the cleared items. The counter runs on after Clear, so an ID kept from
  // before cannot find a new item by mistake.
  EXPECT_EQ(item->GetID(), 2);
  EXPECT_EQ(rows.FindItemID(2), item);
  EXPECT_EQ(rows.FindItemID(0), nullptr);
}

TEST_F(Collection, IndexSetterMovesTheItemAndReportsAChangeOfAll) {
  for (const char* caption : {"a", "b", "c", "d"})
    static_cast<TRow*>(rows.Add())->SetCaption(caption);
  log.clear();
  // The target index counts in the list after the item is taken out: "abcd" without a is "bcd",
  // and a put at 2 gives "bcad".
  rows.Row(0)->SetIndex(2);
  auto captions = [&] {
    String s;
    for (Integer i = 0; i < rows.GetCount(); ++i) s += rows.Row(i)->GetCaption();
    return s;
  };
  EXPECT_EQ(captions(), "bcad");
  EXPECT_EQ(log, std::vector<String>{"update all"});
  EXPECT_EQ(rows.Row(2)->GetIndex(), 2);

  // The new row lands between b and c. Its empty caption adds nothing to the joined text, which is
  // why the last check still expects "bcad".
  rows.Insert(1);
  EXPECT_EQ(rows.Row(1)->GetCaption(), "");
  // With five items 9 is out of range, and the refused move must leave the order alone.
  EXPECT_THROW(rows.Row(0)->SetIndex(9), EListError);
  EXPECT_EQ(captions(), "bcad");
}

TEST_F(Collection, UpdateBracketsUpdateOnceAtTheOutermostEnd) {
  rows.BeginUpdate();
  rows.BeginUpdate();
  // Notify is not held back by the bracket, so "added 0" is logged at once; only the updates wait.
  static_cast<TRow*>(rows.Add())->SetCaption("x");
  rows.Row(0)->SetCaption("y");
  rows.EndUpdate();
  EXPECT_EQ(log, (std::vector<String>{"added 0"}));
  // Adding one item and setting its caption twice end up as one "update all", though the last
  // change touched a single item.
  rows.EndUpdate();
  EXPECT_EQ(log, (std::vector<String>{"added 0", "update all"}));
  log.clear();
  rows.Row(0)->SetCaption("z");
  EXPECT_EQ(log, std::vector<String>{"update 0"});
}

TEST_F(Collection, ItemsOutOfRangeRaiseTheListIndexError) {
  rows.Add();
  // With one item in the list these are the nearest indexes outside it on either side.
  for (Integer bad : {-1, 1}) {
    try {
      rows.GetItem(bad);
      FAIL() << bad;
    } catch (const EListError& e) {
      EXPECT_EQ(e.Message(), "List index out of bounds (" + std::to_string(bad) + ")");
    }
  }
  EXPECT_THROW(rows.Delete(5), EListError);
}

TEST_F(Collection, AssignReplacesTheItemsInOneUpdate) {
  TRows source;
  for (const char* caption : {"one", "two"}) static_cast<TRow*>(source.Add())->SetCaption(caption);
  // A row that is already there shows that Assign replaces: the count must be 2 afterwards, not 3.
  rows.Add();
  log.clear();
  rows.Assign(&source);
  ASSERT_EQ(rows.GetCount(), 2);
  EXPECT_EQ(rows.Row(1)->GetCaption(), "two");
  EXPECT_EQ(rows.Row(1)->GetDisplayName(), "two");
  // Notifications for the single items may surround it, but the update itself comes once and last,
  // when the new content is complete.
  EXPECT_EQ(std::count(log.begin(), log.end(), "update all"), 1);
  EXPECT_EQ(log.back(), "update all");

  TPersistent unrelated;
  try {
    rows.Assign(&unrelated);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Cannot assign a TPersistent to a TRows");
  }
}

TEST_F(Collection, EveryItemKnowsItsIndexAfterEachKindOfChange) {
  AddRows("abcdef");
  // b goes from 1 to 4, so c, d and e each move down one index; Captions checks those stored
  // indexes as well as the order.
  rows.Row(1)->SetIndex(4);  // forwards
  EXPECT_EQ(Captions(), "acdebf");
  // The reverse case: f goes from 5 to 0 and every other item moves up one.
  rows.Row(5)->SetIndex(0);  // backwards
  EXPECT_EQ(Captions(), "facdeb");
  rows.Delete(2);
  EXPECT_EQ(Captions(), "fadeb");
  rows.Row(4)->Free();  // the last item
  EXPECT_EQ(Captions(), "fade");
  TCollectionItem* detached = rows.Row(0);
  detached->SetCollection(nullptr);
  EXPECT_EQ(Captions(), "ade");
  detached->Free();  // an item out of any collection is its holder's to free
  rows.Insert(1);
  EXPECT_EQ(Captions(), "ade");
  EXPECT_EQ(rows.Row(1)->GetCaption(), "");
}

TEST_F(Collection, ExchangeSwapsTwoItemsAndReportsOneChange) {
  AddRows("abcd");
  log.clear();
  rows.Exchange(0, 3);
  EXPECT_EQ(Captions(), "dbca");
  EXPECT_EQ(log, std::vector<String>{"update all"});
  // Swapping an item with itself is allowed and changes nothing, while index 4 below is one past
  // the end and raises.
  rows.Exchange(2, 2);
  EXPECT_EQ(Captions(), "dbca");
  EXPECT_THROW(rows.Exchange(0, 4), EListError);
  EXPECT_EQ(Captions(), "dbca");
}

TEST_F(Collection, ApplyOrderPermutesInOnePassWithOneChange) {
  AddRows("abcde");
  log.clear();
  rows.BeginUpdate();
  // Entry i is the old index of the item that goes to place i: places 0 to 4 take old 4, 2, 0, 1,
  // 3, so "abcde" becomes "ecabd".
  rows.ApplyOrder({4, 2, 0, 1, 3});
  EXPECT_TRUE(log.empty());
  rows.EndUpdate();
  EXPECT_EQ(Captions(), "ecabd");
  EXPECT_EQ(log, std::vector<String>{"update all"});
  log.clear();
  // Even an order that moves nothing reports a change.
  rows.ApplyOrder({0, 1, 2, 3, 4});
  EXPECT_EQ(log, std::vector<String>{"update all"});
  // Removing, moving and adding right after a reorder meet the new order.
  rows.ApplyOrder({4, 3, 2, 1, 0});
  // The reversal turned "ecabd" into "dbace", so index 1 is b.
  rows.Delete(1);
  EXPECT_EQ(Captions(), "dace");
  rows.ApplyOrder({3, 2, 1, 0});
  // After the second reversal the order is "ecad"; moving d to the front gives "deca".
  rows.Row(3)->SetIndex(0);
  rows.Add();
  EXPECT_EQ(rows.Row(4)->GetIndex(), 4);
  rows.Row(4)->Free();
  EXPECT_EQ(Captions(), "deca");
}

TEST_F(Collection, ApplyOrderRefusesWhatIsNoPermutationAndMovesNothing) {
  AddRows("abc");
  // In turn: too short, too long, 0 twice with 1 missing, an index past the end, and a negative
  // one.
  const std::vector<std::vector<Integer>> bad = {{0, 1}, {0, 1, 2, 0}, {0, 0, 2}, {0, 1, 3},
                                                 {-1, 1, 2}};
  for (const auto& order : bad) {
    EXPECT_THROW(rows.ApplyOrder(order), EListError);
    EXPECT_EQ(Captions(), "abc");
  }
}

// An item whose own constructor reports a change, in a collection whose Update reads every
// item's field: Update must never meet an item that is not whole.
class TLabelled : public TCollectionItem {
  ZU_CLASS(TLabelled, TCollectionItem)
  explicit TLabelled(TCollection* Collection) : TCollectionItem(Collection) { Changed(false); }
  // Set only after the TCollectionItem constructor has returned, so an Update from inside that
  // constructor would read a string that does not exist yet.
  String FLabel = "whole";
};

class TLabels : public TCollection {
  ZU_CLASS(TLabels, TCollection)
  TLabels() : TCollection(TLabelled::StaticClass()) {}
  std::vector<String> FSeen;

 protected:
  void Update(TCollectionItem* Item) override {
    // Each call records its scope and then the label of every item, so the log shows which items
    // Update could see.
    FSeen.push_back(Item ? "item" : "all");
    for (Integer i = 0; i < GetCount(); ++i)
      FSeen.push_back(static_cast<TLabelled*>(GetItem(i))->FLabel);
  }
};

TEST(CollectionLifetime, UpdateWaitsUntilAnAddedItemIsWhole) {
  TLabels labels;
  labels.Add();
  labels.Add();
  // The first add gives "all" and one label, the second "all" and two. The Changed call in the
  // item's constructor must add no entry of its own.
  EXPECT_EQ(labels.FSeen, (std::vector<String>{"all", "whole", "all", "whole", "whole"}));
}

// Update reaches an owner that is gone by the time a collection is destroyed.
class TGuardedRows : public TCollection {
  ZU_CLASS(TGuardedRows, TCollection)
  explicit TGuardedRows(Integer* updates) : TCollection(TRow::StaticClass()), FUpdates(updates) {}

 protected:
  void Update(TCollectionItem*) override { ++*FUpdates; }

 private:
  // Not owned; the counter must outlive the collection, since Update writes through it.
  Integer* FUpdates;
};

TEST(CollectionLifetime, DestroyingNeverCallsUpdate) {
  Integer updates = 0;
  auto* rows = new TGuardedRows(&updates);
  rows->Add();
  rows->Add();
  // Drops the updates of the two adds, so that only those made during Free would count.
  updates = 0;
  rows->Free();
  EXPECT_EQ(updates, 0);
}

TEST(CollectionLifetime, ItemsMoveBetweenCollections) {
  TRows a;
  TRows b;
  TCollectionItem* item = a.Add();
  item->SetCollection(&b);
  EXPECT_EQ(a.GetCount(), 0);
  EXPECT_EQ(b.GetItem(0), item);
  EXPECT_EQ(item->GetOwner(), &b);
  // Leaving a collection does not free the item. It has index -1 and its class name as path, and
  // from here on the test has to free it.
  item->SetCollection(nullptr);
  EXPECT_EQ(item->GetIndex(), -1);
  EXPECT_EQ(item->GetNamePath(), "TRow");
  item->Free();
}

}  // namespace
}  // namespace vcl
