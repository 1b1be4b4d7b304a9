#pragma once
// TCollection / TCollectionItem: an owned, ordered list of items of one class, with IDs that are
// never reused, change notification through Update and the framework's notification order.
//
// Order of events:
//   Add / Insert:  the item's base constructor puts it in the collection: Notify(cnAdded); the
//                  derived item constructors run; then Changed. (The framework changes before
//                  the derived constructors, on fields its allocator zeroed; here Update would
//                  meet members that do not exist yet, so it waits until the item is whole.
//                  Changes the item reports while it is being made are part of that one.)
//                  An item made with new TItem(Collection) rather than Add changes at once.
//   Delete(i):     Notify(cnDeleting), then the item is freed (below).
//   freeing:       the item's destructors run while it is still in the collection, then it is
//                  taken out: Notify(cnExtracting), then Changed. Clear frees every item inside
//                  one update bracket. A collection being destroyed never calls Update.
//
// Cost: every item keeps its own index, so GetIndex is O(1); adding and removing the last item
// are O(1), removing another item or moving one shifts (and renumbers) only the items between;
// Clear and destruction free from the back, in linear time. ApplyOrder leaves the renumbering
// to the first index that is read afterwards (one pass over all items).

#include <string_view>
#include <vector>

#include "platform/classes/Persistent.h"
#include "platform/classes/TypInfo.h"

namespace vcl {

class TCollection;

enum TCollectionNotification { cnAdded, cnExtracting, cnDeleting };

class TCollectionItem : public TPersistent {
  ZU_CLASS(TCollectionItem, TPersistent)

  explicit TCollectionItem(TCollection* Collection);
  ~TCollectionItem() override;
  // Leaves the collection while the item is still whole, so the collection's notifications see
  // the item's own class.
  void BeforeDestruction() override;

  TCollection* GetCollection() const { return FCollection; }
  // Moves the item to another collection (or out of any with nullptr).
  void SetCollection(TCollection* Value);
  // Unique within the collection for its whole life.
  Integer GetID() const { return FID; }
  // -1 outside a collection.
  Integer GetIndex() const;
  // Moves the item, shifting the others, then Changed(true); raises EListError out of range.
  virtual void SetIndex(Integer Value);
  // The class name unless a descendant says otherwise.
  virtual String GetDisplayName() const { return ClassName(); }
  virtual void SetDisplayName(const String& Value);

  TPersistent* GetOwner() const override;
  // "Owner.Property[Index]".
  String GetNamePath() const override;

 protected:
  // Asks the collection to Update this item (or all items) unless it is updating.
  void Changed(bool AllItems);

 private:
  friend class TCollection;
  TCollection* FCollection = nullptr;
  Integer FID = 0;
  Integer FIndex = -1;
};

class TCollection : public TPersistent {
  ZU_CLASS(TCollection, TPersistent)

  // ItemClass must derive from TCollectionItem; Add creates items of that class.
  explicit TCollection(TClass ItemClass);
  ~TCollection() override;

  TCollectionItem* Add();
  // Adds an item, then moves it to Index.
  TCollectionItem* Insert(Integer Index);
  void Delete(Integer Index);
  void Clear();
  TCollectionItem* FindItemID(Integer ID) const;

  Integer GetCount() const { return Integer(FItems.size()); }
  // Raises EListError "List index out of bounds (%d)".
  TCollectionItem* GetItem(Integer Index) const;
  // Copies Source into the item at Index.
  void SetItem(Integer Index, TCollectionItem* Source);
  TClass GetItemClass() const { return FItemClass; }
  Integer GetNextID() const { return FNextID; }
  Integer GetUpdateCount() const { return FUpdateCount; }

  // Brackets nest; EndUpdate of the outermost one calls Update(nullptr).
  virtual void BeginUpdate();
  virtual void EndUpdate();

  // With another collection: BeginUpdate, Clear, Add + Assign for each source item, EndUpdate.
  void Assign(TPersistent* Source) override;
  // "Owner.Property" when the owner publishes this collection, else the class name.
  String GetNamePath() const override;

 protected:
  // Item changed (or nullptr: the whole collection); called when not updating.
  virtual void Update(TCollectionItem* Item) { (void)Item; }
  virtual void Notify(TCollectionItem* Item, TCollectionNotification Action) {
    (void)Item;
    (void)Action;
  }
  // Update(nullptr) unless updating (or an item is being made).
  void Changed();

  // Exchanges the items at the two indexes (the same result as moving the first to Index2 and
  // then the second to Index1), then Changed. Raises EListError out of range.
  void Exchange(Integer Index1, Integer Index2);
  // Puts the item that is at Order[i] at index i, for every i, in one pass, then Changed once.
  // Order must hold every index exactly once; otherwise EListError is raised and nothing moves.
  void ApplyOrder(const std::vector<Integer>& Order);

 private:
  friend class TCollectionItem;
  void InsertItem(TCollectionItem* Item);
  void RemoveItem(TCollectionItem* Item);
  void MoveItem(Integer CurIndex, Integer NewIndex);
  void CheckIndex(Integer Index) const;
  void Renumber(std::size_t From, std::size_t To) const;
  // Renumbers every item when an ApplyOrder left their indexes behind.
  void EnsureIndexes() const {
    if (FIndexesStale) RenumberStaleIndexes();
  }
  void RenumberStaleIndexes() const;

  TClass FItemClass;
  std::vector<TCollectionItem*> FItems;
  Integer FUpdateCount = 0;
  // Items being made by Add: Update waits for them.
  Integer FConstructing = 0;
  mutable bool FIndexesStale = false;
  Integer FNextID = 0;
};

inline Integer TCollectionItem::GetIndex() const {
  if (!FCollection) return -1;
  FCollection->EnsureIndexes();
  return FIndex;
}

// A collection with an owner, which it answers as GetOwner.
class TOwnedCollection : public TCollection {
  ZU_CLASS(TOwnedCollection, TCollection)

  TOwnedCollection(TPersistent* AOwner, TClass ItemClass)
      : TCollection(ItemClass), FOwner(AOwner) {}
  TPersistent* GetOwner() const override { return FOwner; }

 private:
  TPersistent* FOwner = nullptr;
};

}  // namespace vcl
