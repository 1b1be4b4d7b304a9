#pragma once
// TZuChartCollection: the base of the charts' collections. Beside the framework's update count
// it keeps a lock counter of its own; a change reaches the owning chart only while that counter
// is 0, and the outermost EndUpdate reports one change for the whole bracket.

#include "platform/classes/Collection.h"

namespace zu {

class TZuChartCollection : public vcl::TOwnedCollection {
  ZU_CLASS(TZuChartCollection, vcl::TOwnedCollection)

  TZuChartCollection(vcl::TPersistent* AOwner, vcl::TClass ItemClass)
      : vcl::TOwnedCollection(AOwner, ItemClass) {}

  void BeginUpdate() override;
  void EndUpdate() override;
  vcl::Integer GetLockCount() const { return FLockCount; }

 protected:
  // Adds an item and reports the change of the collection.
  vcl::TCollectionItem* AddItem();
  void Update(vcl::TCollectionItem* Item) override;
  // What a change means to the owning chart; called only outside every bracket.
  virtual void OwnerChanged() = 0;

 private:
  vcl::Integer FLockCount = 0;
};

}  // namespace zu
