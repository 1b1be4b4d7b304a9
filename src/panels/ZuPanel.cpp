// Panels: their parts, styles, children and framework hooks.

#include "src/panels/ZuPanel.h"

#include <algorithm>

#include "platform/rtl/Exception.h"
#include "platform/user/Timers.h"
#include "platform/user/WindowStyles.h"
#include "platform/vcl/stdctrls/ControlPublishing.h"
#include "src/panels/ZuGroup.h"
#include "src/panels/ZuPanelMessages.h"

namespace zu {

TZuBasePanel::TZuBasePanel(vcl::TComponent* AOwner)
    : TZuPanelItemsContainer(AOwner),
      FLinkItems(new TZuPanelLinkItems),
      FDefaultStyle(new TZuGroupBaseStyle(nullptr)),
      FImageChangeLink(new vcl::TChangeLink) {
  FControlStyle.Include(vcl::csAcceptsControls);
  SetDoubleBuffered(true);
  SetTabStop(true);
  FDefaultStyle->RegisterClient(this);
  FDefaultStyleWrapper = new TZuPanelStyleWrapper(FDefaultStyle);
  FImageChangeLink->SetOnChange([this](vcl::TObject* Sender) { OnItemsListChange(Sender); });
  // Each part is stored in its field before SetParent runs: CMControlChange tells the parts from
  // the items by these fields, and a header it did not know would be moved into the body.
  FBody = new TZuPanelBody(this);
  FBody->SetDoubleBuffered(true);
  FBody->SetParent(this);
  FHeader = new TZuPanelHeader(this);
  FHeader->SetDoubleBuffered(true);
  FHeader->SetParent(this);
  FLastHeight = GetHeight();
}

TZuBasePanel::~TZuBasePanel() {
  // Goes first because it unregisters the image change link from the list, and the link is freed
  // next.
  SetItemImages(nullptr);
  vcl::FreeAndNil(FImageChangeLink);
  FDefaultStyle->UnRegisterClient(this);
  vcl::FreeAndNil(FDefaultStyleWrapper);
  vcl::FreeAndNil(FDefaultStyle);
  vcl::FreeAndNil(FLinkItems);
}

void TZuBasePanel::BeforeDestruction() {
  if (HandleAllocated()) win::KillTimer(GetHandle(), kPanelAnimationTimer);
  // Sends its message only if the group was told of a start, so a panel freed between ticks does
  // not leave the group waiting and an idle one sends nothing.
  StopGroupAnimation();
  DropCustomStyle();
  TZuPanelItemsContainer::BeforeDestruction();
}

// A request for plain IInterface goes through the IItem base every time, so the panel has one
// identity whichever interface the caller starts from.
vcl::HResult TZuBasePanel::QueryInterface(const vcl::TGUID& IID, void** Obj) {
  if (AnswerInterface<IItem>(this, IID, Obj) ||
      AnswerInterface<IStyleableControl>(this, IID, Obj) ||
      AnswerInterface<vcl::IInterface>(static_cast<IItem*>(this), IID, Obj))
    return vcl::S_OK;
  *Obj = nullptr;
  return vcl::E_NOINTERFACE;
}

// ---- Parts

void TZuBasePanel::InvalidatePanelParts() {
  FHeader->Invalidate();
  FBody->Invalidate();
}

void TZuBasePanel::GetFocused() {
  if (!IsDesigning() && !IsLoading() && CanFocus()) SetFocus();
}

// ---- Styles

TZuGroupBaseStyle* TZuBasePanel::GetCurrentStyle() const {
  return FCustomStyle && !FCustomStyle->IsDestroying() ? FCustomStyle : FDefaultStyle;
}

// The panel is a client of the style it uses, so it leaves the old one before joining the new one,
// and seAll then restyles the parts. Null falls back to the default style through GetCurrentStyle.
void TZuBasePanel::SetCustomStyle(TZuGroupBaseStyle* Value) {
  if (IsDestroying() || Value == FCustomStyle) return;
  if (FCustomStyle) FCustomStyle->UnRegisterClient(this);
  FCustomStyle = Value;
  if (FCustomStyle) FCustomStyle->RegisterClient(this);
  StyledElementChanged(seAll);
}

// A going style is dropped even while the panel goes too, so that no reference outlives it.
void TZuBasePanel::DropCustomStyle() {
  if (!IsDestroying()) return SetCustomStyle(nullptr);
  if (FCustomStyle) FCustomStyle->UnRegisterClient(this);
  FCustomStyle = nullptr;
}

void TZuBasePanel::SetDefaultStyleWrapper(TZuPanelStyleWrapper* Value) {
  FDefaultStyleWrapper->Assign(Value);
}

bool TZuBasePanel::AnimationEnabled() const {
  return GetCurrentStyle()->GetAnimation()->GetEnabled();
}

vcl::Cardinal TZuBasePanel::AnimationSpeed() const {
  return GetCurrentStyle()->GetAnimation()->GetSpeed();
}

vcl::Cardinal TZuBasePanel::AnimationSteps() const {
  return GetCurrentStyle()->GetAnimation()->GetSteps();
}

bool TZuBasePanel::CanAlignPanelItems() const {
  return !GetCurrentStyle()->GetItems()->GetAutoAlign();
}

void TZuBasePanel::StyledElementChanged(vcl::Integer ElementId) {
  // Looked up afresh whichever style sent the change: the panel is a client of its default style
  // too, and a change there while a custom style is in force merely applies the custom one again.
  TZuGroupBaseStyle* style = GetCurrentStyle();
  switch (ElementId) {
    case seStyleDestroying:
      return DropCustomStyle();
    case seAll:
      FBody->ApplyStyle(style);
      FHeader->ApplyStyle(style);
      FLinkItems->ApplyStyle(style);
      return Realign();
    case seBody:
      FBody->ApplyStyle(style);
      return Realign();
    case seHeader:
      FHeader->ApplyStyle(style);
      return Realign();
    case seItems:
      FLinkItems->ApplyStyle(style);
      if (style->GetItems()->GetAutoAlign()) return OrderItems(false);
      return Realign();
    default:
      // Animation settings are read at every use; group settings are the group's.
      return;
  }
}

// ---- Published properties

void TZuBasePanel::SetAutoHeight(bool Value) {
  if (Value == FAutoHeight) return;
  FAutoHeight = Value;
  if (FAutoHeight) OrderItems(false);
}

void TZuBasePanel::SetItemImages(vcl::TImageList* Value) {
  if (Value == FItemImages) return;
  // A change link belongs to one list at a time.
  if (FItemImages) {
    FItemImages->UnRegisterChanges(FImageChangeLink);
    FItemImages->RemoveFreeNotification(this);
  }
  FItemImages = Value;
  if (FItemImages) {
    FItemImages->RegisterChanges(FImageChangeLink);
    FItemImages->FreeNotification(this);
  }
  // At design time the panel paints the body itself (see Paint), so the panel is what must be
  // repainted.
  if (IsDesigning()) {
    Invalidate();
  } else {
    FBody->Invalidate();
  }
}

void TZuBasePanel::SetPanelIndex(vcl::Integer Value) {
  // Set before the comparison, because 0 is also the initial value: assigning 0 changes no index
  // but still counts as a given place.
  FPanelIndexAssigned = true;
  if (Value == FPanelIndex) return;
  FPanelIndex = Value;
  SendMessageToParentGroup(PM_PANELMOVED, 0, 0);
}

// ---- Framework hooks

void TZuBasePanel::Loaded() {
  TZuPanelItemsContainer::Loaded();
  // The body gets the full stored height even for a collapsed panel, so that the items are laid
  // out before the collapse below.
  FBody->SetBounds(0, FBody->GetTop(), GetWidth(), GetHeight());
  FHeader->SetWidth(GetWidth());
  PlaceBody();
  // Ranks come from the items' Top, so items are registered before they are ranked, and ranked
  // before they are laid out.
  RegisterStreamedItems();
  UpdatePreferedPositions();
  OrderItems(false);
  // SetState only stores the state while loading, so the collapse happens here, without a timer.
  // FAnimating makes Resize place the body and nothing more; FCollapseAtLoad does the same for a
  // Resize that comes only after FAnimating is cleared. With a stored height of 120 and a header
  // of 24, the body goes to 24 - 120 = -96 and GroupChanged gets -96.
  if (!IsDesigning() && FState == psMinimized) {
    FAnimating = true;
    const vcl::Integer stored = GetHeight();
    FCollapseAtLoad = true;
    SetHeight(GetHeaderHeight());
    GroupChanged(GetHeight() - stored);
    FAnimating = false;
    FHeader->SetHeaderState(hsMaximizeNormal);
  }
  FHeader->BringToFront();
  SetControlRegion(FHeader->GetEdgeWidth());
  if (IsDesigning()) FHeader->HeaderChanged();
  SendMessageToParentGroup(PM_PANELMOVED, 0, 0);
  FLastHeight = GetHeight();
}

void TZuBasePanel::CreateParams(vcl::TCreateParams& Params) {
  TZuPanelItemsContainer::CreateParams(Params);
  Params.WindowClass.style &= ~(win::CS_HREDRAW | win::CS_VREDRAW);
}

void TZuBasePanel::Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) {
  TZuPanelItemsContainer::Notification(AComponent, Operation);
  if (Operation == vcl::opRemove && AComponent == FItemImages) SetItemImages(nullptr);
}

void TZuBasePanel::AdjustClientRect(vcl::TRect& Rect) {
  if (IsDesigning() && FBody) {
    Rect = FBody->GetAdjustedClientRect();
    return;
  }
  TZuPanelItemsContainer::AdjustClientRect(Rect);
}

void TZuBasePanel::Paint() {
  if (!IsDesigning()) return TZuPanelItemsContainer::Paint();
  vcl::TCanvas* canvas = GetCanvas();
  canvas->GetPen()->SetStyle(vcl::psDash);
  canvas->GetPen()->SetWidth(1);
  canvas->GetPen()->SetColor(vcl::clBlack);
  canvas->GetBrush()->SetStyle(vcl::bsClear);
  canvas->Rectangle(GetClientRect());
  // PlaceBody keeps the body below the visible area at design time, so it draws onto the panel's
  // canvas instead: a device context in WParam makes a VCL control paint there.
  FBody->Perform(win::WM_PAINT, reinterpret_cast<win::WPARAM>(canvas->GetHandle()), 0);
}

void TZuBasePanel::GetChildren(const TGetChildProc& Proc, vcl::TComponent* Root) {
  TZuPanelItemsContainer::GetChildren(Proc, Root);
  // At run time the items live in the body; a form file holds them as the panel's children.
  FBody->GetChildren(Proc, Root);
}

void TZuBasePanel::CMControlChange(vcl::TMessage& Message) {
  TZuPanelItemsContainer::CMControlChange(Message);
  auto* control = reinterpret_cast<vcl::TControl*>(Message.WParam);
  if (!control || control == FHeader || control == FBody || !FBody) return;
  if (IsDesigning()) {
    FBody->SendToBack();
    control->BringToFront();
  } else if (Message.LParam != 0) {
    // LParam is nonzero for an insertion. Changing the parent removes the control from the panel,
    // which brings this message again with LParam 0, and that one passes through untouched.
    control->SetParent(FBody);
    // Items keep their order, so that a form file is written back in the order it was read.
    if (dynamic_cast<vcl::TWinControl*>(control)) control->SendToBack();
    FHeader->BringToFront();
  }
}

void TZuBasePanel::CMTextChanged(vcl::TMessage& Message) {
  TZuPanelItemsContainer::CMTextChanged(Message);
  FHeader->SetCaption(GetCaption());
}

void TZuBasePanel::CMVisibleChanged(vcl::TMessage& Message) {
  TZuPanelItemsContainer::CMVisibleChanged(Message);
  if (!IsDesigning()) SendMessageToParentGroup(PM_PANELMOVED, 0, 0);
}

void TZuBasePanel::WMMove(vcl::TMessage& Message) {
  TZuPanelItemsContainer::WMMove(Message);
  if (IsDesigning()) SendMessageToParentGroup(PM_PANELMOVED, 0, 0);
  // Only a transparent header image shows what lies behind the panel where it now is.
  if (FHeader->GetHeaderImage()->GetTransparent()) FHeader->Invalidate();
}

void TZuBasePanel::WMSetFocus(vcl::TMessage& Message) {
  TZuPanelItemsContainer::WMSetFocus(Message);
  // The header takes the focus over, and its keys arrive as PM_HEADERKEYDOWN; the panel window
  // keeps the focus only while forwarding is off or the header cannot take it.
  if (FFocusForwarding && FHeader->CanFocus()) FHeader->SetFocus();
}

void TZuBasePanel::PMHeaderClick(vcl::TMessage& Message) {
  Perform(PM_FOCUSITEM, 0, 1);
  // A nonzero WParam asks to expand. SetState drops the request when the panel already has that
  // state or AllowChangeState is off.
  SetState(Message.WParam != 0 ? psMaximized : psMinimized);
}

void TZuBasePanel::PMHeaderEdgeChange(vcl::TMessage& Message) {
  SetControlRegion(vcl::Integer(Message.WParam));
}

void TZuBasePanel::PMForceResize(vcl::TMessage& Message) {
  // While set, Resize leaves the body height alone and reports nothing to the group, and
  // PMHeaderCanChangeSize answers 0 even during an animation.
  FForceResize = true;
  // The width travels in an unsigned WParam and is made signed again before the limit applies, so
  // -5 ends as 0 and not as a huge width.
  SetWidth(std::max<vcl::Integer>(vcl::Integer(win::LPARAM(Message.WParam)), 0));
  FForceResize = false;
}

void TZuBasePanel::PMHeaderCanChangeSize(vcl::TMessage& Message) {
  Message.Result = FAnimating && !FForceResize ? 1 : 0;
}

void TZuBasePanel::PMHeaderSizeChange(vcl::TMessage&) {
  if (IsDesigning()) return;
  if (!FAnimating) FBody->BodyChanged();
  // An expanded panel keeps its height and only lays itself out again around the new header.
  // Resize is called directly, since an unchanged size brings no call of its own.
  if (FState == psMaximized) {
    Resize();
    Realign();
  } else {
    // A collapsed panel is as high as its header, so it follows the header. FAnimating makes
    // Resize skip the item layout and the region, which is why the region is set here.
    FAnimating = true;
    SetHeight(GetHeaderHeight());
    SendMessageToParentGroup(PM_PANELMOVED, 0, 0);
    SetControlRegion(FHeader->GetEdgeWidth());
    FAnimating = false;
  }
  Invalidate();
}

void TZuBasePanel::PMItemClick(vcl::TMessage& Message) {
  Perform(PM_FOCUSITEM, 0, 1);
  if (FOnItemClick) FOnItemClick(this, reinterpret_cast<TZuPanelItem*>(Message.WParam));
}

void TZuBasePanel::Dispatch(vcl::TMessage& Message) {
  switch (Message.Msg) {
    case PM_HEADERCLICK:
      return PMHeaderClick(Message);
    case PM_HEADEREDGECHANGE:
      return PMHeaderEdgeChange(Message);
    case PM_FORCERESIZE:
      return PMForceResize(Message);
    case PM_FOCUSITEM:
      return PMFocusItem(Message);
    case PM_HEADERKEYDOWN:
      return PMHeaderKeyDown(Message);
    case PM_HEADERCANCHANGESIZE:
      return PMHeaderCanChangeSize(Message);
    case PM_HEADERSIZECHANGE:
      return PMHeaderSizeChange(Message);
    case PM_PANELITEMMOVED:
      return PMPanelItemMoved(Message);
    case PM_ITEMCLICK:
      return PMItemClick(Message);
    default:
      return TZuPanelItemsContainer::Dispatch(Message);
  }
}

// ---- TZuPanel and TZuGroupPanel

TZuPanel::TZuPanel(vcl::TComponent* AOwner) : TZuBasePanel(AOwner) { SetBounds(0, 0, 160, 120); }

TZuGroupPanel::TZuGroupPanel(vcl::TComponent* AOwner) : TZuBasePanel(AOwner) {
  SetBounds(0, 0, 160, 120);
  SetAutoHeight(true);
}

void TZuGroupPanel::SetParent(vcl::TWinControl* AParent) {
  // Null passes, so that a panel can be taken out of its group or destroyed.
  if (AParent && !dynamic_cast<TZuGroup*>(AParent))
    throw vcl::Exception("ZuGroupPanel can only be used with TZuGroup component");
  TZuBasePanel::SetParent(AParent);
}

namespace {

template <class T>
void PublishPanel(vcl::TPublisher<T>& p, vcl::TPublishedTable& table, bool WithAlign,
                  bool AutoHeightDefault) {
  using P = vcl::TControlProperty;
  p.Str("Caption", &T::GetCaption, &T::SetCaption);
  if (WithAlign) vcl::PublishControlProperties(p, table, {P::Align});
  vcl::PublishControlProperties(
      p, table,
      {P::Anchors, P::BiDiMode, P::Constraints, P::DockSite, P::DragCursor, P::DragKind,
       P::DragMode, P::Enabled, P::ParentBiDiMode, P::ParentShowHint, P::ShowHint, P::TabOrder});
  p.Bool("TabStop", &T::GetTabStop, &T::SetTabStop).Default(true);
  vcl::PublishControlProperties(
      p, table,
      {P::Visible, P::OnCanResize, P::OnClick, P::OnConstrainedResize, P::OnContextPopup,
       P::OnDblClick, P::OnDragDrop, P::OnDragOver, P::OnEndDock, P::OnEndDrag, P::OnEnter,
       P::OnExit, P::OnMouseDown, P::OnMouseMove, P::OnMouseUp, P::OnResize, P::OnStartDock,
       P::OnStartDrag});
  // A value equal to its default is left out of the form file, so the default must match what the
  // constructor sets: false for TZuPanel, true for TZuGroupPanel. With any other default, a panel
  // saved at that value would load with the constructor's.
  p.Bool("AutoHeight", &T::GetAutoHeight, &T::SetAutoHeight).Default(AutoHeightDefault);
  p.Component("ItemImages", &T::GetItemImages, &T::SetItemImages);
  p.Enum("State", &T::GetState, &T::SetState).Default(psMaximized);
  p.Bool("AllowChangeState", &T::GetAllowChangeState, &T::SetAllowChangeState).Default(true);
  p.Event("OnStateChanging", &T::FOnStateChanging);
  p.Event("OnStateChanged", &T::FOnStateChanged);
  p.Event("OnItemClick", &T::FOnItemClick);
  p.Component("CustomStyle", &T::GetCustomStyle, &T::SetCustomStyle);
  p.Int("PanelIndex", &T::GetPanelIndex, &T::SetPanelIndex);
}

}  // namespace

// clang-format off
ZU_PUBLISHED_BEGIN(TZuPanel)
  PublishPanel(p, table, true, false);
ZU_PUBLISHED_END

ZU_PUBLISHED_BEGIN(TZuGroupPanel)
  PublishPanel(p, table, false, true);
ZU_PUBLISHED_END
// clang-format on

}  // namespace zu
