#pragma once
// TList: an ordered list of untyped pointers; TObjectList: a list of objects that may own them.

#include <functional>
#include <vector>

#include "platform/classes/Object.h"
#include "platform/rtl/Exception.h"

namespace vcl {

enum TListNotification { lnAdded, lnExtracted, lnDeleted };

// Negative when Item1 sorts before Item2, 0 when equal, positive after.
using TListSortCompare = std::function<Integer(void* Item1, void* Item2)>;

// Indexes out of range raise EListError "List index out of bounds (%d)".
class TList : public TObject {
  ZU_CLASS(TList, TObject)

  TList() = default;
  ~TList() override;

  Integer Add(void* Item);
  void Insert(Integer Index, void* Item);
  void Delete(Integer Index);
  // The index the item had, or -1.
  Integer Remove(void* Item);
  // Takes the item out without deleting it (lnExtracted); nullptr when not in the list.
  void* Extract(void* Item);
  void Clear();
  Integer IndexOf(void* Item) const;
  void Move(Integer CurIndex, Integer NewIndex);
  void Exchange(Integer Index1, Integer Index2);
  // Removes every nil entry.
  void Pack();
  void* First() const { return GetItem(0); }
  void* Last() const { return GetItem(GetCount() - 1); }
  // The framework's quicksort: not stable, the same order as the platform gives.
  void Sort(const TListSortCompare& Compare);

  void* GetItem(Integer Index) const;
  void SetItem(Integer Index, void* Item);
  Integer GetCount() const { return Integer(FList.size()); }
  // Growing adds nil entries, shrinking deletes from the end; below 0 raises EListError.
  void SetCount(Integer NewCount);
  Integer GetCapacity() const { return FCapacity; }
  // Below Count raises EListError "List capacity out of bounds (%d)".
  void SetCapacity(Integer NewCapacity);

 protected:
  // Told of every non-nil item that enters or leaves the list.
  virtual void Notify(void* Ptr, TListNotification Action) {
    (void)Ptr;
    (void)Action;
  }
  void CheckIndex(Integer Index) const;

 private:
  void Grow();

  std::vector<void*> FList;
  Integer FCapacity = 0;
};

class TObjectList : public TList {
  ZU_CLASS(TObjectList, TList)

  explicit TObjectList(bool AOwnsObjects = true) : FOwnsObjects(AOwnsObjects) {}
  ~TObjectList() override;

  Integer Add(TObject* AObject) { return TList::Add(AObject); }
  void Insert(Integer Index, TObject* AObject) { TList::Insert(Index, AObject); }
  Integer Remove(TObject* AObject) { return TList::Remove(AObject); }
  TObject* Extract(TObject* AObject) { return static_cast<TObject*>(TList::Extract(AObject)); }
  Integer IndexOf(TObject* AObject) const { return TList::IndexOf(AObject); }
  TObject* GetItem(Integer Index) const { return static_cast<TObject*>(TList::GetItem(Index)); }
  void SetItem(Integer Index, TObject* AObject) { TList::SetItem(Index, AObject); }
  TObject* First() const { return GetItem(0); }
  TObject* Last() const { return GetItem(GetCount() - 1); }

  // When true, deleting, removing, replacing or clearing frees the objects (extracting does not).
  bool GetOwnsObjects() const { return FOwnsObjects; }
  void SetOwnsObjects(bool Value) { FOwnsObjects = Value; }

 protected:
  void Notify(void* Ptr, TListNotification Action) override;

 private:
  bool FOwnsObjects = true;
};

}  // namespace vcl
