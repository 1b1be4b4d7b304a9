/*
 * Exercises the pointer list and the object list built on the same operations. The plain list only
 * stores addresses, so the tests point it at local variables; the object list may also own its
 * items, which is checked by counting live objects.
 */
#include <gtest/gtest.h>

#include "platform/classes/Lists.h"

namespace vcl {
namespace {

TEST(List, AddInsertDeleteMoveAndExchange) {
  int a = 1, b = 2, c = 3, d = 4;
  TList list;
  list.Add(&a);
  list.Add(&c);
  list.Insert(1, &b);
  list.Add(&d);
  list.Move(3, 0);      // d a b c
  list.Exchange(1, 3);  // d c b a
  EXPECT_EQ(list.First(), &d);
  EXPECT_EQ(list.GetItem(1), &c);
  EXPECT_EQ(list.Last(), &a);
  // Remove returns the index the item had, or -1 if it isn't there; Extract returns the item
  // itself, or null.
  EXPECT_EQ(list.Remove(&b), 2);
  EXPECT_EQ(list.Remove(&b), -1);
  EXPECT_EQ(list.Extract(&c), &c);
  EXPECT_EQ(list.Extract(&c), nullptr);
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.IndexOf(&a), 1);
}

TEST(List, BadIndexesCountsAndCapacitiesRaise) {
  int a = 0;
  TList list;
  list.Add(&a);
  struct TCase {
    const char* Message;
    std::function<void()> Act;
  } cases[] = {
      {"List index out of bounds (1)", [&] { list.GetItem(1); }},
      {"List index out of bounds (-1)", [&] { list.Delete(-1); }},
      {"List index out of bounds (2)", [&] { list.Insert(2, &a); }},
      {"List index out of bounds (5)", [&] { list.Move(0, 5); }},
      {"List capacity out of bounds (0)", [&] { list.SetCapacity(0); }},
      {"List count out of bounds (-1)", [&] { list.SetCount(-1); }},
  };
  // The list holds one item, so capacity 0 is too small for it and index 1 is the first one past
  // the end.
  for (const TCase& c : cases) {
    try {
      c.Act();
      ADD_FAILURE() << c.Message;
    } catch (const EListError& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
  }
  // A refused call has to leave the list as it was.
  EXPECT_EQ(list.GetCount(), 1);
  TList empty;
  EXPECT_THROW(empty.First(), EListError);
}

TEST(List, CountCapacityAndPack) {
  int a = 0;
  TList list;
  // New places are filled with null, and Pack then removes the nulls around the single item.
  list.SetCount(3);
  list.SetItem(1, &a);
  EXPECT_GE(list.GetCapacity(), 3);
  list.Pack();
  ASSERT_EQ(list.GetCount(), 1);
  EXPECT_EQ(list.GetItem(0), &a);
  list.SetCapacity(10);
  EXPECT_EQ(list.GetCapacity(), 10);
}

TEST(List, SortOrdersByTheComparison) {
  std::vector<int> values = {5, 3, 9, 1, 3, 7, 2, 8, 0, 6};
  TList list;
  for (int& v : values) list.Add(&v);
  // The sign of the result decides the order. The value 3 occurs twice, so neighbours may be
  // equal.
  list.Sort([](void* x, void* y) { return *static_cast<int*>(x) - *static_cast<int*>(y); });
  for (Integer i = 1; i < list.GetCount(); ++i)
    EXPECT_LE(*static_cast<int*>(list.GetItem(i - 1)), *static_cast<int*>(list.GetItem(i)));
  EXPECT_EQ(list.GetCount(), 10);
}

// Keeps a count of live instances in the caller's variable, which has to outlive them.
class TCounted : public TObject {
  ZU_CLASS(TCounted, TObject)
  explicit TCounted(int* alive) : FAlive(alive) { ++*FAlive; }
  ~TCounted() override { --*FAlive; }
  int* FAlive;
};

TEST(ObjectList, OwnsWhatItHoldsUnlessExtracted) {
  int alive = 0;
  TCounted* kept = nullptr;
  {
    TObjectList list;
    for (int i = 0; i < 4; ++i) list.Add(new TCounted(&alive));
    kept = static_cast<TCounted*>(list.Extract(list.GetItem(0)));
    list.Delete(0);
    list.SetItem(0, new TCounted(&alive));
    // Four were created; extracting frees none, Delete frees one, and SetItem adds one and frees
    // the one it replaces: 4, 3, 3.
    EXPECT_EQ(alive, 3);
  }
  // The list freed its remaining two; the extracted object now belongs to the test.
  EXPECT_EQ(alive, 1);
  kept->Free();

  TCounted borrowed(&alive);
  {
    // With false the list doesn't own its items. Borrowed lives on the stack, so freeing it
    // through the list would be an error.
    TObjectList list(false);
    list.Add(&borrowed);
  }
  EXPECT_EQ(alive, 1);
}

}  // namespace
}  // namespace vcl
