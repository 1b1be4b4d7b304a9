#pragma once
// The data of the sectioned list view: sections (TZuSection, kept in TZuSections, which also
// holds the display options), their items (TZuSectionItem, kept in TZuSectionItems) and the
// list of selected items (TZuSectionItemList).
//
// The owner chain is item -> items -> section -> sections -> list view. An item's caption,
// check state and image are offered to the list view first (CanChangeItem, OnChanging) and
// reported after (ItemChanged, OnChange); each change repaints the item's row at once unless an
// update bracket of its items or of the sections is open, and the outermost EndUpdate repaints
// once. An item's sub-item list exists only once it is used, so an item without sub-items
// stays small.
//
// The sections keep the vertical layout (where each section starts) and recompute it after a
// change of counts, sizes or collapsing, so that finding a row by its y or a y by its row does
// not walk the rows above it.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/classes/Collection.h"
#include "platform/classes/StringList.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/graphics/Canvas.h"
#include "platform/vcl/graphics/ImgList.h"
#include "src/foundation/ZuCommonTypes.h"
#include "src/listview/ZuListViewSort.h"

namespace zu {

class TZuCustomListView;
class TZuSection;
class TZuSections;
class TZuSectionItems;

// Vertical placement of a section's caption. The names are this type's own: TAlignment's
// taCenter (vcl::taCenter) is another value of another type.
enum TZuSectionTextAlign { taTop, taBottom, taCenter };
ZU_ENUM(TZuSectionTextAlign, taTop, taBottom, taCenter)

// The check state a check box is drawn in.
enum class TZuCheckState { Unchecked, Checked, Mixed };

class TZuSectionItem : public vcl::TCollectionItem {
  ZU_CLASS(TZuSectionItem, vcl::TCollectionItem)
  ZU_PUBLISHED_TABLE

  // Captioned with the class name and its index, through the setter (with its events).
  explicit TZuSectionItem(vcl::TCollection* Collection);
  ~TZuSectionItem() override;
  // Leaves the list view's selection, then its collection.
  void BeforeDestruction() override;

  // From another item: Caption, Checked and ImageIndex through their setters, Tag and the
  // sub-items copied; Selected is not copied.
  void Assign(vcl::TPersistent* Source) override;
  vcl::String GetDisplayName() const override;

  const vcl::String& GetCaption() const { return FCaption; }
  void SetCaption(const vcl::String& Value);
  bool GetChecked() const { return FChecked; }
  void SetChecked(bool Value);
  vcl::TImageIndex GetImageIndex() const { return FImageIndex; }
  void SetImageIndex(vcl::TImageIndex Value);
  vcl::Integer GetTag() const { return FTag; }
  void SetTag(vcl::Integer Value) { FTag = Value; }
  // Made on first use. A change is offered to the list view after it happened: a refusal only
  // keeps it from being repainted and reported.
  vcl::TStrings* GetSubItems();
  void SetSubItems(vcl::TStrings* Value);
  // Reading the sub-items without making the list.
  vcl::Integer GetSubItemCount() const { return FSubItems ? FSubItems->GetCount() : 0; }
  vcl::String GetSubItem(vcl::Integer Index) const { return FSubItems->GetString(Index); }
  bool GetSelected() const { return FSelected; }
  // Adds the item to the end of the selection or takes it out, and repaints it.
  void SetSelected(bool Value);

  TZuSectionItems* GetItems() const;
  TZuSection* GetOwnerSection() const;
  TZuCustomListView* GetOwnerControl() const;

  // The part of Row that takes clicks: the row itself with RowSelect, else from the check box
  // to the caption's right (the caption measured and centred as it is drawn).
  vcl::TRect GetItemRect(const vcl::TRect& Row) const;
  // From the row's left to the caption's left.
  vcl::Integer GetItemTextOffset() const;
  // Paints the item in Row on the list view's canvas.
  virtual void Draw(TZuCustomListView* ListView, const vcl::TRect& Row);
  // A 14 x 14 check box centred in R, themed when themes are on.
  static void DrawCheck(vcl::TCanvas* Canvas, const vcl::TRect& R, bool Flat, bool Enabled,
                        TZuCheckState State);

  // Repaints the row and recomputes the list's size.
  void UpdateListView();

 private:
  friend class TZuSectionItemList;
  friend class TZuSectionItems;
  friend class TZuCustomListView;

  bool HasImage() const;
  void SubItemsChanged(vcl::TObject* Sender);
  // Asks the list view, stores, repaints and reports.
  template <class T>
  void Change(T& Field, const T& Value, TZuItemChange What);

  vcl::String FCaption;
  vcl::TStringList* FSubItems = nullptr;
  vcl::TImageIndex FImageIndex = -1;
  vcl::Integer FTag = 0;
  // The item's place in the selection list's storage (-1 when not selected).
  vcl::Integer FSelectionSlot = -1;
  bool FChecked = false;
  bool FSelected = false;
};

// General sort: negative, zero or positive for the items at Index1 and Index2.
using TZuSectionItemsCompare = std::function<vcl::Integer(
    TZuSectionItems* Items, vcl::Integer Index1, vcl::Integer Index2, vcl::Integer Param)>;

class TZuSectionItems : public vcl::TCollection {
  ZU_CLASS(TZuSectionItems, vcl::TCollection)

  explicit TZuSectionItems(TZuSection* Section);

  TZuSectionItem* Add() { return static_cast<TZuSectionItem*>(vcl::TCollection::Add()); }
  TZuSectionItem* GetItem(vcl::Integer Index) const {
    return static_cast<TZuSectionItem*>(vcl::TCollection::GetItem(Index));
  }
  vcl::TPersistent* GetOwner() const override;
  TZuSection* GetOwnerSection() const { return FSection; }

  void BeginUpdate() override;
  void EndUpdate() override;
  bool IsUpdating() const { return FUpdateCount > 0; }
  // Repaints the item's row at once unless an update bracket is open.
  void UpdateItem(TZuSectionItem* Item);
  // Takes the item out of the list view's selection.
  void ItemDeleted(TZuSectionItem* Item);

  // The general sort (quicksort with a middle pivot tracked by index; every pair met is
  // exchanged), inside one update bracket. Nothing below 2 items.
  void Sort(const TZuSectionItemsCompare& Compare, vcl::Integer Param);
  // Swaps two items in place (for the sort managers).
  void ExchangeItems(vcl::Integer Index1, vcl::Integer Index2) { Exchange(Index1, Index2); }
  // Puts the item at Order[i] at index i (for the sort managers).
  void ApplyItemOrder(const std::vector<vcl::Integer>& Order) { ApplyOrder(Order); }

 protected:
  void Update(vcl::TCollectionItem* Item) override;
  void Notify(vcl::TCollectionItem* Item, vcl::TCollectionNotification Action) override;

 private:
  TZuSection* FSection = nullptr;
  vcl::Integer FUpdateCount = 0;
};

class TZuSection : public vcl::TCollectionItem {
  ZU_CLASS(TZuSection, vcl::TCollectionItem)
  ZU_PUBLISHED_TABLE

  // Captioned with the class name and its index; not collapsed; no image.
  explicit TZuSection(vcl::TCollection* Collection);
  ~TZuSection() override;

  // From another section: Caption and ImageIndex through their setters and the items copied;
  // Collapsed is not copied.
  void Assign(vcl::TPersistent* Source) override;
  vcl::String GetDisplayName() const override;

  const vcl::String& GetCaption() const { return FCaption; }
  void SetCaption(const vcl::String& Value);
  TZuSectionItems* GetItems() const { return FItems; }
  void SetItems(TZuSectionItems* Value) { FItems->Assign(Value); }
  vcl::TImageIndex GetImageIndex() const { return FImageIndex; }
  void SetImageIndex(vcl::TImageIndex Value);
  bool GetCollapsed() const { return FCollapsed; }
  // Only while the sections' Collapsing option is on and OnSectionCollapsing does not cancel;
  // a value read from a form file is taken as it is.
  void SetCollapsed(bool Value);

  TZuSections* GetSections() const;
  TZuCustomListView* GetOwnerControl() const;
  TZuSectionItemsSortManager* GetSortManager() const { return FSortManager; }
  // Whether the rows of the items are shown (not collapsed, or collapsing switched off).
  bool ShowsItems() const;

  // The 9 x 9 collapse cross in the header rectangle H (empty without Collapsing).
  vcl::TRect GetCrossImageRect(const vcl::TRect& H) const;
  // The same in the section's own header rectangle, in client coordinates.
  vcl::TRect GetCrossImageRect() const;
  // Paints the section's header in H on the list view's canvas.
  virtual void Draw(TZuCustomListView* ListView, const vcl::TRect& H);

 private:
  bool HasImage() const;

  vcl::String FCaption;
  TZuSectionItems* FItems = nullptr;
  vcl::TImageIndex FImageIndex = -1;
  bool FCollapsed = false;
  TZuSectionItemsSortManager* FSortManager = nullptr;
};

// Where a section lies in the virtual area (y from the top of the rows).
struct TZuSectionSpan {
  vcl::Integer Top = 0;       // the header row
  vcl::Integer ItemsTop = 0;  // the first item row (below the 4-pixel gap)
  vcl::Integer Bottom = 0;    // below the last shown row
};

class TZuSections : public vcl::TCollection {
  ZU_CLASS(TZuSections, vcl::TCollection)
  ZU_PUBLISHED_TABLE

  explicit TZuSections(TZuCustomListView* ListView);
  ~TZuSections() override;

  TZuSection* Add() { return static_cast<TZuSection*>(vcl::TCollection::Add()); }
  TZuSection* GetItem(vcl::Integer Index) const {
    return static_cast<TZuSection*>(vcl::TCollection::GetItem(Index));
  }
  vcl::TPersistent* GetOwner() const override;
  TZuCustomListView* GetListView() const { return FListView; }

  void BeginUpdate() override;
  void EndUpdate() override;
  bool IsUpdating() const { return FUpdateCount > 0; }
  // Repaints the item's row at once unless updating.
  void UpdateItem(TZuSectionItem* Item);
  // The list view recomputes its scroll range (with AutoScroll, unless updating).
  void CollectionChanged();
  // The list view repaints (unless updating).
  void Paint();
  // Empties every section, in one bracket.
  void ClearItems();
  // The general sort of every section's items, in one bracket.
  void Sort(const TZuSectionItemsCompare& Compare, vcl::Integer Param);

  // ---- Display options
  vcl::TFont* GetFont() const { return FFont; }
  void SetFont(vcl::TFont* Value) { FFont->Assign(Value); }
  vcl::TColor GetGradient() const { return FGradient; }
  void SetGradient(vcl::TColor Value);
  vcl::Integer GetHeaderTextOffset() const { return FHeaderTextOffset; }
  void SetHeaderTextOffset(vcl::Integer Value);
  vcl::Integer GetItemsOffset() const { return FItemsOffset; }
  void SetItemsOffset(vcl::Integer Value);
  vcl::Integer GetHeaderHeight() const { return FHeaderHeight; }
  void SetHeaderHeight(vcl::Integer Value);
  bool GetCheckBoxes() const { return FCheckBoxes; }
  void SetCheckBoxes(bool Value);
  bool GetFlatCheckBoxes() const { return FFlatCheckBoxes; }
  void SetFlatCheckBoxes(bool Value);
  TPercent GetGradientWidth() const { return FGradientWidth; }
  void SetGradientWidth(TPercent Value);
  vcl::Integer GetGradientHeight() const { return FGradientHeight; }
  void SetGradientHeight(vcl::Integer Value);
  TZuSectionTextAlign GetTextAlign() const { return FTextAlign; }
  void SetTextAlign(TZuSectionTextAlign Value);
  vcl::Integer GetItemHeight() const { return FItemHeight; }
  // Raised to the item images' height, to 14 with check boxes and to the height of "W" in the
  // list view's font; -1 asks for that minimum alone.
  void SetItemHeight(vcl::Integer Value);
  vcl::Integer ItemHeightMinimum() const;
  bool GetCollapsing() const { return FCollapsing; }
  void SetCollapsing(bool Value);

  // ---- Owned drawing resources
  vcl::TBitmap* GetGradientBitmap() const { return FGradientBitmap; }
  // Frame 0 the minus sign, frame 1 the plus sign; empty when the bitmap is not available.
  vcl::TCustomImageList* GetCrossImages() const { return FCrossImages; }
  void RebuildGradient();
  // Raises the heights to what the images and fonts need (after a change of either).
  void ApplyHeaderHeightRule(vcl::Integer Value);
  // The ItemHeight minimum again (after a change of the list view's font or item images),
  // keeping a larger height.
  void ReapplyItemHeightMinimum();

  // ---- Layout (virtual y from the top of the rows)
  const TZuSectionSpan& Span(vcl::Integer SectionIndex) const;
  // Header heights, gaps and shown rows of all sections.
  vcl::Integer GetTotalHeight() const;
  // The section whose span holds y (the last one below the end, -1 with no sections or above).
  vcl::Integer SectionIndexAt(vcl::Integer Y) const;
  void LayoutChanged() { FLayoutValid = false; }

 protected:
  void Update(vcl::TCollectionItem* Item) override;
  void Notify(vcl::TCollectionItem* Item, vcl::TCollectionNotification Action) override;

 private:
  void FontChanged(vcl::TObject* Sender);
  void StoreItemHeight(vcl::Integer Value);
  void Relayout() const;
  template <class T>
  void Repaint(T& Field, T Value);

  TZuCustomListView* FListView = nullptr;
  vcl::Integer FUpdateCount = 0;
  vcl::TFont* FFont = nullptr;
  vcl::TColor FGradient = 0xEBB171;
  vcl::Integer FHeaderTextOffset = 5;
  vcl::Integer FItemsOffset = 5;
  vcl::Integer FHeaderHeight = 20;
  bool FCheckBoxes = false;
  bool FFlatCheckBoxes = false;
  TPercent FGradientWidth = 60;
  vcl::Integer FGradientHeight = 1;
  TZuSectionTextAlign FTextAlign = taBottom;
  vcl::Integer FItemHeight = 20;
  bool FCollapsing = false;
  vcl::TBitmap* FGradientBitmap = nullptr;
  vcl::TCustomImageList* FCrossImages = nullptr;
  mutable std::vector<TZuSectionSpan> FSpans;
  mutable bool FLayoutValid = false;
};

// The selected items in the order they were selected; it does not own them. Adding and
// taking out are O(1) (an item knows its place); reading by position after items were taken
// out of the middle closes the gaps once.
class TZuSectionItemList {
 public:
  vcl::Integer GetCount() const { return FCount; }
  TZuSectionItem* GetItem(vcl::Integer Index) const;
  TZuSectionItem* First() const { return GetCount() > 0 ? GetItem(0) : nullptr; }
  bool Contains(const TZuSectionItem* Item) const { return Item->FSelectionSlot >= 0; }
  // To the end, unless present.
  void Add(TZuSectionItem* Item);
  void Remove(TZuSectionItem* Item);
  // Forgets every entry (their Selected flags are the caller's).
  void Clear();
  // The entries as they are now, for loops whose handlers may change the list.
  std::vector<TZuSectionItem*> Snapshot() const;
  // Counts every taking out (and Clear): a loop over a snapshot learns that entries went.
  std::uint64_t GetRemovals() const { return FRemovals; }

 private:
  void Compact() const;

  mutable std::vector<TZuSectionItem*> FSlots;  // nullptr where an entry was taken out
  mutable std::size_t FHead = 0;                // slots before it are empty
  mutable vcl::Integer FHoles = 0;              // empty slots after FHead
  vcl::Integer FCount = 0;
  std::uint64_t FRemovals = 0;
};

}  // namespace zu
