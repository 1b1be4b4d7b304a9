// TZuSectionItem, TZuSectionItems and the selection list.
#include <algorithm>

#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/IntConvert.h"
#include "platform/rtl/RtlConsts.h"
#include "src/listview/ZuListView.h"
#include "src/listview/ZuListViewQuickSort.h"

namespace zu {

using vcl::Integer;

// ---- TZuSectionItem

TZuSectionItem::TZuSectionItem(vcl::TCollection* Collection) : vcl::TCollectionItem(Collection) {
  // The setter asks the list view, if there is one; a refusal leaves the caption empty, and
  // GetDisplayName then falls back to the class name.
  SetCaption(ClassName() + vcl::IntToStr(GetIndex()));
}

void TZuSectionItem::BeforeDestruction() {
  // While the item is still in its list view (the base leaves the collection).
  if (FSelectionSlot >= 0)
    if (TZuCustomListView* view = GetOwnerControl()) view->RemoveSelectedItem(this);
  vcl::TCollectionItem::BeforeDestruction();
}

TZuSectionItem::~TZuSectionItem() { vcl::FreeAndNil(FSubItems); }

TZuSectionItems* TZuSectionItem::GetItems() const {
  return static_cast<TZuSectionItems*>(GetCollection());
}

TZuSection* TZuSectionItem::GetOwnerSection() const {
  TZuSectionItems* items = GetItems();
  return items ? items->GetOwnerSection() : nullptr;
}

// Null as soon as one link of the owner chain is missing, so callers must handle an item that has
// no list view.
TZuCustomListView* TZuSectionItem::GetOwnerControl() const {
  TZuSection* section = GetOwnerSection();
  return section ? section->GetOwnerControl() : nullptr;
}

vcl::String TZuSectionItem::GetDisplayName() const {
  return FCaption.empty() ? ClassName() : FCaption;
}

void TZuSectionItem::Assign(vcl::TPersistent* Source) {
  auto* source = dynamic_cast<TZuSectionItem*>(Source);
  if (!source) return vcl::TCollectionItem::Assign(Source);
  SetCaption(source->FCaption);
  SetChecked(source->FChecked);
  SetImageIndex(source->FImageIndex);
  FTag = source->FTag;
  // The list is created here only when the source has one; a source without a list empties an
  // existing list and creates none.
  if (source->FSubItems)
    GetSubItems()->Assign(source->FSubItems);
  else if (FSubItems)
    FSubItems->Clear();
}

// An equal value returns before any event, and without a list view the value is stored silently. A
// refusal leaves the field as it was. ItemChanged comes last, so whoever it tells already sees the
// new value.
template <class T>
void TZuSectionItem::Change(T& Field, const T& Value, TZuItemChange What) {
  if (Field == Value) return;
  TZuCustomListView* view = GetOwnerControl();
  if (!view) {
    Field = Value;
    return;
  }
  if (!view->CanChangeItem(this, What)) return;
  Field = Value;
  UpdateListView();
  view->ItemChanged(this, What);
}

void TZuSectionItem::SetCaption(const vcl::String& Value) { Change(FCaption, Value, icText); }

void TZuSectionItem::SetChecked(bool Value) { Change(FChecked, Value, icChecked); }

void TZuSectionItem::SetImageIndex(vcl::TImageIndex Value) { Change(FImageIndex, Value, icImage); }

vcl::TStrings* TZuSectionItem::GetSubItems() {
  if (!FSubItems) {
    FSubItems = new vcl::TStringList();
    // The handler holds this item's pointer, which works because the item owns the list and frees
    // it in its destructor.
    FSubItems->FOnChange = [this](vcl::TObject* Sender) { SubItemsChanged(Sender); };
  }
  return FSubItems;
}

void TZuSectionItem::SetSubItems(vcl::TStrings* Value) { GetSubItems()->Assign(Value); }

void TZuSectionItem::SubItemsChanged(vcl::TObject*) {
  TZuCustomListView* view = GetOwnerControl();
  if (!view || !view->CanChangeItem(this, icSubitems)) return;
  UpdateListView();
  view->ItemChanged(this, icSubitems);
}

void TZuSectionItem::SetSelected(bool Value) {
  if (Value == FSelected) return;
  // Set before the list view is called, so a nested call with the same value returns at once.
  FSelected = Value;
  if (TZuCustomListView* view = GetOwnerControl()) {
    if (Value)
      view->AddSelectedItem(this);
    else
      view->RemoveSelectedItem(this);
  }
  UpdateListView();
}

void TZuSectionItem::UpdateListView() {
  TZuSectionItems* items = GetItems();
  TZuSection* section = GetOwnerSection();
  TZuSections* sections = section ? section->GetSections() : nullptr;
  if (!items || !sections) return;
  sections->CollectionChanged();
  items->UpdateItem(this);
}

bool TZuSectionItem::HasImage() const {
  const TZuCustomListView* view = GetOwnerControl();
  const vcl::TImageList* images = view ? view->GetItemImages() : nullptr;
  return images && FImageIndex >= 0 && FImageIndex < images->GetCount();
}

Integer TZuSectionItem::GetItemTextOffset() const {
  const TZuCustomListView* view = GetOwnerControl();
  if (!view) return 0;
  const TZuSections* sections = view->GetSections();
  // With both offsets at 5 the caption starts at 12; check boxes move it to 26, and a 16-pixel
  // image then to 44.
  Integer offset = sections->GetHeaderTextOffset() + sections->GetItemsOffset() + 2;
  if (sections->GetCheckBoxes()) offset += 14;
  if (HasImage()) offset += view->GetItemImages()->GetWidth() + 2;
  return offset;
}

// ---- TZuSectionItems

TZuSectionItems::TZuSectionItems(TZuSection* Section)
    : vcl::TCollection(TZuSectionItem::StaticClass()), FSection(Section) {}

vcl::TPersistent* TZuSectionItems::GetOwner() const { return FSection; }

void TZuSectionItems::BeginUpdate() {
  vcl::TCollection::BeginUpdate();
  ++FUpdateCount;
}

void TZuSectionItems::EndUpdate() {
  // The base goes first, while FUpdateCount is still above zero: an Update it makes returns early,
  // and the outermost call repaints once below.
  vcl::TCollection::EndUpdate();
  if (FUpdateCount <= 0 || --FUpdateCount > 0) return;
  if (TZuSections* sections = FSection->GetSections()) {
    sections->CollectionChanged();
    sections->Paint();
  }
}

void TZuSectionItems::Update(vcl::TCollectionItem* Item) {
  vcl::TCollection::Update(Item);
  if (FUpdateCount > 0) return;
  if (TZuSections* sections = FSection->GetSections()) {
    sections->CollectionChanged();
    sections->Paint();
  }
}

void TZuSectionItems::UpdateItem(TZuSectionItem* Item) {
  if (FUpdateCount > 0) return;
  if (TZuSections* sections = FSection->GetSections()) sections->UpdateItem(Item);
}

void TZuSectionItems::Notify(vcl::TCollectionItem* Item, vcl::TCollectionNotification Action) {
  // The item must leave the selection while its owner chain still leads to the list view.
  if (Action == vcl::cnDeleting) ItemDeleted(static_cast<TZuSectionItem*>(Item));
  if (TZuSections* sections = FSection->GetSections()) sections->LayoutChanged();
  vcl::TCollection::Notify(Item, Action);
}

void TZuSectionItems::ItemDeleted(TZuSectionItem* Item) {
  if (!Item->FSelected) return;
  // Cleared directly, as SetSelected would also repaint the row of an item that is being deleted.
  Item->FSelected = false;
  if (TZuCustomListView* view = Item->GetOwnerControl()) view->RemoveSelectedItem(Item);
}

void TZuSectionItems::Sort(const TZuSectionItemsCompare& Compare, Integer Param) {
  if (GetCount() < 2) return;
  // Compare receives positions, not items. Exchanges move items between positions during the sort,
  // so it must read the items afresh on each call.
  auto compare = [&](Integer A, Integer B) { return Compare(this, A, B, Param); };
  auto exchange = [&](Integer A, Integer B) { Exchange(A, B); };
  BeginUpdate();
  try {
    detail::QuickSortRange(0, GetCount() - 1, compare, exchange, true);
  } catch (...) {
    // If Compare throws, the items may be left partly sorted, but the bracket still has to close,
    // or FUpdateCount would stay above zero and hold back later repaints.
    EndUpdate();
    throw;
  }
  EndUpdate();
}

// ---- TZuSectionItemList

TZuSectionItem* TZuSectionItemList::GetItem(Integer Index) const {
  if (Index < 0 || Index >= FCount)
    throw vcl::EListError(vcl::Format(vcl::SListIndexError, {Index}));
  // Position and slot differ by FHead alone once there are no holes, so the gaps are closed before
  // indexing.
  if (FHoles > 0) Compact();
  return FSlots[FHead + std::size_t(Index)];
}

void TZuSectionItemList::Add(TZuSectionItem* Item) {
  if (Item->FSelectionSlot >= 0) return;
  // The slot is an index into FSlots itself, counting the empty slots before FHead as well.
  Item->FSelectionSlot = Integer(FSlots.size());
  FSlots.push_back(Item);
  ++FCount;
}

void TZuSectionItemList::Remove(TZuSectionItem* Item) {
  const Integer slot = Item->FSelectionSlot;
  if (slot < 0) return;
  Item->FSelectionSlot = -1;
  FSlots[std::size_t(slot)] = nullptr;
  --FCount;
  ++FRemovals;
  // After a removal the first and last slots in use hold live entries, with holes only between
  // them. Taking B out of A B C D makes one hole; taking A out then moves FHead past both to C and
  // brings FHoles back to 0.
  if (std::size_t(slot) == FHead) {
    for (++FHead; FHead < FSlots.size() && !FSlots[FHead]; ++FHead) --FHoles;
  } else if (std::size_t(slot) + 1 == FSlots.size()) {
    FSlots.pop_back();
    for (; FSlots.size() > FHead && !FSlots.back(); FSlots.pop_back()) --FHoles;
  } else {
    ++FHoles;
  }
  if (FCount == 0) {
    FSlots.clear();
    FHead = 0;
    FHoles = 0;
  } else if (FHead + std::size_t(FHoles) > std::size_t(FCount) + 64) {
    Compact();
  }
}

// Closes the gaps and keeps the selection order. It is const, working on mutable fields, because
// GetItem needs it; FCount and FRemovals stay the same since no entry goes.
void TZuSectionItemList::Compact() const {
  std::vector<TZuSectionItem*> live;
  live.reserve(std::size_t(FCount));
  for (std::size_t i = FHead; i < FSlots.size(); ++i) {
    if (!FSlots[i]) continue;
    // Each item's slot must follow its move, or a later Remove would empty another item's place.
    FSlots[i]->FSelectionSlot = Integer(live.size());
    live.push_back(FSlots[i]);
  }
  FSlots.swap(live);
  FHead = 0;
  FHoles = 0;
}

void TZuSectionItemList::Clear() {
  // Resetting the slots makes Contains false for these items and lets Add take them again.
  for (std::size_t i = FHead; i < FSlots.size(); ++i)
    if (FSlots[i]) FSlots[i]->FSelectionSlot = -1;
  FSlots.clear();
  FHead = 0;
  FHoles = 0;
  FCount = 0;
  ++FRemovals;
}

// Skips holes instead of compacting, so slots stay as they are. The copy holds plain pointers that
// do not keep items alive; a caller can compare GetRemovals to learn that entries went.
std::vector<TZuSectionItem*> TZuSectionItemList::Snapshot() const {
  std::vector<TZuSectionItem*> entries;
  entries.reserve(std::size_t(FCount));
  for (std::size_t i = FHead; i < FSlots.size(); ++i)
    if (FSlots[i]) entries.push_back(FSlots[i]);
  return entries;
}

// clang-format off
ZU_PUBLISHED_BEGIN(TZuSectionItem)
  ZU_PROPERTY(Str, Caption).StoredWhenEmpty();
  // The defaults here repeat the initial values of FChecked, FImageIndex and FTag in the class, so
  // the two places have to change together.
  ZU_PROPERTY(Bool, Checked).Default(false);
  ZU_PROPERTY(Int, ImageIndex).Default(-1);
  ZU_PROPERTY(Int, Tag).Default(0);
  ZU_PROPERTY(Object, SubItems);
ZU_PUBLISHED_END
// clang-format on

}  // namespace zu
