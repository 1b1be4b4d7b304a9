// TZuCustomListView: the control, its parts, properties, images and the published table.
#include "src/listview/ZuListView.h"

#include <algorithm>

#include "platform/user/WindowMessages.h"
#include "platform/user/WindowStyles.h"
#include "platform/vcl/stdctrls/ControlPublishing.h"

namespace zu {

using vcl::Integer;

// The order of creation matters: the sort manager is given the sections, and the header facade is
// given the header control, so each of those must exist first.
TZuCustomListView::TZuCustomListView(vcl::TComponent* AOwner) : TZuScrollingWinControl(AOwner) {
  FControlStyle.Include(vcl::csCaptureMouse);
  FControlStyle.Include(vcl::csClickEvents);
  FControlStyle.Include(vcl::csOpaque);
  FControlStyle.Include(vcl::csDoubleClicks);
  FControlStyle.Include(vcl::csActionClient);
  // ParentColor goes off before the colour is set, so that the list keeps the window colour
  // instead of following its parent.
  SetParentColor(false);
  SetColor(vcl::clWindow);
  FBuffer = new vcl::TBitmap();
  FBuffer->SetPixelFormat(vcl::pf32bit);
  FMeasure = new vcl::TBitmap();
  FCanvas = new vcl::TControlCanvas();
  FCanvas->SetControl(this);
  FSections = new TZuSections(this);
  FSortManager = new TZuSectionsSortManager(FSections);
  FItemImagesLink = new vcl::TChangeLink();
  // Both image links lead to the same handler, which does not distinguish the two lists.
  FItemImagesLink->SetOnChange([this](vcl::TObject* Sender) { ImagesChanged(Sender); });
  FSectionImagesLink = new vcl::TChangeLink();
  FSectionImagesLink->SetOnChange([this](vcl::TObject* Sender) { ImagesChanged(Sender); });
  FHeaderControl = new TZuListViewHeaderControl(this);
  FHeaderControl->SetParent(this);
  FHeaderControl->SetHeight(18);
  FHeaderControl->FOnSectionResize.Bind(this, &TZuCustomListView::HeaderSectionResize);
  FHeaderControl->FOnSectionClick.Bind(this, &TZuCustomListView::OnHeaderSectionClick);
  FHeaderControl->FOnDrawSection.Bind(this, &TZuCustomListView::HeaderDrawSection);
  FHeaderControl->FOnItemsWritten = [this](vcl::TObject*) { HeaderItemsWritten(); };
  FHeader = new TZuListViewHeaderFacade(FHeaderControl);
  SetTabStop(true);
  // Sizing waits until the parts exist, because this class's Resize works on the buffer and on the
  // totals of header and rows.
  SetBounds(GetLeft(), GetTop(), 260, 170);
  // The control's hints show the cells' texts; ShowHint of the list view is about info tips.
  TControl::SetShowHint(true);
  // SetStyle returns early when the style is unchanged, so a control created in code with the
  // initial style gets its header placed here.
  PlaceHeaderControl();
}

TZuCustomListView::~TZuCustomListView() {
  // The header control is not freed in this body, and its callbacks lead into this object. They
  // are cleared first so that none of them reaches the sections or the sort manager once those are
  // gone.
  FHeaderControl->FOnItemsWritten = {};
  FHeaderControl->FOnSectionResize = {};
  FHeaderControl->FOnSectionClick = {};
  FHeaderControl->FOnDrawSection = {};
  // The items leave the selection as they go, so the selection outlives the sections.
  FSelection.Clear();
  vcl::FreeAndNil(FSections);
  vcl::FreeAndNil(FSortManager);
  vcl::FreeAndNil(FHeader);
  // The links are taken out of the image lists before they are freed, so that a list which
  // outlives this control does not notify a deleted link.
  if (FItemImages) FItemImages->UnRegisterChanges(FItemImagesLink);
  if (FSectionImages) FSectionImages->UnRegisterChanges(FSectionImagesLink);
  vcl::FreeAndNil(FItemImagesLink);
  vcl::FreeAndNil(FSectionImagesLink);
  vcl::FreeAndNil(FCanvas);
  vcl::FreeAndNil(FMeasure);
  vcl::FreeAndNil(FBuffer);
}

bool TZuCustomListView::IsBeingDestroyed() const { return IsDestroying(); }

bool TZuCustomListView::IsLoadingOrReading() const {
  return IsLoading() || GetComponentState().Contains(vcl::csReading);
}

Integer TZuCustomListView::LineHeight(vcl::TFont* Font) const {
  vcl::TCanvas* canvas = FMeasure->GetCanvas();
  // This canvas is shared with GetMeasureCanvas. A canvas obtained there earlier carries this font
  // after the call, so fetch it again before measuring cell text.
  canvas->SetFont(Font);
  return canvas->TextHeight("W");
}

// Sets the control's font on each call, which undoes the font a previous LineHeight left behind.
// Measuring goes through a bitmap's canvas, so it does not depend on the control's window.
vcl::TCanvas* TZuCustomListView::GetMeasureCanvas() const {
  vcl::TCanvas* canvas = FMeasure->GetCanvas();
  canvas->SetFont(GetFont());
  return canvas;
}

Integer TZuCustomListView::FirstColumnWidth() const {
  // -1 means that there is no first column, either because the style has no header or because the
  // header has no sections. It stays distinct from a column of width 0.
  if (!IsHeadered() || FHeaderControl->GetSections()->GetCount() == 0) return -1;
  return FHeaderControl->GetSections()->GetItem(0)->GetWidth();
}

// ---- Properties

void TZuCustomListView::SetStyle(TZuListStyle Value) {
  if (Value == FStyle) return;
  FStyle = Value;
  // The header is placed for the new style before the totals are taken and the scrolled area is
  // resized.
  PlaceHeaderControl();
  SetVirtualSize(GetTotalHeaderWidth(), GetTotalHeight());
  Invalidate();
}

void TZuCustomListView::PlaceHeaderControl() {
  const bool headered = IsHeadered();
  FHeaderControl->SetVisible(headered);
  FHeaderControl->SetEnabled(headered);
  if (headered) {
    FHeaderControl->SetAlign(vcl::alTop);
  } else {
    // Alignment is switched off before the move, since a control aligned to the top would be put
    // back there by the next realignment. At -1000 the hidden header lies above the visible area.
    FHeaderControl->SetAlign(vcl::alNone);
    FHeaderControl->SetTop(-1000);
  }
}

void TZuCustomListView::SetRowSelect(bool Value) {
  if (Value == FRowSelect) return;
  FRowSelect = Value;
  // Only the selected item is redrawn, and nothing is when there is no selection.
  if (TZuSectionItem* selected = GetSelectedItem()) UpdateItem(selected);
}

void TZuCustomListView::SetBorderStyle(vcl::TBorderStyle Value) {
  if (Value == FBorderStyle) return;
  FBorderStyle = Value;
  // The border is a window style chosen in CreateParams, so an existing window must be created
  // again. Without a window, the next creation picks the new value up.
  if (HandleAllocated()) RecreateWnd();
}

void TZuCustomListView::SetAutoScroll(bool Value) {
  if (Value == GetAutoScroll()) return;
  // The base class switches first, so the virtual size below is set under the new AutoScroll
  // state.
  TZuScrollingWinControl::SetAutoScroll(Value);
  if (Value)
    SetVirtualSize(GetTotalHeaderWidth(), GetTotalHeight());
  else
    SetVirtualSize(-1, 0);
}

void TZuCustomListView::SetOnItemsCustomSort(const TZuSectionItemsCustomSortCompare& Value) {
  // The handler is kept twice: here for the property, and in the sort manager, which does the
  // comparing. Setting the field alone would leave the sorting unchanged.
  FOnItemsCustomSort = Value;
  FSortManager->SetOnCustomSort(Value);
}

void TZuCustomListView::CreateParams(vcl::TCreateParams& Params) {
  TZuScrollingWinControl::CreateParams(Params);
  // A style other than bsSingle adds no border. With bsSingle, Ctl3D picks the sunken client edge
  // and its absence the plain one-line border.
  if (FBorderStyle != vcl::bsSingle) return;
  if (GetCtl3D())
    Params.ExStyle |= win::WS_EX_CLIENTEDGE;
  else
    Params.Style |= win::WS_BORDER;
}

// ---- Images

namespace {

// Moves a change link from one image list to another.
void Relink(vcl::TImageList* Old, vcl::TImageList* New, vcl::TChangeLink* Link,
            vcl::TComponent* Client) {
  // Either list may be null: a first assignment runs only the second half, and clearing the
  // property runs only the first.
  if (Old) {
    Old->UnRegisterChanges(Link);
    Old->RemoveFreeNotification(Client);
  }
  if (New) {
    New->RegisterChanges(Link);
    // Asks the list to report its destruction to the client, whose Notification then drops the
    // pointer.
    New->FreeNotification(Client);
  }
}

}  // namespace

void TZuCustomListView::SetItemImages(vcl::TImageList* Value) {
  if (Value == FItemImages) return;
  // Relink needs the old list, so the field is overwritten only afterwards. The minimum item
  // height is reapplied last, when the new images are in place.
  Relink(FItemImages, Value, FItemImagesLink, this);
  FItemImages = Value;
  FSections->ReapplyItemHeightMinimum();
  Invalidate();
}

void TZuCustomListView::SetSectionImages(vcl::TImageList* Value) {
  if (Value == FSectionImages) return;
  Relink(FSectionImages, Value, FSectionImagesLink, this);
  FSectionImages = Value;
  // The current height is passed through the rule again, so that the new images are taken into
  // account without the caller choosing another height.
  FSections->ApplyHeaderHeightRule(FSections->GetHeaderHeight());
  Invalidate();
}

void TZuCustomListView::ImagesChanged(vcl::TObject*) {
  // A late change notice must not reach FSections, which the destructor frees before it
  // unregisters the links.
  if (IsBeingDestroyed()) return;
  // The sender is ignored, so a change in either list reapplies both the item and the header rule.
  FSections->ReapplyItemHeightMinimum();
  FSections->ApplyHeaderHeightRule(FSections->GetHeaderHeight());
  // While the sections are in an update no painting is forced from here.
  if (!FSections->IsUpdating()) Repaint();
}

void TZuCustomListView::Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) {
  TZuScrollingWinControl::Notification(AComponent, Operation);
  if (Operation != vcl::opRemove) return;
  // These are two separate tests because one list may serve both properties, and then both must be
  // cleared. Going through the setters also unregisters the change link.
  if (AComponent == FItemImages) SetItemImages(nullptr);
  if (AComponent == FSectionImages) SetSectionImages(nullptr);
}

// ---- What the data asks

bool TZuCustomListView::CanChangeItem(TZuSectionItem* Item, TZuItemChange Change) {
  // Starts as true, so a change is permitted when no handler is assigned or the handler leaves the
  // flag alone.
  bool allow = true;
  if (FOnChanging) FOnChanging(this, Item, Change, allow);
  return allow;
}

void TZuCustomListView::ItemChanged(TZuSectionItem* Item, TZuItemChange Change) {
  if (FOnChange) FOnChange(this, Item, Change);
}

bool TZuCustomListView::CanCollapseSection(TZuSection* Section, bool Collapsing) {
  // With collapsing switched off the request is refused whichever way it goes, and the handler is
  // not asked. Otherwise the handler objects by setting cancel, the reverse of the allow flag in
  // CanChangeItem.
  if (!FSections->GetCollapsing()) return false;
  bool cancel = false;
  if (FOnSectionCollapsing) FOnSectionCollapsing(this, Section, Collapsing, cancel);
  return !cancel;
}

void TZuCustomListView::OnHeaderSectionClick(vcl::TObject*, TZuListViewHeaderSection* Section) {
  // Sorting is settled before OnHeaderClick fires, so the handler sees the new order. With column
  // 2 as the sort column, a click on 2 reverses the order and a click on 0 makes column 0 the sort
  // column. A null section or one of type ctNone leaves the sorting alone but still raises the
  // event.
  if (Section && Section->GetColumnType() != ctNone) {
    if (Section->GetIndex() == FSortManager->GetColumnIndex())
      FSortManager->SwitchSortOrder();
    else
      FSortManager->SetColumnIndex(Section->GetIndex());
  }
  if (FOnHeaderClick) FOnHeaderClick(this, Section);
}

void TZuCustomListView::HeaderDrawSection(vcl::TObject*, TZuListViewHeaderSection* Section,
                                          const vcl::TRect& Rect, bool Pressed) {
  if (FOnDrawHeaderSection) FOnDrawHeaderSection(this, Section, Rect, Pressed);
}

// The columns were written to the header window: the sort mark goes back on its column, and the
// rows are as wide as the columns.
void TZuCustomListView::HeaderItemsWritten() {
  FSortManager->SetupSortImage();
  if (GetAutoScroll() && !IsBeingDestroyed()) SetVirtualSize(GetTotalHeaderWidth(), -1);
}

void TZuCustomListView::HeaderSectionResize(vcl::TObject*, TZuListViewHeaderSection*) {
  // The scrolled width follows the columns only under AutoScroll, while the repaint is always
  // needed because the cells shift with the column edges.
  if (GetAutoScroll()) SetVirtualSize(GetTotalHeaderWidth(), -1);
  Invalidate();
}

// ---- Life

void TZuCustomListView::Loaded() {
  ResizeBuffer();
  SetVirtualSize(GetTotalHeaderWidth(), -1);
  PlaceHeaderControl();
  GetFocused();
  // The inherited Loaded ends the loading state, so the steps above still run as part of loading
  // and the recount below does not.
  TZuScrollingWinControl::Loaded();
  // Sections read collapsed were taken as they came; the rows are counted again now.
  UpdateVerticalRange();
}

void TZuCustomListView::Resize() {
  TZuScrollingWinControl::Resize();
  // The buffer is fitted to the new size before the repaint is requested.
  ResizeBuffer();
  SetVirtualSize(GetTotalHeaderWidth(), GetTotalHeight());
  Invalidate();
}

void TZuCustomListView::Dispatch(vcl::TMessage& Message) {
  switch (Message.Msg) {
    // Answered here without asking the base class. Only the arrow keys are claimed, so Tab keeps
    // moving the focus.
    case win::WM_GETDLGCODE:
      // Left and Right collapse and expand sections; they do not move the focus.
      Message.Result = win::DLGC_WANTARROWS;
      return;
    case vcl::CM_FONTCHANGED:
      // The base class handles the font change first, so the item heights are then worked out
      // after it has taken effect.
      TZuScrollingWinControl::Dispatch(Message);
      FSections->ReapplyItemHeightMinimum();
      Invalidate();
      return;
    default:
      TZuScrollingWinControl::Dispatch(Message);
  }
}

void TZuCustomListView::CMColorChanged(vcl::TMessage& Message) {
  TZuScrollingWinControl::CMColorChanged(Message);
  // The gradient is built again after the base class has dealt with the new colour.
  FSections->RebuildGradient();
}

void TZuCustomListView::CMBorderChanged(vcl::TMessage& Message) {
  TZuScrollingWinControl::CMBorderChanged(Message);
  Invalidate();
}

void TZuCustomListView::CMCtl3DChanged(vcl::TMessage& Message) {
  TZuScrollingWinControl::CMCtl3DChanged(Message);
  // Ctl3D decides between the two border styles in CreateParams, so an existing window has to be
  // created again to show the change.
  if (HandleAllocated()) RecreateWnd();
}

// ---- Published

ZU_PUBLISHED_BEGIN(TZuListView)
  using P = vcl::TControlProperty;
  vcl::PublishControlProperties(p, table, {P::Align, P::Anchors});
  // A value equal to its default is left out of form files, so each default must match what a new
  // control starts with. If the two differed, a property set to the default would come back with
  // the constructor's value.
  p.Bool("AutoScroll", &ThisClass::GetAutoScroll, &ThisClass::SetAutoScroll).Default(true);
  p.Enum("BorderStyle", &ThisClass::GetBorderStyle, &ThisClass::SetBorderStyle)
      .Default(vcl::bsSingle);
  // Published separately from the other control properties because its default is clWindow, the
  // colour set by the constructor.
  p.Color("Color", &ThisClass::GetColor, &ThisClass::SetColor).Default(vcl::clWindow);
  vcl::PublishControlProperties(p, table, {P::Constraints, P::Ctl3D, P::DragCursor, P::DragKind,
                                           P::DragMode, P::Enabled, P::Font});
  ZU_PROPERTY(Object, Header);
  ZU_PROPERTY(Component, ItemImages);
  ZU_PROPERTY(Bool, MultiSelect).Default(false);
  vcl::PublishControlProperties(p, table, {P::ParentCtl3D, P::ParentFont});
  ZU_PROPERTY(Bool, RowSelect).Default(false);
  ZU_PROPERTY(Component, SectionImages);
  ZU_PROPERTY(Object, Sections);
  // This is the list view's own ShowHint, about info tips. It defaults to false although the
  // constructor turns the inherited TControl hint on.
  ZU_PROPERTY(Bool, ShowHint).Default(false);
  ZU_PROPERTY(Enum, Style).Default(lsNormal);
  vcl::PublishControlProperties(p, table, {P::TabOrder});
  // The default of true matches the SetTabStop call in the constructor.
  p.Bool("TabStop", &ThisClass::GetTabStop, &ThisClass::SetTabStop).Default(true);
  vcl::PublishControlProperties(p, table, {P::Visible});
  ZU_EVENT(OnChange);
  ZU_EVENT(OnChanging);
  vcl::PublishControlProperties(p, table, {P::OnClick, P::OnDblClick});
  ZU_EVENT(OnDrawHeaderSection);
  ZU_EVENT(OnDrawItem);
  ZU_EVENT(OnDrawSection);
  vcl::PublishControlProperties(p, table, {P::OnEnter, P::OnExit});
  ZU_EVENT(OnHeaderClick);
  ZU_EVENT(OnInfoTip);
  // Goes through the setter, so that a handler read from a form file reaches the sort manager as
  // well.
  p.Event("OnItemsCustomSort", &ThisClass::GetOnItemsCustomSort,
          &ThisClass::SetOnItemsCustomSort);
  vcl::PublishControlProperties(p, table,
                                {P::OnKeyDown, P::OnKeyPress, P::OnKeyUp, P::OnMouseDown,
                                 P::OnMouseMove, P::OnMouseUp, P::OnMouseWheel,
                                 P::OnMouseWheelDown, P::OnMouseWheelUp, P::OnResize});
  ZU_EVENT(OnSectionCollapsing);
  ZU_EVENT(OnSelectItem);
ZU_PUBLISHED_END

}  // namespace zu
