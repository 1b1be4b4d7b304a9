/*
 * Draws a link label with an optional image and a dotted focus frame, and reports clicks, moves
 * and visibility changes to the panel around it. The images belong to that panel, so the text
 * indent is worked out again whenever text is measured or drawn. Reports go out through
 * SendMessageToParent; the focus look comes back in as PM_FOCUS. Containers set the align lock and
 * the move-notify flag around their own placing, and SetBounds obeys both. The action link at the
 * end carries an action's image index into the item.
 */
#include "src/panels/ZuPanelItem.h"

#include <algorithm>

#include "platform/vcl/controls/Actions.h"
#include "platform/vcl/stdctrls/ControlPublishing.h"
#include "src/panels/ZuPanel.h"
#include "src/panels/ZuPanelMessages.h"
#include "src/panels/ZuPanelParts.h"

namespace zu {

TZuPanelItemBase::TZuPanelItemBase(vcl::TComponent* AOwner) : TZuCustomLabel(AOwner) {
  FControlStyle.Include(vcl::csActionClient);
  SetAutoSize(true);
  SetTransparent(true);
  SetLabelType(ltLink);
  SetStaticUnderline(false);
}

// Both accepted ids yield the ISortableControl pointer. No reference is counted, since _AddRef and
// _Release just return -1, so holding the interface does not keep the item alive.
vcl::HResult TZuPanelItemBase::QueryInterface(const vcl::TGUID& IID, void** Obj) {
  if (IID != ISortableControl::IID && IID != vcl::IInterface::IID) {
    *Obj = nullptr;
    return vcl::E_NOINTERFACE;
  }
  *Obj = static_cast<ISortableControl*>(this);
  return vcl::S_OK;
}

// Takes any index, even one outside the list, because ShowsImage checks the range at each use. The
// offset is renewed since gaining or losing an image shifts the text.
void TZuPanelItemBase::SetImageIndex(vcl::TImageIndex Value) {
  FImageIndex = Value;
  SetDrawOffset(GetDrawOffset());
  Invalidate();
}

TZuBasePanel* TZuPanelItemBase::GetOwnerPanel() const {
  vcl::TWinControl* parent = GetParent();
  if (auto* panel = dynamic_cast<TZuBasePanel*>(parent)) return panel;
  if (auto* body = dynamic_cast<TZuPanelBody*>(parent))
    return dynamic_cast<TZuBasePanel*>(body->GetParent());
  return nullptr;
}

vcl::TCustomImageList* TZuPanelItemBase::GetImageList() const {
  TZuBasePanel* panel = GetOwnerPanel();
  return panel ? panel->GetItemImages() : nullptr;
}

// The default index -1 means no image; with 3 images in the list, 0 to 2 show one and 3 does not.
bool TZuPanelItemBase::ShowsImage() const {
  vcl::TCustomImageList* images = GetImageList();
  return images && FImageIndex >= 0 && FImageIndex < images->GetCount();
}

// A 16 pixel wide image gives 26: DoDrawText puts the image 5 pixels in, which leaves 5 between it
// and the text.
vcl::Integer TZuPanelItemBase::GetDrawOffset() const {
  return ShowsImage() ? GetImageList()->GetWidth() + 10 : 0;
}

win::LRESULT TZuPanelItemBase::SendMessageToParent(win::UINT Msg, win::LPARAM LParam) {
  if (Msg == PM_PANELITEMMOVED && IsLoading()) return -1;
  // At design time the item is a child of the panel, at run time of its body; a message with
  // an item pointer must never reach an unrelated control.
  vcl::TWinControl* target = GetParent();
  if (target && !IsDesigning()) target = target->GetParent();
  auto* panel = dynamic_cast<TZuBasePanel*>(target);
  if (!panel) return -1;
  return panel->Perform(Msg, reinterpret_cast<win::WPARAM>(this), LParam);
}

void TZuPanelItemBase::SetBounds(vcl::Integer ALeft, vcl::Integer ATop, vcl::Integer AWidth,
                                 vcl::Integer AHeight) {
  // Changes made under the lock are dropped, not kept for later.
  if (FAlignLock) return;
  if (ALeft == GetLeft() && ATop == GetTop() && AWidth == GetWidth() && AHeight == GetHeight())
    return;
  TZuCustomLabel::SetBounds(ALeft, ATop, AWidth, AHeight);
  // Sent once the new bounds are stored, because the panel reads the item's height while it
  // handles the message.
  if (FMoveNotify) SendMessageToParent(PM_PANELITEMMOVED, 0);
}

void TZuPanelItemBase::RequestAlign() {
  if (!FAlignLock) TZuCustomLabel::RequestAlign();
}

// Return and Space on the focused item also end up here, so the panel gets PM_ITEMCLICK for keys
// and mouse alike.
void TZuPanelItemBase::Click() {
  TZuCustomLabel::Click();
  SendMessageToParent(PM_ITEMCLICK, 0);
}

void TZuPanelItemBase::Loaded() {
  TZuCustomLabel::Loaded();
  // Must follow the base call, which ends the loading state; before that SendMessageToParent would
  // drop this report.
  SendMessageToParent(PM_PANELITEMMOVED, 0);
}

void TZuPanelItemBase::CMVisibleChanged(vcl::TMessage& Message) {
  TZuCustomLabel::CMVisibleChanged(Message);
  // At design time hidden items keep their place in the layout, so nothing needs to be arranged
  // again.
  if (!IsDesigning()) SendMessageToParent(PM_PANELITEMMOVED, 0);
}

void TZuPanelItemBase::Dispatch(vcl::TMessage& Message) {
  if (Message.Msg == PM_FOCUS) return PMFocus(Message);
  TZuCustomLabel::Dispatch(Message);
}

void TZuPanelItemBase::PMFocus(vcl::TMessage& Message) {
  const bool focused = Message.WParam > 0;
  Message.Result = 0;
  // Clearing the focus sends this message to each item in the body; those without it return here
  // and are not repainted.
  if (focused == FFocused) return;
  FFocused = focused;
  Invalidate();
}

void TZuPanelItemBase::DoDrawText(vcl::TRect& Rect, win::UINT Flags) {
  // The offset set with the index can be stale: an index assigned before the item had a panel gave
  // 0.
  SetDrawOffset(GetDrawOffset());
  const vcl::Integer left = Rect.left;
  TZuCustomLabel::DoDrawText(Rect, Flags);
  if (!ShowsImage()) return;
  vcl::TCustomImageList* images = GetImageList();
  // A measuring call draws nothing but makes room for the image: a bottom of 13 with a 16 pixel
  // high image becomes 16, while 20 stays 20.
  if ((Flags & win::DT_CALCRECT) != 0) {
    Rect.bottom = std::max(Rect.bottom, images->GetHeight());
  } else {
    // Centred on the item's full height, not on the text: an item 20 high with an image 16 high
    // draws it at 2.
    images->Draw(GetCanvas(), left + 5, (GetHeight() - images->GetHeight()) / 2, FImageIndex,
                 GetEnabled());
  }
}

void TZuPanelItemBase::Paint() {
  TZuCustomLabel::Paint();
  if (!FFocused) return;
  vcl::TRect bounds = GetTextBounds();
  if (ShowsImage()) bounds.bottom = std::max(bounds.bottom, GetImageList()->GetHeight());
  vcl::TCanvas* canvas = GetCanvas();
  canvas->GetPen()->SetStyle(vcl::psDot);
  // GDI draws dotted pens only at a width of 1.
  canvas->GetPen()->SetWidth(1);
  canvas->GetPen()->SetColor(GetLinkSelectedColor());
  // Without a clear brush, Rectangle would fill the frame and cover the text just painted.
  canvas->GetBrush()->SetStyle(vcl::bsClear);
  canvas->Rectangle(bounds);
}

void TZuPanelItemBase::ActionChange(vcl::TObject* Sender, bool CheckDefaults) {
  TZuCustomLabel::ActionChange(Sender, CheckDefaults);
  auto* action = dynamic_cast<vcl::TCustomAction*>(Sender);
  // With CheckDefaults set the item keeps its own index; otherwise it takes the action's, even
  // when that is -1.
  if (action && !CheckDefaults) SetImageIndex(action->GetImageIndex());
}

vcl::TControlActionLinkClass TZuPanelItemBase::GetActionLinkClass() const {
  return &vcl::CreateActionLink<TZuPanelItemActionLink>;
}

// ---- TZuPanelItemActionLink

void TZuPanelItemActionLink::AssignClient(vcl::TObject* AClient) {
  vcl::TControlActionLink::AssignClient(AClient);
  FItem = dynamic_cast<TZuPanelItem*>(AClient);
}

// The link holds while item and action have equal indexes. With both at 2 the item follows the
// action; once the item is set to 5, later changes of the action leave it alone.
bool TZuPanelItemActionLink::IsImageIndexLinked() const {
  auto* action = dynamic_cast<vcl::TCustomAction*>(GetAction());
  return vcl::TControlActionLink::IsImageIndexLinked() && FItem && action &&
         action->GetImageIndex() == FItem->GetImageIndex();
}

void TZuPanelItemActionLink::SetImageIndex(vcl::Integer Value) {
  // Needs the action's old index to be still in place, as the check compares the item with it.
  if (IsImageIndexLinked()) FItem->SetImageIndex(Value);
}

// clang-format off
ZU_PUBLISHED_BEGIN(TZuPanelItem)
  using P = vcl::TControlProperty;
  // The defaults of StaticUnderline, Transparent and AutoSize repeat what the item's constructor
  // sets; change them together.
  ZU_PROPERTY(Bool, StaticUnderline).Default(false);
  ZU_EVENT(OnLinkClick);
  ZU_PROPERTY(Bool, WordWrap).Default(false);
  ZU_PROPERTY(Bool, Shadow).Default(false);
  ZU_PROPERTY(Int, ShadowDistance).Default(2);
  ZU_PROPERTY(Int, ShadowAngle).Default(135);
  ZU_PROPERTY(Color, ShadowColor).Default(vcl::clSilver);
  ZU_PROPERTY(Enum, Quality).Default(smNoSmoothing);
  ZU_PROPERTY(Bool, Default).Default(false);
  ZU_PROPERTY(Bool, AllowLinkFormatting).Default(false);
  ZU_PROPERTY(Enum, Layout).Default(vcl::tlTop);
  vcl::PublishControlProperties(p, table, {P::Action});
  ZU_PROPERTY(Bool, Transparent).Default(true);
  vcl::PublishControlProperties(p, table, {P::Align});
  ZU_PROPERTY(Bool, AutoSize).Default(true);
  vcl::PublishControlProperties(p, table, {P::Anchors, P::Caption, P::Color, P::Enabled, P::Font});
  ZU_PROPERTY(Bool, ShowAccelChar).Default(true);
  vcl::PublishControlProperties(
      p, table,
      {P::ParentColor, P::ParentFont,    P::ParentShowHint, P::ShowHint,     P::Visible,
       P::OnClick,     P::OnContextPopup, P::OnDblClick,    P::OnDragDrop,   P::OnDragOver,
       P::OnEndDock,   P::OnEndDrag,     P::OnMouseDown,    P::OnMouseMove,  P::OnMouseUp,
       P::OnMouseEnter, P::OnMouseLeave, P::OnStartDock,    P::OnStartDrag});
  ZU_PROPERTY(Int, ImageIndex);
ZU_PUBLISHED_END
// clang-format on

}  // namespace zu
