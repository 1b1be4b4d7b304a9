#include "src/charts/ZuGridCollection.h"

#include "src/charts/ZuGrid.h"

namespace zu {

void TZuGridCollection::BeginUpdate() {
  inherited::BeginUpdate();
  ++FLockCount;
}

void TZuGridCollection::EndUpdate() {
  inherited::EndUpdate();
  if (FLockCount <= 0) return;
  if (--FLockCount == 0) Update(nullptr);
}

vcl::TCollectionItem* TZuGridCollection::AddItem() {
  vcl::TCollectionItem* item = Add();
  Changed();
  return item;
}

void TZuGridCollection::Update(vcl::TCollectionItem* Item) {
  inherited::Update(Item);
  if (FLockCount != 0) return;
  if (auto* grid = dynamic_cast<TZuGrid*>(GetOwner())) GridChanged(grid);
}

}  // namespace zu
