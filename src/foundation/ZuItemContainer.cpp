/*
 * Holds plain item pointers and keeps list position and item index in step. Adding or removing an
 * item ends in ReOrder, which sorts by the items' own indexes and writes the new numbers back to
 * them.
 */
#include "src/foundation/ZuItemContainer.h"

#include <algorithm>

#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/RtlConsts.h"
#include "src/foundation/ZuKeySort.h"

namespace zu {

vcl::Integer TItemContainer::AddItem(IItem* Item) {
  const vcl::Integer found = IndexOf(Item);
  if (found >= 0) return found;
  FItems.push_back(Item);
  const vcl::Integer appended = GetCount() - 1;
  ReOrder();
  return appended;
}

vcl::Integer TItemContainer::IndexOf(IItem* Item) {
  auto it = std::find(FItems.begin(), FItems.end(), Item);
  return it == FItems.end() ? -1 : vcl::Integer(it - FItems.begin());
}

void TItemContainer::RemoveItem(IItem* Item) {
  auto it = std::find(FItems.begin(), FItems.end(), Item);
  if (it == FItems.end()) return;
  FItems.erase(it);
  ReOrder();
}

IItem* TItemContainer::GetItem(vcl::Integer Index) const {
  if (Index < 0 || Index >= GetCount())
    throw vcl::EListError(vcl::Format(vcl::SListIndexError, {Index}));
  return FItems[std::size_t(Index)];
}

void TItemContainer::ReOrder() {
  // UnFreeze does not sort by itself; entries added while frozen keep their places until the next
  // ReOrder.
  if (FItems.empty() || FFrozen) return;
  detail::SortByKey(FItems, [](IItem* item) { return item->GetIndex(); });
  // Numbers are written after the sort has finished, because it reads the keys while comparing.
  // Indexes 2, 5, 9 become 0, 1, 2.
  for (std::size_t k = 0; k < FItems.size(); ++k) FItems[k]->SetIndex(vcl::Integer(k));
}

void* TItemContainer::GetInterface(const vcl::TGUID& IID) {
  if (IID == IItemContainer::IID) return static_cast<IItemContainer*>(this);
  return vcl::TInterfacedObject::GetInterface(IID);
}

}  // namespace zu
