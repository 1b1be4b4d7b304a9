/*
 * Holds back change reports to the owning chart while update brackets are open.
 */
#include "src/charts/ZuChartCollection.h"

namespace zu {

void TZuChartCollection::BeginUpdate() {
  inherited::BeginUpdate();
  ++FLockCount;
}

void TZuChartCollection::EndUpdate() {
  // Runs before the counter drops, so an Update made from here stays silent.
  inherited::EndUpdate();
  if (FLockCount <= 0) return;
  if (--FLockCount == 0) Update(nullptr);
}

vcl::TCollectionItem* TZuChartCollection::AddItem() {
  vcl::TCollectionItem* item = Add();
  Changed();
  return item;
}

void TZuChartCollection::Update(vcl::TCollectionItem* Item) {
  inherited::Update(Item);
  if (FLockCount == 0) OwnerChanged();
}

}  // namespace zu
