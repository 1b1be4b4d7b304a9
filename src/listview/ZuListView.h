#pragma once
// TZuCustomListView / TZuListView: a vertical list of sections, each a header row followed by
// the rows of its items, with check boxes, images, sub-item columns under an optional header
// control (Style lsHeadered), collapsible sections, single and multiple selection (clicks,
// Ctrl-clicks, a rubber band), keyboard navigation across sections, hints over truncated
// cells and sorting by header clicks.
//
// Geometry: the client rectangle is (0, T, Width, Height), T being the header control's height
// while it shows. Rows are laid out in a virtual area (y from T); client = virtual - scroll
// position. Each section's header row is HeaderHeight high with a 4-pixel gap below it; each
// shown item takes ItemHeight. Positions are found by arithmetic on the sections' spans, so a
// paint, a hit test or ShowItem costs the same at the end of a million rows as at the top.
//
// Painting goes to an off-screen buffer (Width x Height) and is copied to the window; a paint
// draws only the rows within its clip. A single changed item or section is drawn straight on
// the window.
//
// The implementation is split by concern: ZuListView.cpp (the control, properties, images),
// ZuListViewLayout.cpp (geometry), ZuListViewPaint.cpp (painting), ZuListViewSelection.cpp
// (selection and the mouse), ZuListViewKeyboard.cpp, ZuListViewScroll.cpp (ranges, scrolling,
// ShowItem), ZuListViewHints.cpp, ZuListViewItems.cpp and ZuListViewSections.cpp (the data),
// ZuListViewSort.cpp.

#include "platform/vcl/controls/ControlCanvas.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "src/foundation/ZuScrollWindow.h"
#include "src/listview/ZuListViewHeader.h"
#include "src/listview/ZuListViewItems.h"
#include "src/listview/ZuListViewSort.h"

namespace zu {

enum TZuListStyle { lsNormal, lsHeadered };
ZU_ENUM(TZuListStyle, lsNormal, lsHeadered)

// Sender; Item; Change; AllowChange (starts True).
using TZuListViewChangingEvent = vcl::TEvent<TZuSectionItem*, TZuItemChange, bool&>;
// Sender; Item; Change.
using TZuListViewChangeEvent = vcl::TEvent<TZuSectionItem*, TZuItemChange>;
// Sender; Section; Rect; Pressed.
using TZuListViewHeaderCustomDrawSectionEvent =
    vcl::TEvent<vcl::THeaderSection*, const vcl::TRect&, bool>;
// Sender; Canvas; Section; DrawRect; DefaultDraw (starts True: the list view then paints the
// row itself, in the rectangle the handler may have changed).
using TZuOnDrawSectionEvent = vcl::TEvent<vcl::TCanvas*, TZuSection*, vcl::TRect&, bool&>;
// Sender; Canvas; Item; DrawRect; DefaultDraw.
using TZuOnDrawListItemEvent = vcl::TEvent<vcl::TCanvas*, TZuSectionItem*, vcl::TRect&, bool&>;
// Sender; Item; Selected.
using TZuSelectItemEvent = vcl::TEvent<TZuSectionItem*, bool>;
// Sender; Item; InfoTip (starts as the item's caption).
using TZuListViewInfoTipEvent = vcl::TEvent<TZuSectionItem*, vcl::String&>;
// Sender; Section; Collapsing (the new value); Cancel (starts False).
using TZuOnSectionCollapsingEvent = vcl::TEvent<TZuSection*, bool, bool&>;
// Sender; Section.
using TZuListViewHeaderClickEvent = vcl::TEvent<vcl::THeaderSection*>;

class TZuCustomListView : public TZuScrollingWinControl {
  ZU_CLASS(TZuCustomListView, TZuScrollingWinControl)

  explicit TZuCustomListView(vcl::TComponent* AOwner);
  ~TZuCustomListView() override;

  // ---- Selection (ZuListViewSelection.cpp)
  TZuSectionItem* GetSelectedItem() const { return FSelection.First(); }
  vcl::Integer GetSelectedItemsCount() const { return FSelection.GetCount(); }
  TZuSectionItem* GetSelectedItems(vcl::Integer Index) const { return FSelection.GetItem(Index); }
  // Selects Item (with Ctrl and AllowMulti added to the selection), brings it into view and
  // reports every selected item; False for none.
  bool SelectItem(TZuSectionItem* Item, bool AllowMulti);
  // Reports every selected item as unselected, then unselects them.
  void UnselectAllItems();
  void AddSelectedItem(TZuSectionItem* Item) { FSelection.Add(Item); }
  void RemoveSelectedItem(TZuSectionItem* Item) { FSelection.Remove(Item); }
  // Inverts Item's check box when the sections show check boxes.
  bool ChangeItemChecked(TZuSectionItem* Item);
  // The selected item's check state inverted, and given to every other selected item.
  void ChangeSelectedItemsChecked();
  vcl::TShiftState GetCurrentKeyboardState() const;
  // Takes the keyboard focus when the control can take it (not while designed or loaded).
  void GetFocused();

  // ---- Geometry (ZuListViewLayout.cpp), client coordinates
  TZuSectionItem* GetItemAtXY(vcl::Integer X, vcl::Integer Y, bool WholeRow) const;
  TZuSection* GetSectionAtXY(vcl::Integer X, vcl::Integer Y) const;
  // The item's row, reaching the virtual right edge; (0, 0, 0, 0) without a row.
  vcl::TRect GetItemRect(const TZuSectionItem* Item) const;
  vcl::TRect GetSectionRect(const TZuSection* Section) const;
  vcl::TRect GetClientRect() const override;
  // The virtual area: x = -horizontal position, y = 0, the larger of the horizontal range and
  // Width wide, the client height high.
  void AdjustClientRect(vcl::TRect& Rect) override;

  // ---- Scrolling (ZuListViewScroll.cpp)
  // Scrolls until the item's row is fully in view, 10 pixels inside the nearer edge.
  void ShowItem(TZuSectionItem* Item);
  // Ranges from the virtual size: H >= 0 sets the vertical one, W >= 0 the horizontal one.
  void SetVirtualSize(vcl::Integer W, vcl::Integer H);
  vcl::Integer GetTotalHeight() const;
  // The widths of the header sections that do not size themselves.
  vcl::Integer GetTotalHeaderWidth() const;
  // Recomputes the vertical range from the rows (with AutoScroll).
  void UpdateVerticalRange();

  // ---- Painting (ZuListViewPaint.cpp)
  // Draws one row, or one section header, straight on the window.
  void UpdateItem(TZuSectionItem* Item);
  void UpdateSection(TZuSection* Section);
  // Suppressed while the sections are updating.
  void Invalidate() override;
  vcl::TCanvas* GetCanvas() const { return FCanvas; }
  // The height of "W" in the font.
  vcl::Integer LineHeight(vcl::TFont* Font) const;
  // A canvas for measuring with the list view's font outside painting.
  vcl::TCanvas* GetMeasureCanvas() const;
  vcl::TBitmap* GetBuffer() const { return FBuffer; }

  // ---- Data and parts
  TZuSections* GetSections() const { return FSections; }
  void SetSections(TZuSections* Value) { FSections->Assign(Value); }
  TZuListViewHeaderControl* GetHeaderControl() const { return FHeaderControl; }
  TZuListViewHeaderFacade* GetHeader() const { return FHeader; }
  void SetHeader(TZuListViewHeaderFacade* Value) { FHeader->Assign(Value); }
  TZuSectionsSortManager* GetSortManager() const { return FSortManager; }
  vcl::TImageList* GetItemImages() const { return FItemImages; }
  void SetItemImages(vcl::TImageList* Value);
  vcl::TImageList* GetSectionImages() const { return FSectionImages; }
  void SetSectionImages(vcl::TImageList* Value);
  TZuListStyle GetStyle() const { return FStyle; }
  void SetStyle(TZuListStyle Value);
  bool GetRowSelect() const { return FRowSelect; }
  void SetRowSelect(bool Value);
  bool GetMultiSelect() const { return FMultiSelect; }
  void SetMultiSelect(bool Value) { FMultiSelect = Value; }
  // The list view's own switch for info tips (OnInfoTip); the control's hints are always on.
  // It hides the control's ShowHint, which the hint machinery keeps reading.
  bool GetShowHint() const { return FShowInfoTips; }
  void SetShowHint(bool Value) { FShowInfoTips = Value; }
  vcl::TBorderStyle GetBorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(vcl::TBorderStyle Value);
  bool IsHeadered() const { return FStyle == lsHeadered; }
  // False: the vertical range no longer follows the rows.
  void SetAutoScroll(bool Value);
  // The ranges follow the rows and columns: form files do not keep them.
  bool StoresScrollRanges() const override { return false; }
  bool IsLoadingOrReading() const;
  // The rubber band while it is dragged, normalised (client coordinates).
  bool GetDragging() const { return FDragging; }
  vcl::TRect GetRubberBand() const;

  // ---- What the data asks of the view
  // OnChanging; False refuses the change.
  virtual bool CanChangeItem(TZuSectionItem* Item, TZuItemChange Change);
  // OnChange.
  virtual void ItemChanged(TZuSectionItem* Item, TZuItemChange Change);
  // OnSectionCollapsing, with the Collapsing option; True lets the section change.
  bool CanCollapseSection(TZuSection* Section, bool Collapsing);
  // Header clicks: a sortable section becomes the sort column or reverses the order; then
  // OnHeaderClick.
  void OnHeaderSectionClick(vcl::TObject* HeaderControl, TZuListViewHeaderSection* Section);
  bool IsBeingDestroyed() const;

  // With lsHeadered and header sections: the first section's width, where the captions end
  // (-1 otherwise).
  vcl::Integer FirstColumnWidth() const;

  TZuListViewChangingEvent FOnChanging;
  TZuListViewChangeEvent FOnChange;
  TZuListViewHeaderCustomDrawSectionEvent FOnDrawHeaderSection;
  TZuOnDrawSectionEvent FOnDrawSection;
  TZuOnDrawListItemEvent FOnDrawItem;
  TZuSelectItemEvent FOnSelectItem;
  TZuListViewInfoTipEvent FOnInfoTip;
  TZuOnSectionCollapsingEvent FOnSectionCollapsing;
  TZuListViewHeaderClickEvent FOnHeaderClick;

  const TZuSectionItemsCustomSortCompare& GetOnItemsCustomSort() const { return FOnItemsCustomSort; }
  // Hands the compare to the sort managers; sorts nothing.
  void SetOnItemsCustomSort(const TZuSectionItemsCustomSortCompare& Value);

 protected:
  // Walks the rows within the canvas's clip and draws each (the custom-draw events first).
  virtual void Paint();
  void Loaded() override;
  void Resize() override;
  void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) override;
  void CreateParams(vcl::TCreateParams& Params) override;
  void Dispatch(vcl::TMessage& Message) override;

  void WMPaint(vcl::TMessage& Message) override;
  void WMLButtonDown(vcl::TMessage& Message) override;
  void WMLButtonDblClk(vcl::TMessage& Message) override;
  void WMRButtonDown(vcl::TMessage& Message) override;
  void WMMouseMove(vcl::TMessage& Message) override;
  void WMLButtonUp(vcl::TMessage& Message) override;
  void WMMouseWheel(vcl::TMessage& Message) override;
  void WMHScroll(vcl::TMessage& Message) override;
  void WMVScroll(vcl::TMessage& Message) override;
  void CNKeyDown(vcl::TMessage& Message) override;
  void CMHintShow(vcl::TMessage& Message) override;
  void CMColorChanged(vcl::TMessage& Message) override;
  void CMBorderChanged(vcl::TMessage& Message) override;
  void CMCtl3DChanged(vcl::TMessage& Message) override;

 private:
  friend class TZuSectionItem;
  friend class TZuSection;
  friend class TZuSections;

  // Mouse (ZuListViewSelection.cpp).
  void ClickAt(vcl::Integer X, vcl::Integer Y, bool Right);
  void SelectItemsRange(const vcl::TRect& Band);
  void ReportSelection(bool Selected);
  // Keyboard (ZuListViewKeyboard.cpp); each answers whether the platform handles the key too.
  bool KeyDownOnSelection(vcl::Word Key);
  void PageDown(TZuSectionItem* From);
  void PageUp(TZuSectionItem* From);
  TZuSectionItem* NeighbourItem(TZuSectionItem* Item, bool Forward) const;
  // Scrolling (ZuListViewScroll.cpp).
  vcl::Integer WheelStep(bool Down) const;
  void SetHeaderRedraw(bool On);
  // Painting (ZuListViewPaint.cpp).
  void ResizeBuffer();
  void DrawRowsIn(const vcl::TRect& Clip);
  void HeaderDrawSection(vcl::TObject* Sender, TZuListViewHeaderSection* Section,
                         const vcl::TRect& Rect, bool Pressed);
  void HeaderSectionResize(vcl::TObject* Sender, TZuListViewHeaderSection* Section);
  void HeaderItemsWritten();
  void FontChanged(vcl::TObject* Sender);
  void ImagesChanged(vcl::TObject* Sender);
  void PlaceHeaderControl();
  // The first visible y: the header control's height while it shows, else 0.
  vcl::Integer RowsTop() const;
  // A section's header, or an item's row, in client coordinates from its virtual span.
  vcl::TRect ClientRow(vcl::Integer VirtualTop, vcl::Integer Height) const;

  vcl::TBitmap* FBuffer = nullptr;
  vcl::TBitmap* FMeasure = nullptr;
  vcl::TControlCanvas* FCanvas = nullptr;
  TZuSections* FSections = nullptr;
  TZuSectionsSortManager* FSortManager = nullptr;
  vcl::TChangeLink* FItemImagesLink = nullptr;
  vcl::TChangeLink* FSectionImagesLink = nullptr;
  TZuListViewHeaderControl* FHeaderControl = nullptr;
  TZuListViewHeaderFacade* FHeader = nullptr;
  TZuSectionItemList FSelection;
  vcl::TImageList* FItemImages = nullptr;
  vcl::TImageList* FSectionImages = nullptr;
  TZuSectionItemsCustomSortCompare FOnItemsCustomSort;
  TZuListStyle FStyle = lsNormal;
  vcl::TBorderStyle FBorderStyle = vcl::bsSingle;
  bool FRowSelect = false;
  bool FMultiSelect = false;
  bool FShowInfoTips = false;
  bool FDragging = false;
  vcl::TPoint FDragStart{};
  vcl::TPoint FDragEnd{};
};

class TZuListView : public TZuCustomListView {
  ZU_CLASS(TZuListView, TZuCustomListView)
  ZU_PUBLISHED_TABLE

  explicit TZuListView(vcl::TComponent* AOwner) : TZuCustomListView(AOwner) {}
};

}  // namespace zu
