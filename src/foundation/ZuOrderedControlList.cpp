/*
 * Keeps a duplicate-free list of control pointers and sorts it on request by one of two keys the
 * controls supply. Adding appends and removing closes the gap, so the order is current only after
 * SortControls has run.
 */
#include "src/foundation/ZuOrderedControlList.h"

#include <algorithm>

#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/RtlConsts.h"
#include "src/foundation/ZuKeySort.h"

namespace zu {

bool TZuOrderedControlList::AddControl(ISortableControl* Control) {
  if (IndexOf(Control) >= 0) return false;
  FControls.push_back(Control);
  return true;
}

void TZuOrderedControlList::RemoveControl(ISortableControl* Control) {
  auto it = std::find(FControls.begin(), FControls.end(), Control);
  // Removes the pointer only; the control itself is untouched, and one that is not listed is
  // ignored.
  if (it != FControls.end()) FControls.erase(it);
}

vcl::Integer TZuOrderedControlList::IndexOf(ISortableControl* Control) const {
  auto it = std::find(FControls.begin(), FControls.end(), Control);
  return it == FControls.end() ? -1 : vcl::Integer(it - FControls.begin());
}

ISortableControl* TZuOrderedControlList::GetItems(vcl::Integer Index) const {
  if (Index < 0 || Index >= GetCount())
    throw vcl::EListError(vcl::Format(vcl::SListIndexError, {Index}));
  return FControls[std::size_t(Index)];
}

// Sorts in place, so an index obtained earlier may name another control afterwards. The controls'
// keys are read, not changed.
void TZuOrderedControlList::SortControls(bool Alternate) {
  if (Alternate) {
    detail::SortByKey(FControls,
                      [](ISortableControl* c) { return c->GetAlternateSortingCriteria(); });
  } else {
    detail::SortByKey(FControls, [](ISortableControl* c) { return c->GetSortingCriteria(); });
  }
}

}  // namespace zu
