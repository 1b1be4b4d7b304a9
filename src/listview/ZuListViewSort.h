#pragma once
// Sorting the sectioned list view by one header column.
//
// TZuSectionsSortManager (one per list view) keeps the sort column and order, hands them to
// every section's TZuSectionItemsSortManager and keeps the header's sort mark. A section's
// manager sorts its items with a quicksort whose middle pivot is tracked by index; equal items
// are never exchanged. For the built-in column types every cell text is converted once and the
// scheme runs on (key, row) pairs, exchanging pairs where it would exchange items, and the
// resulting order is applied to the collection in one pass: the items end in exactly the order
// the scheme gives on the items themselves. A host's compare sees the live collection, so that
// sort exchanges the items in place. Texts that do not convert compare as equal.

#include <vector>

#include "platform/rtl/Types.h"
#include "src/listview/ZuListViewHeader.h"

namespace vcl {
class TCustomImageList;
}

namespace zu {

class TZuSectionItems;
class TZuSections;

enum TZuSectionItemSortOrder { smAscending, smDescending };
ZU_ENUM(TZuSectionItemSortOrder, smAscending, smDescending)

// -1, 0 or 1.
using TValueRelationship = vcl::Integer;

// The host's comparison of the items at Index1 and Index2 of the sender (the items) by the
// column: Column, Index1, Index2, SortOrder, Result (starts 0). The result is reversed for
// smDescending after the host answered.
using TZuSectionItemsCustomSortCompare =
    vcl::TEvent<vcl::Integer, vcl::Integer, vcl::Integer, TZuSectionItemSortOrder,
                TValueRelationship&>;

class TZuSectionItemsSortManager : public vcl::TObject {
 public:
  explicit TZuSectionItemsSortManager(TZuSectionItems* Items) : FItems(Items) {}

  // Sorts the section's items by the sort column (nothing when it is below 0, the column is
  // not sortable, or it is custom without a compare).
  void Sort();
  // The comparison of the items at the two indexes, reversed for smDescending; 0 for texts
  // that do not convert and for a compare that raises.
  TValueRelationship CompareItems(vcl::Integer Index1, vcl::Integer Index2);
  // Column 0 always; column n when the item has more than n - 1 sub-items.
  bool ComparingStringExists(vcl::Integer Index) const;
  vcl::String GetComparingString(vcl::Integer Index) const;
  void ExchangeItems(vcl::Integer Index1, vcl::Integer Index2);
  static TValueRelationship InvertValueRelationship(TValueRelationship R) { return -R; }
  TZuListViewHeaderControl* GetHeaderControl() const;

  vcl::Integer GetSortColumn() const { return FSortColumn; }
  void SetSortColumn(vcl::Integer Value) { FSortColumn = Value; }
  TZuSectionItemSortOrder GetSortOrder() const { return FSortOrder; }
  void SetSortOrder(TZuSectionItemSortOrder Value) { FSortOrder = Value; }
  const TZuSectionItemsCustomSortCompare& GetCustomCompare() const { return FCustomCompare; }
  void SetCustomCompare(const TZuSectionItemsCustomSortCompare& Value) { FCustomCompare = Value; }
  TZuListViewHeaderColumnType GetColumnType() const { return FColumnType; }

 private:
  // The scheme over the live items (a host's compare).
  void QuickSort(vcl::Integer L, vcl::Integer R);
  // The scheme over converted keys, then the order applied once.
  void SortByKeys();

  TZuSectionItems* FItems;
  vcl::Integer FSortColumn = -1;
  TZuSectionItemSortOrder FSortOrder = smAscending;
  TZuSectionItemsCustomSortCompare FCustomCompare;
  TZuListViewHeaderColumnType FColumnType = ctNone;
};

class TZuSectionsSortManager : public vcl::TObject {
 public:
  // Makes the arrow images when the header cannot draw sort marks itself.
  explicit TZuSectionsSortManager(TZuSections* Sections);
  ~TZuSectionsSortManager() override;

  vcl::Integer GetColumnIndex() const { return FSortColumn; }
  TZuSectionItemSortOrder GetSortOrder() const { return FSortOrder; }
  // A new column keeps the order; each change sorts every section.
  void SetColumnIndex(vcl::Integer Index);
  void SetSortOrder(TZuSectionItemSortOrder Order);
  void SwitchSortOrder();
  // Hands the compare to every section's manager; sorts nothing.
  void SetOnCustomSort(const TZuSectionItemsCustomSortCompare& Compare);
  // Every section's items, in one bracket of the sections, then the sort mark.
  void Sort();
  // Brings a section's manager (a section added later) up to the list view's sort state.
  void Adopt(TZuSectionItemsSortManager* Manager) const;

  // The header item of the sort column shows the mark (the header's own with themes, else the
  // arrow images), or no longer does. Nothing when the column is not a sortable section.
  void SetupSortImage();
  void ClearSortImage();
  // The themed header draws sort marks itself.
  static bool NativeArrowsSupported();
  TZuListViewHeaderControl* GetHeaderControl() const;
  // 9 x 9; frame 0 points up, frame 1 down; nullptr until needed while themes are on.
  vcl::TCustomImageList* GetArrowImages() const { return FArrowImages; }

 private:
  // The header section at the sort column when it exists and is sortable.
  TZuListViewHeaderSection* SortSection() const;
  template <class Apply>
  void ForEachSectionManager(Apply Each);
  void MakeArrowImages();

  TZuSections* FSections;
  vcl::Integer FSortColumn = -1;
  TZuSectionItemSortOrder FSortOrder = smAscending;
  TZuSectionItemsCustomSortCompare FCustomCompare;
  vcl::TCustomImageList* FArrowImages = nullptr;
};

}  // namespace zu
