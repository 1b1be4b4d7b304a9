/*
 * Keeps untyped pointers in a vector and reports changes through Notify, after the vector has been
 * updated, so an override sees the new state. Remove, Pack, Clear and shrinking all go through
 * Delete; Extract does not, so that it can report lnExtracted. TObjectList builds ownership on
 * that difference. Reordering sends no notifications.
 */
#include "platform/classes/Lists.h"

#include <algorithm>

#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/RtlConsts.h"

namespace vcl {

namespace {

[[noreturn]] void ListError(const char* message, Integer value) {
  throw EListError(Format(message, {value}));
}

// The framework's quicksort: the middle element's value is the pivot.
void QuickSort(std::vector<void*>& list, Integer L, Integer R, const TListSortCompare& Compare) {
  Integer I;
  do {
    I = L;
    Integer J = R;
    // The pivot is a copy, so swaps do not change it; for L 0 and R 5 it is the item at 2. The
    // scans below have no bounds test and rely on meeting an item that does not compare as beyond
    // the pivot, so Compare must be consistent.
    void* pivot = list[std::size_t((L + R) >> 1)];
    do {
      while (Compare(list[std::size_t(I)], pivot) < 0) ++I;
      while (Compare(list[std::size_t(J)], pivot) > 0) --J;
      if (I <= J) {
        std::swap(list[std::size_t(I)], list[std::size_t(J)]);
        ++I;
        --J;
      }
    } while (I <= J);
    // Only the left part recurses; the outer loop goes on with the right part.
    if (L < J) QuickSort(list, L, J, Compare);
    L = I;
  } while (I < R);
}

}  // namespace

// By now Notify resolves to TList's own version, so a descendant that acts on deletions must clear
// in its own destructor.
TList::~TList() { Clear(); }

void TList::CheckIndex(Integer Index) const {
  if (Index < 0 || Index >= GetCount()) ListError(SListIndexError, Index);
}

void TList::Grow() {
  // Starting from 0 the capacity goes 4, 8, 12, 28, 44, 60, 76, 95.
  Integer delta = FCapacity > 64 ? FCapacity / 4 : FCapacity > 8 ? 16 : 4;
  SetCapacity(FCapacity + delta);
}

Integer TList::Add(void* Item) {
  Integer index = GetCount();
  if (index == FCapacity) Grow();
  FList.push_back(Item);
  if (Item) Notify(Item, lnAdded);
  return index;
}

void TList::Insert(Integer Index, void* Item) {
  if (Index < 0 || Index > GetCount()) ListError(SListIndexError, Index);
  if (GetCount() == FCapacity) Grow();
  FList.insert(FList.begin() + Index, Item);
  if (Item) Notify(Item, lnAdded);
}

void TList::Delete(Integer Index) {
  CheckIndex(Index);
  // Saved before the erase, because Notify runs once the item has left the list.
  void* item = FList[std::size_t(Index)];
  FList.erase(FList.begin() + Index);
  if (item) Notify(item, lnDeleted);
}

Integer TList::Remove(void* Item) {
  Integer index = IndexOf(Item);
  if (index >= 0) Delete(index);
  return index;
}

void* TList::Extract(void* Item) {
  Integer index = IndexOf(Item);
  if (index < 0) return nullptr;
  FList.erase(FList.begin() + index);
  if (Item) Notify(Item, lnExtracted);
  return Item;
}

void TList::Clear() {
  SetCount(0);
  SetCapacity(0);
}

Integer TList::IndexOf(void* Item) const {
  auto it = std::find(FList.begin(), FList.end(), Item);
  return it == FList.end() ? -1 : Integer(it - FList.begin());
}

void TList::Move(Integer CurIndex, Integer NewIndex) {
  if (CurIndex == NewIndex) return;
  CheckIndex(CurIndex);
  // Both checks come before the erase, so a bad index changes nothing. NewIndex is the final
  // position: moving 0 to 2 in A B C gives B C A.
  CheckIndex(NewIndex);
  void* item = FList[std::size_t(CurIndex)];
  FList.erase(FList.begin() + CurIndex);
  FList.insert(FList.begin() + NewIndex, item);
}

void TList::Exchange(Integer Index1, Integer Index2) {
  CheckIndex(Index1);
  CheckIndex(Index2);
  std::swap(FList[std::size_t(Index1)], FList[std::size_t(Index2)]);
}

void TList::Pack() {
  // Runs backwards so that a deletion does not shift entries still to be visited.
  for (Integer i = GetCount() - 1; i >= 0; --i) {
    if (!FList[std::size_t(i)]) Delete(i);
  }
}

void TList::Sort(const TListSortCompare& Compare) {
  if (GetCount() > 1) QuickSort(FList, 0, GetCount() - 1, Compare);
}

void* TList::GetItem(Integer Index) const {
  CheckIndex(Index);
  return FList[std::size_t(Index)];
}

void TList::SetItem(Integer Index, void* Item) {
  CheckIndex(Index);
  void* old = FList[std::size_t(Index)];
  // Without this, an owning list would free the very object it goes on holding.
  if (old == Item) return;
  FList[std::size_t(Index)] = Item;
  if (old) Notify(old, lnDeleted);
  if (Item) Notify(Item, lnAdded);
}

void TList::SetCount(Integer NewCount) {
  if (NewCount < 0) ListError(SListCountError, NewCount);
  if (NewCount > FCapacity) SetCapacity(NewCount);
  if (NewCount > GetCount()) {
    FList.resize(std::size_t(NewCount), nullptr);
  } else {
    for (Integer i = GetCount() - 1; i >= NewCount; --i) Delete(i);
  }
}

void TList::SetCapacity(Integer NewCapacity) {
  if (NewCapacity < GetCount()) ListError(SListCapacityError, NewCapacity);
  if (NewCapacity == FCapacity) return;
  if (NewCapacity > FCapacity) {
    FList.reserve(std::size_t(NewCapacity));
  } else {
    FList.shrink_to_fit();
  }
  FCapacity = NewCapacity;
}

// Clears while Notify still reaches the override below, so owned objects are freed.
TObjectList::~TObjectList() { Clear(); }

void TObjectList::Notify(void* Ptr, TListNotification Action) {
  if (FOwnsObjects && Action == lnDeleted) static_cast<TObject*>(Ptr)->Free();
  TList::Notify(Ptr, Action);
}

}  // namespace vcl
