#pragma once
// TZuOrderedControlList: the controls of a container in the order of their sorting criteria.

#include <vector>

#include "platform/classes/Object.h"
#include "src/foundation/ZuItemInterfaces.h"

namespace zu {

class TZuOrderedControlList : public vcl::TObject {
  ZU_CLASS(TZuOrderedControlList, vcl::TObject)

  // Appends the control unless it is listed already; answers whether it was added.
  bool AddControl(ISortableControl* Control);
  void RemoveControl(ISortableControl* Control);
  // -1 when the control is not listed.
  vcl::Integer IndexOf(ISortableControl* Control) const;
  vcl::Integer GetCount() const { return vcl::Integer(FControls.size()); }
  // Raises EListError for an index out of range.
  ISortableControl* GetItems(vcl::Integer Index) const;
  // Ascending by GetAlternateSortingCriteria (Alternate) or GetSortingCriteria.
  void SortControls(bool Alternate);

 private:
  std::vector<ISortableControl*> FControls;
};

}  // namespace zu
