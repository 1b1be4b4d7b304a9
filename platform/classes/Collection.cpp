/*
 * Implements an ordered collection that owns its items, and the items' side of that link. Joining
 * and leaving both go through SetCollection, which calls InsertItem or RemoveItem; freeing an item
 * is what takes it off the list. Changes end in Changed, which calls Update only while no update
 * bracket is open and no item is being made by Add. Each item stores its own index, so code that
 * reorders the list must renumber the items or mark the indexes stale.
 */
#include "platform/classes/Collection.h"

#include <algorithm>

#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/IntConvert.h"
#include "platform/rtl/RtlConsts.h"

namespace vcl {

// ---------------------------------------------------------------------------------------------
// TCollectionItem

TCollectionItem::TCollectionItem(TCollection* Collection) { SetCollection(Collection); }

// Does nothing if BeforeDestruction has already taken the item out. It still matters when a
// derived constructor throws: this base destructor then removes the half-made item from the list.
TCollectionItem::~TCollectionItem() { SetCollection(nullptr); }

void TCollectionItem::BeforeDestruction() {
  SetCollection(nullptr);
  TPersistent::BeforeDestruction();
}

void TCollectionItem::SetCollection(TCollection* Value) {
  if (FCollection == Value) return;
  // RemoveItem clears FCollection before InsertItem sets it again. The new collection also gives
  // the item a new ID.
  if (FCollection) FCollection->RemoveItem(this);
  if (Value) Value->InsertItem(this);
}

void TCollectionItem::SetIndex(Integer Value) {
  Integer current = GetIndex();
  // An index of -1 means there is no collection, so this test also protects the FCollection access
  // below.
  if (current < 0 || current == Value) return;
  FCollection->MoveItem(current, Value);
  Changed(true);
}

void TCollectionItem::SetDisplayName(const String& Value) {
  (void)Value;
  Changed(false);
}

TPersistent* TCollectionItem::GetOwner() const { return FCollection; }

String TCollectionItem::GetNamePath() const {
  if (!FCollection) return ClassName();
  return FCollection->GetNamePath() + "[" + IntToStr(GetIndex()) + "]";
}

void TCollectionItem::Changed(bool AllItems) {
  if (FCollection && FCollection->FUpdateCount == 0 && FCollection->FConstructing == 0)
    FCollection->Update(AllItems ? nullptr : this);
}

// ---------------------------------------------------------------------------------------------
// TCollection

TCollection::TCollection(TClass ItemClass) : FItemClass(ItemClass) {}

TCollection::~TCollection() {
  // Items leave without an Update: whatever Update reaches may already be gone.
  FUpdateCount = 1;
  // Clear raises the count from 1 to 2 and brings it back to 1, never to 0, so Update stays
  // silent.
  Clear();
}

TCollectionItem* TCollection::Add() {
  // A counter rather than a flag, because an item's constructor may itself call Add on this
  // collection. It must come down on an exception too, or Update would stay blocked for good.
  ++FConstructing;
  TCollectionItem* item = nullptr;
  try {
    item = FItemClass->CreateItem(this);
  } catch (...) {
    --FConstructing;
    throw;
  }
  --FConstructing;
  Changed();
  return item;
}

TCollectionItem* TCollection::Insert(Integer Index) {
  TCollectionItem* item = Add();
  // In a list of three, Insert(0) first appends at index 3 and then moves the item to 0. Outside a
  // bracket that makes two Updates.
  item->SetIndex(Index);
  return item;
}

void TCollection::Delete(Integer Index) {
  TCollectionItem* item = GetItem(Index);
  Notify(item, cnDeleting);
  // Freeing the item makes it call RemoveItem through SetCollection, so nothing is erased here.
  item->Free();
}

void TCollection::Clear() {
  if (FItems.empty()) return;
  BeginUpdate();
  // The items of a large collection lie beyond the caches: each is fetched ahead of its turn.
  constexpr std::size_t kAhead = 8;
  // The loop ends only because each freed item removes itself from FItems. Taking the last one
  // avoids shifting the others.
  while (!FItems.empty()) {
    // With 20 items left, item 19 is freed while item 11 is fetched.
    if (FItems.size() > kAhead) __builtin_prefetch(FItems[FItems.size() - 1 - kAhead], 1);
    FItems.back()->Free();
  }
  EndUpdate();
}

TCollectionItem* TCollection::FindItemID(Integer ID) const {
  for (TCollectionItem* item : FItems) {
    if (item->FID == ID) return item;
  }
  return nullptr;
}

void TCollection::CheckIndex(Integer Index) const {
  if (Index < 0 || Index >= GetCount()) throw EListError(Format(SListIndexError, {Index}));
}

TCollectionItem* TCollection::GetItem(Integer Index) const {
  CheckIndex(Index);
  return FItems[std::size_t(Index)];
}

void TCollection::SetItem(Integer Index, TCollectionItem* Source) {
  GetItem(Index)->Assign(Source);
}

void TCollection::BeginUpdate() { ++FUpdateCount; }

void TCollection::EndUpdate() {
  // An EndUpdate without a matching BeginUpdate is ignored, so the count cannot go negative.
  if (FUpdateCount == 0) return;
  --FUpdateCount;
  Changed();
}

void TCollection::Changed() {
  if (FUpdateCount == 0 && FConstructing == 0) Update(nullptr);
}

void TCollection::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TCollection*>(Source);
  if (!source) {
    TPersistent::Assign(Source);
    return;
  }
  // Clearing first would destroy the very items that are to be copied.
  if (source == this) return;
  BeginUpdate();
  try {
    Clear();
    for (TCollectionItem* item : source->FItems) Add()->Assign(item);
  } catch (...) {
    // Closes the bracket before the exception leaves; items copied so far remain.
    EndUpdate();
    throw;
  }
  EndUpdate();
}

String TCollection::GetNamePath() const {
  TPersistent* owner = GetOwner();
  if (!owner) return ClassName();
  String ownerPath = owner->GetNamePath();
  if (ownerPath.empty()) return ClassName();
  // The property name is found by asking which of the owner's published object properties returns
  // this collection.
  for (const TPropInfo* prop : GetPropList(owner)) {
    if (prop->Kind == tkClass && prop->GetObject(owner) == this)
      return ownerPath + "." + prop->Name;
  }
  return ClassName();
}

void TCollection::InsertItem(TCollectionItem* Item) {
  EnsureIndexes();
  Item->FIndex = GetCount();
  FItems.push_back(Item);
  Item->FCollection = this;
  Item->FID = FNextID++;
  // Sent once list, index and ID are all set, so a handler sees a complete member.
  Notify(Item, cnAdded);
  Changed();
}

void TCollection::RemoveItem(TCollectionItem* Item) {
  Notify(Item, cnExtracting);
  // Notify may have moved items: the index is read after it.
  const std::size_t index = std::size_t(Item->GetIndex());
  FItems.erase(FItems.begin() + std::ptrdiff_t(index));
  // Only the items behind the gap change: removing index 1 of 4 renumbers the last two to 1 and 2.
  Renumber(index, FItems.size());
  Item->FCollection = nullptr;
  Item->FIndex = -1;
  Changed();
}

void TCollection::MoveItem(Integer CurIndex, Integer NewIndex) {
  CheckIndex(NewIndex);
  const auto from = FItems.begin() + CurIndex, to = FItems.begin() + NewIndex;
  // Moving index 1 to 3 turns a b c d into a c d b; moving 3 to 1 gives a d b c. Only the items
  // from the lower to the higher index need new numbers.
  if (CurIndex < NewIndex)
    std::rotate(from, from + 1, to + 1);
  else
    std::rotate(to, from, from + 1);
  Renumber(std::size_t(std::min(CurIndex, NewIndex)),
           std::size_t(std::max(CurIndex, NewIndex)) + 1);
}

void TCollection::Renumber(std::size_t From, std::size_t To) const {
  // To is exclusive. The method can be const because it writes to the items, not to the list.
  for (std::size_t i = From; i < To; ++i) FItems[i]->FIndex = Integer(i);
}

void TCollection::RenumberStaleIndexes() const {
  FIndexesStale = false;
  Renumber(0, FItems.size());
}

void TCollection::Exchange(Integer Index1, Integer Index2) {
  EnsureIndexes();
  CheckIndex(Index1);
  CheckIndex(Index2);
  std::swap(FItems[std::size_t(Index1)], FItems[std::size_t(Index2)]);
  FItems[std::size_t(Index1)]->FIndex = Index1;
  FItems[std::size_t(Index2)]->FIndex = Index2;
  Changed();
}

// Order {2, 0, 1} turns a b c into c a b. The right length, no index out of range and none given
// twice together prove that every item is placed exactly once.
void TCollection::ApplyOrder(const std::vector<Integer>& Order) {
  const std::size_t count = FItems.size();
  if (Order.size() != count) throw EListError(Format(SListCountError, {Integer(Order.size())}));
  // The order reads the item list at random: each place is asked for ahead of its turn. Nothing
  // moves until every index was seen to be there once.
  constexpr std::size_t kAhead = 64;
  std::vector<bool> taken(count, false);
  std::vector<TCollectionItem*> reordered(count);
  for (std::size_t i = 0; i < count; ++i) {
    // A negative index becomes a huge unsigned number and fails this test, so it is not fetched;
    // CheckIndex reports it when its turn comes.
    if (i + kAhead < count && std::size_t(Order[i + kAhead]) < count)
      __builtin_prefetch(&FItems[std::size_t(Order[i + kAhead])]);
    const Integer from = Order[i];
    CheckIndex(from);
    // An index given twice would leave another item out.
    if (taken[std::size_t(from)]) throw EListError(Format(SListIndexError, {from}));
    taken[std::size_t(from)] = true;
    reordered[i] = FItems[std::size_t(from)];
  }
  FItems.swap(reordered);
  // Visiting every item now would cost more than the move: the first index read renumbers.
  FIndexesStale = true;
  Changed();
}

}  // namespace vcl
