// The sort managers of the sectioned list view.
#include "src/listview/ZuListViewSort.h"

#include <cstdint>
#include <vector>

#include "platform/classes/Resources.h"
#include "platform/rtl/Collation.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FloatConvert.h"
#include "platform/rtl/IntConvert.h"
#include "platform/rtl/Math.h"
#include "platform/user/Messages.h"
#include "platform/vcl/forms/Themes.h"
#include "src/listview/ZuListView.h"
#include "src/listview/ZuListViewQuickSort.h"

namespace zu {

using vcl::Integer;

namespace {

// Reduces any compare result to -1, 0 or 1, so turning the sign for a descending sort cannot
// overflow.
TValueRelationship SignOf(Integer Value) { return (Value > 0) - (Value < 0); }

// One item's key for a column: its row, whether the item has the compared text, and whether the
// text converted.
template <class V>
struct TSortKey {
  // Meaningful only when Converted is true.
  V Value{};
  // The item's index before the sort. It travels with the key through the exchanges and becomes
  // the entry in the resulting order.
  Integer Row = 0;
  bool Exists = false;
  bool Converted = false;
};

// The comparison of the scheme on keys: what CompareItems gives on the texts.
template <class V, class CompareValues>
TValueRelationship CompareKeys(const TSortKey<V>& A, const TSortKey<V>& B,
                               CompareValues& Values, bool Descending) {
  // A missing text sorts before an existing one, and after it when descending. A text that did not
  // convert equals every existing text: among the integers 3, x and 1, x equals both although 1 is
  // less than 3. That is not a consistent order, so std::sort must not replace the bounded
  // quicksort.
  TValueRelationship result = 0;
  if (A.Exists && B.Exists)
    result = A.Converted && B.Converted ? Values(A.Value, B.Value) : 0;
  else
    result = A.Exists ? 1 : (B.Exists ? -1 : 0);
  return Descending ? -result : result;
}

}  // namespace

// ---- TZuSectionItemsSortManager

TZuListViewHeaderControl* TZuSectionItemsSortManager::GetHeaderControl() const {
  // Null while the section or its view is missing; Sort then does nothing.
  const TZuSection* section = FItems->GetOwnerSection();
  const TZuCustomListView* view = section ? section->GetOwnerControl() : nullptr;
  return view ? view->GetHeaderControl() : nullptr;
}

bool TZuSectionItemsSortManager::ComparingStringExists(Integer Index) const {
  // Column 0 is the caption, which every item has. Column c shows sub item c - 1, so column 2
  // needs at least two sub items.
  return FSortColumn == 0 || FItems->GetItem(Index)->GetSubItemCount() > FSortColumn - 1;
}

// Callers must ask ComparingStringExists first, since the sub item index is not checked here.
vcl::String TZuSectionItemsSortManager::GetComparingString(Integer Index) const {
  const TZuSectionItem* item = FItems->GetItem(Index);
  return FSortColumn == 0 ? item->GetCaption() : item->GetSubItem(FSortColumn - 1);
}

void TZuSectionItemsSortManager::ExchangeItems(Integer Index1, Integer Index2) {
  FItems->ExchangeItems(Index1, Index2);
}

// Compares two rows by their current indexes, converting both texts on each call. Sort uses this
// path for custom columns only; for the other types SortByKeys gives the same answers from keys
// converted once.
TValueRelationship TZuSectionItemsSortManager::CompareItems(Integer Index1, Integer Index2) {
  try {
    // For a custom column both texts count as existing, so the host's compare is called even for
    // items without that sub item and has to handle them itself.
    const bool custom = FColumnType == ctCustom;
    const bool exists1 = custom || ComparingStringExists(Index1);
    const bool exists2 = custom || ComparingStringExists(Index2);
    TValueRelationship result = 0;
    if (exists1 && exists2) {
      if (custom) {
        if (FCustomCompare) FCustomCompare(FItems, FSortColumn, Index1, Index2, FSortOrder, result);
        // The host may answer with any magnitude. The result is still inverted below when
        // descending, so the host should answer as for ascending order even though it is given
        // FSortOrder.
        result = SignOf(result);
      } else {
        const vcl::String s1 = GetComparingString(Index1), s2 = GetComparingString(Index2);
        switch (FColumnType) {
          case ctInteger:
            result = vcl::CompareValue(vcl::StrToInt(s1), vcl::StrToInt(s2));
            break;
          case ctFloat:
            result = vcl::CompareValue(vcl::StrToFloat(s1), vcl::StrToFloat(s2));
            break;
          case ctString:
            result = SignOf(vcl::AnsiCompareStr(s1, s2));
            break;
          case ctDate:
            result = vcl::CompareDate(vcl::StrToDate(s1), vcl::StrToDate(s2));
            break;
          case ctTime:
            result = vcl::CompareTime(vcl::StrToTime(s1), vcl::StrToTime(s2));
            break;
          case ctDateTime:
            result = vcl::CompareDateTime(vcl::StrToDateTime(s1), vcl::StrToDateTime(s2));
            break;
          default:
            break;
        }
      }
    } else {
      // The item that has the text is the greater one; two items without it are equal.
      result = exists1 ? 1 : (exists2 ? -1 : 0);
    }
    return FSortOrder == smDescending ? InvertValueRelationship(result) : result;
  } catch (...) {
    // A text that is not a number or a date, or a compare that raised, counts as equal.
    return 0;
  }
}

void TZuSectionItemsSortManager::Sort() {
  // A negative column means that no sort column is chosen.
  if (FSortColumn < 0) return;
  const TZuListViewHeaderControl* header = GetHeaderControl();
  // A sort column the header no longer has (its sections were taken away) sorts nothing.
  if (!header || FSortColumn >= header->GetSections()->GetCount()) return;
  // Read again on every sort, because the host may have changed the column's type. CompareItems
  // and SortByKeys both rely on this stored copy.
  FColumnType = header->GetSections()->GetItem(FSortColumn)->GetColumnType();
  if (FItems->GetCount() < 2 || FColumnType == ctNone) return;
  if (FColumnType == ctCustom && !FCustomCompare) return;
  FItems->BeginUpdate();
  try {
    // A custom compare is given row indexes, so the items themselves must move while the sort
    // runs. The other types sort keys and move the items once at the end.
    if (FColumnType == ctCustom)
      QuickSort(0, FItems->GetCount() - 1);
    else
      SortByKeys();
  } catch (...) {
    // Closes the batch before passing the exception on, so the items do not stay locked for
    // updates.
    FItems->EndUpdate();
    throw;
  }
  FItems->EndUpdate();
}

// Each exchange moves real items at once, so the indexes given to later compares refer to the new
// order. The final false leaves equal items unexchanged when the scans stop at them.
void TZuSectionItemsSortManager::QuickSort(Integer L, Integer R) {
  auto compare = [this](Integer A, Integer B) { return CompareItems(A, B); };
  auto exchange = [this](Integer A, Integer B) { ExchangeItems(A, B); };
  detail::QuickSortRange(L, R, compare, exchange, false);
}

namespace {

// Converts every item's text once, runs the scheme on the keys, and answers the order.
template <class V, class Convert, class CompareValues>
std::vector<Integer> OrderByKeys(const TZuSectionItemsSortManager& Manager, Integer Count,
                                 Convert ConvertText, CompareValues Values, bool Descending) {
  // Works on a separate array and does not touch the items, so an exception in here leaves their
  // order as it was.
  std::vector<TSortKey<V>> keys(static_cast<std::size_t>(Count));
  for (Integer i = 0; i < Count; ++i) {
    TSortKey<V>& key = keys[std::size_t(i)];
    key.Row = i;
    key.Exists = Manager.ComparingStringExists(i);
    // A text that fails to convert is not an error; the key stays unconverted and CompareKeys
    // treats it as equal.
    if (key.Exists) key.Converted = ConvertText(Manager.GetComparingString(i), key.Value);
  }
  auto compare = [&](Integer A, Integer B) {
    return CompareKeys(keys[std::size_t(A)], keys[std::size_t(B)], Values, Descending);
  };
  auto exchange = [&](Integer A, Integer B) { std::swap(keys[std::size_t(A)], keys[std::size_t(B)]); };
  // The same scheme and the same exchange rule as QuickSort, so both paths place equal items
  // alike.
  detail::QuickSortRange(0, Count - 1, compare, exchange, false);
  // Position i holds the old row of the item that belongs there: captions c, a, b give 1, 2, 0.
  std::vector<Integer> order(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) order[i] = keys[i].Row;
  return order;
}

// Dates, times and both together share the TDateTime key and differ only in the converter and
// compare passed to OrderByKeys.
bool ToDate(const vcl::String& S, vcl::TDateTime& V) { return vcl::TryStrToDate(S, V); }
bool ToTime(const vcl::String& S, vcl::TDateTime& V) { return vcl::TryStrToTime(S, V); }
bool ToDateTime(const vcl::String& S, vcl::TDateTime& V) { return vcl::TryStrToDateTime(S, V); }

}  // namespace

void TZuSectionItemsSortManager::SortByKeys() {
  const Integer count = FItems->GetCount();
  // Read once for the whole sort, since the order is part of every key compare.
  const bool descending = FSortOrder == smDescending;
  std::vector<Integer> order;
  switch (FColumnType) {
    case ctInteger:
      order = OrderByKeys<Integer>(
          *this, count, [](const vcl::String& S, Integer& V) { return vcl::TryStrToInt(S, V); },
          [](Integer A, Integer B) { return vcl::CompareValue(A, B); }, descending);
      break;
    case ctFloat:
      order = OrderByKeys<vcl::Extended>(
          *this, count,
          [](const vcl::String& S, vcl::Extended& V) { return vcl::TryStrToFloat(S, V); },
          [](vcl::Extended A, vcl::Extended B) { return vcl::CompareValue(A, B); }, descending);
      break;
    case ctString:
      order = OrderByKeys<vcl::String>(
          *this, count,
          [](const vcl::String& S, vcl::String& V) {
            // A string needs no conversion, so each existing text counts as converted and is
            // compared by collation.
            V = S;
            return true;
          },
          [](const vcl::String& A, const vcl::String& B) { return SignOf(vcl::AnsiCompareStr(A, B)); },
          descending);
      break;
    case ctDate:
      order = OrderByKeys<vcl::TDateTime>(*this, count, ToDate, vcl::CompareDate, descending);
      break;
    case ctTime:
      order = OrderByKeys<vcl::TDateTime>(*this, count, ToTime, vcl::CompareTime, descending);
      break;
    case ctDateTime:
      order =
          OrderByKeys<vcl::TDateTime>(*this, count, ToDateTime, vcl::CompareDateTime, descending);
      break;
    default:
      // Leaves before ApplyItemOrder, which would otherwise be given an empty order.
      return;
  }
  // The items are rearranged in one step, after all compares are done.
  FItems->ApplyItemOrder(order);
}

// ---- TZuSectionsSortManager

TZuSectionsSortManager::TZuSectionsSortManager(TZuSections* Sections) : FSections(Sections) {
  // With themes on the header draws its own arrows, so the images are made only when they are
  // needed.
  if (!NativeArrowsSupported()) MakeArrowImages();
}

TZuSectionsSortManager::~TZuSectionsSortManager() { vcl::FreeAndNil(FArrowImages); }

// Two 9 x 9 frames, up and down, on red, which is transparent. Without the bitmap the list
// stays empty and the header shows no arrow.
void TZuSectionsSortManager::MakeArrowImages() {
  // The list is created before the bitmap is loaded. After a failed load FArrowImages is therefore
  // set but empty, and SetupSortImage does not try again.
  FArrowImages = vcl::TImageList::CreateSize(9, 9);
  vcl::TBitmap arrows;
  try {
    arrows.LoadFromResourceName(vcl::HInstance, "ZUHEADER_SORT_ARROWS");
  } catch (const vcl::Exception&) {
    return;
  }
  FArrowImages->AddMasked(&arrows, vcl::clRed);
}

bool TZuSectionsSortManager::NativeArrowsSupported() {
  // Asked anew on each call, because themes can be switched while the program runs.
  return vcl::ThemeServices().GetThemesEnabled();
}

TZuListViewHeaderControl* TZuSectionsSortManager::GetHeaderControl() const {
  return FSections->GetListView()->GetHeaderControl();
}

template <class Apply>
void TZuSectionsSortManager::ForEachSectionManager(Apply Each) {
  for (Integer i = 0; i < FSections->GetCount(); ++i) Each(FSections->GetItem(i)->GetSortManager());
}

void TZuSectionsSortManager::Adopt(TZuSectionItemsSortManager* Manager) const {
  // Any further setting shared by all sections must be copied here as well as spread by its
  // setter, or sections added later would sort differently.
  Manager->SetSortColumn(FSortColumn);
  Manager->SetSortOrder(FSortOrder);
  Manager->SetCustomCompare(FCustomCompare);
}

void TZuSectionsSortManager::SetColumnIndex(Integer Index) {
  if (Index == FSortColumn) return;
  // Must come before FSortColumn changes: the header item is addressed through it, and the arrow
  // would otherwise stay on the old column.
  ClearSortImage();
  FSortColumn = Index;
  // The managers need the new column before Sort, since each sorts by its own copy.
  ForEachSectionManager([Index](TZuSectionItemsSortManager* m) { m->SetSortColumn(Index); });
  Sort();
}

void TZuSectionsSortManager::SetSortOrder(TZuSectionItemSortOrder Order) {
  if (Order == FSortOrder) return;
  // SetupSortImage only adds flags, so without this step a themed header item would carry both the
  // up and the down flag.
  ClearSortImage();
  FSortOrder = Order;
  ForEachSectionManager([Order](TZuSectionItemsSortManager* m) { m->SetSortOrder(Order); });
  Sort();
}

void TZuSectionsSortManager::SwitchSortOrder() {
  SetSortOrder(FSortOrder == smAscending ? smDescending : smAscending);
}

// Stores the compare and hands it to every section without sorting; the rows keep their order
// until the next Sort.
void TZuSectionsSortManager::SetOnCustomSort(const TZuSectionItemsCustomSortCompare& Compare) {
  FCustomCompare = Compare;
  ForEachSectionManager([&Compare](TZuSectionItemsSortManager* m) { m->SetCustomCompare(Compare); });
}

void TZuSectionsSortManager::Sort() {
  // With no sections nothing is sorted and no arrow is set.
  if (FSections->GetCount() == 0) return;
  // One batch around all sections gives a single range update and repaint at the end, however many
  // sections there are.
  FSections->BeginUpdate();
  try {
    ForEachSectionManager([](TZuSectionItemsSortManager* m) { m->Sort(); });
  } catch (...) {
    FSections->EndUpdate();
    throw;
  }
  FSections->EndUpdate();
  // Reached only when every section was sorted without an exception.
  SetupSortImage();
}

// The common gate for setting and clearing the arrow. It answers null without a sort column, for a
// column the header lacks or one of type ctNone, and while the header has no window, so that
// asking for its handle does not create one.
TZuListViewHeaderSection* TZuSectionsSortManager::SortSection() const {
  TZuListViewHeaderControl* header = GetHeaderControl();
  if (FSortColumn < 0 || !header || !header->HandleAllocated()) return nullptr;
  const TZuListViewHeaderSections* sections = header->GetSections();
  if (FSortColumn >= sections->GetCount()) return nullptr;
  TZuListViewHeaderSection* section = sections->GetItem(FSortColumn);
  return section->GetColumnType() != ctNone ? section : nullptr;
}

void TZuSectionsSortManager::SetupSortImage() {
  if (!SortSection()) return;
  const win::HWND window = GetHeaderControl()->GetHandle();
  win::HDITEMA item;
  // The item is read, changed and written back, so the other format flags, such as the text
  // alignment, survive. The same mask governs the write.
  item.mask = win::HDI_FORMAT | win::HDI_IMAGE;
  if (!win::SendMessageA(window, win::HDM_GETITEMA, win::WPARAM(FSortColumn),
                         reinterpret_cast<win::LPARAM>(&item)))
    return;
  if (NativeArrowsSupported()) {
    item.fmt |= FSortOrder == smAscending ? win::HDF_SORTUP : win::HDF_SORTDOWN;
  } else {
    // The themes were on when the list view was made: the images are made now.
    if (!FArrowImages) MakeArrowImages();
    // The header gets the list before its item refers to a frame in it.
    win::SendMessageA(window, win::HDM_SETIMAGELIST, win::HDSIL_NORMAL,
                      reinterpret_cast<win::LPARAM>(FArrowImages->GetHandle()));
    item.fmt |= win::HDF_IMAGE | win::HDF_BITMAP_ON_RIGHT;
    // Frame 1 stands for ascending and frame 0 for descending.
    item.iImage = FSortOrder == smAscending ? 1 : 0;
  }
  win::SendMessageA(window, win::HDM_SETITEMA, win::WPARAM(FSortColumn),
                    reinterpret_cast<win::LPARAM>(&item));
}

void TZuSectionsSortManager::ClearSortImage() {
  if (!SortSection()) return;
  const win::HWND window = GetHeaderControl()->GetHandle();
  win::HDITEMA item;
  // Only the format is read and written. The image index stays in the header item but is not drawn
  // without HDF_IMAGE.
  item.mask = win::HDI_FORMAT;
  if (!win::SendMessageA(window, win::HDM_GETITEMA, win::WPARAM(FSortColumn),
                         reinterpret_cast<win::LPARAM>(&item)))
    return;
  // Takes out just the arrow flags and leaves the rest of the format as it was read.
  item.fmt &= NativeArrowsSupported() ? ~(win::HDF_SORTUP | win::HDF_SORTDOWN)
                                      : ~(win::HDF_IMAGE | win::HDF_BITMAP_ON_RIGHT);
  win::SendMessageA(window, win::HDM_SETITEMA, win::WPARAM(FSortColumn),
                    reinterpret_cast<win::LPARAM>(&item));
}

}  // namespace zu
