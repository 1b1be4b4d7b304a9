// The group of panels: styles, background, children and painting. Arranging the panels is in
// ZuGroupArrange.cpp.

#include "src/panels/ZuGroup.h"

#include <algorithm>

#include "platform/gdi/Blit.h"
#include "platform/user/Painting.h"
#include "platform/user/WinUser.h"
#include "platform/vcl/stdctrls/ControlPublishing.h"
#include "src/foundation/ZuColorUtils.h"
#include "src/panels/ZuGradients.h"
#include "src/panels/ZuPanelMessages.h"

namespace zu {
namespace {

// A style's group picture as its element answers it (a picture, or a graphic such as the XP
// look's themed bitmap), when the style provides the element at all.
vcl::TGraphic* GroupPicture(TZuGroupBaseStyle* Style) {
  if (!Style->StyledElementEnabled(seGroupImage)) return nullptr;
  vcl::TPersistent* element = Style->GetObjectStyleElement(seGroupImage);
  // The element may be null or some other object, and both casts then yield null. A picture holder
  // is unwrapped to the graphic inside it, and an empty graphic counts as no picture, so
  // InitBodyImage can decide by a null test alone.
  vcl::TGraphic* graphic = dynamic_cast<vcl::TGraphic*>(element);
  if (auto* picture = dynamic_cast<vcl::TPicture*>(element)) graphic = picture->GetGraphic();
  return graphic && !graphic->GetEmpty() ? graphic : nullptr;
}

// The DC of a WM_PAINT: the one given, or the window's own between BeginPaint and EndPaint.
class TGroupPaintDC {
 public:
  // FWindow doubles as the flag for a paint cycle begun here: with a DC given it stays null, and
  // the destructor then leaves EndPaint to whoever supplied the DC.
  TGroupPaintDC(win::HWND Window, win::HDC Given) : FWindow(Given ? nullptr : Window), FDC(Given) {
    if (FWindow) FDC = win::BeginPaint(FWindow, &FPaint);
  }
  ~TGroupPaintDC() {
    if (FWindow) win::EndPaint(FWindow, &FPaint);
  }
  TGroupPaintDC(const TGroupPaintDC&) = delete;
  TGroupPaintDC& operator=(const TGroupPaintDC&) = delete;
  win::HDC DC() const { return FDC; }

 private:
  win::HWND FWindow;
  win::HDC FDC;
  win::PAINTSTRUCT FPaint{};
};

}  // namespace

// ---- TZuGroupedPanels

void TZuGroupedPanels::IterateAllPanels(const TZuBasePanelIteration& Callback) const {
  if (!Callback) return;
  // The loop indexes the live child list, so a callback must not remove children of the group: the
  // next child would shift into index i and be passed over.
  for (vcl::Integer i = 0; i < FGroup->GetControlCount(); ++i) {
    if (auto* panel = dynamic_cast<TZuBasePanel*>(FGroup->GetControl(i))) Callback(panel);
  }
}

void TZuGroupedPanels::ApplySettings(TZuBasePanel* Panel) const {
  Panel->SetCustomStyle(FCustomStyle);
  ApplyDefaultStyle(Panel);
}

void TZuGroupedPanels::ApplyDefaultStyle(TZuBasePanel* Panel) const {
  Panel->GetDefaultStyleWrapper()->AssignStyle(FDefaultStyle);
}

void TZuGroupedPanels::SetCustomStyle(TZuGroupBaseStyle* Style) {
  FCustomStyle = Style;
  IterateAllPanels([Style](TZuBasePanel* Panel) { Panel->SetCustomStyle(Style); });
}

// There is no test for an unchanged pointer, and one would break updates: DefaultStyleChanged
// passes the same style again after an edit, so that its new contents are copied to each panel.
void TZuGroupedPanels::SetDefaultStyle(TZuGroupBaseStyle* Style) {
  FDefaultStyle = Style;
  IterateAllPanels([this](TZuBasePanel* Panel) { ApplyDefaultStyle(Panel); });
}

// ---- TZuGroup

TZuGroup::TZuGroup(vcl::TComponent* AOwner)
    : TZuScrollingWinControl(AOwner),
      FBackground(new vcl::TBitmap),
      FGradient(new vcl::TBitmap),
      FPanels(new TItemContainer),
      FGroupedPanels(new TZuGroupedPanels(this)),
      FDefaultStyle(new TZuGroupBaseStyle(nullptr)) {
  FControlStyle.Include(vcl::csAcceptsControls);
  FControlStyle.Include(vcl::csCaptureMouse);
  FControlStyle.Include(vcl::csClickEvents);
  FControlStyle.Include(vcl::csDoubleClicks);
  FBackground->SetPixelFormat(vcl::pf32bit);
  FDefaultStyle->RegisterClient(this);
  // The wrapper takes the style's OnChange and forwards it, so an edit of the default style
  // reaches DefaultStyleChanged, which copies the look to the panels.
  FDefaultStyleWrapper = new TZuGroupBaseStyleWrapper(FDefaultStyle);
  FDefaultStyleWrapper->SetOnChange([this](vcl::TObject* Sender) { DefaultStyleChanged(Sender); });
  FGroupedPanels->SetDefaultStyle(FDefaultStyle);
  // The background stays put while the panels scroll over it.
  SetScrollWindowContents(false);
  GetVertScrollBar()->SetMargin(vcl::Word(FAlignOffset));
  SetAlign(vcl::alLeft);
  SetWidth(170);
}

TZuGroup::~TZuGroup() {
  // The group leaves the client list before the style is freed, and the wrapper goes before the
  // style because its destructor still clears the style's OnChange.
  FDefaultStyle->UnRegisterClient(this);
  vcl::FreeAndNil(FDefaultStyleWrapper);
  vcl::FreeAndNil(FDefaultStyle);
  vcl::FreeAndNil(FGradient);
  vcl::FreeAndNil(FBackground);
  vcl::FreeAndNil(FGroupedPanels);
  vcl::FreeAndNil(FPanels);
}

void TZuGroup::BeforeDestruction() {
  DropCustomStyle();
  TZuScrollingWinControl::BeforeDestruction();
}

// A going style is dropped even while the group goes too, so that no reference outlives it.
void TZuGroup::DropCustomStyle() {
  // While the group lives, the setter also updates the background and the panels. SetCustomStyle
  // does nothing during destruction, so the client entry and the pointer are then cleared by hand.
  if (!IsDestroying()) return SetCustomStyle(nullptr);
  if (FCustomStyle) FCustomStyle->UnRegisterClient(this);
  FCustomStyle = nullptr;
}

vcl::HResult TZuGroup::QueryInterface(const vcl::TGUID& IID, void** Obj) {
  if (AnswerInterface<IStyleableControl>(this, IID, Obj) ||
      AnswerInterface<vcl::IInterface>(static_cast<IStyleableControl*>(this), IID, Obj))
    return vcl::S_OK;
  *Obj = nullptr;
  return vcl::E_NOINTERFACE;
}

// ---- Properties

void TZuGroup::SetAlignOffset(vcl::Integer Value) {
  if (Value < 0 || Value == FAlignOffset) return;
  // The cut keeps about half the width free between the two margins: at width 170, a value of 60
  // becomes 42, which leaves 86.
  FAlignOffset = std::min(Value, GetWidth() / 4);
  GetVertScrollBar()->SetMargin(vcl::Word(FAlignOffset));
  OrderSizePanels(kArrangeSize | kArrangeStack);
  Realign();
}

void TZuGroup::SetAutoAlignPanels(bool Value) {
  FAutoAlignPanels = Value;
  OrderSizePanels(kArrangeSize | kArrangeStack);
}

void TZuGroup::SetItemImages(vcl::TImageList* Value) {
  if (Value == FItemImages) return;
  // The free notification makes the image list tell the group when it is freed, and Notification
  // then clears the pointer. The old list is unhooked before the pointer to it is lost.
  if (FItemImages) FItemImages->RemoveFreeNotification(this);
  FItemImages = Value;
  if (FItemImages) FItemImages->FreeNotification(this);
  ApplyPanelsImageLists();
}

void TZuGroup::ApplyPanelsImageLists() {
  FGroupedPanels->IterateAllPanels(
      [this](TZuBasePanel* Panel) { Panel->SetItemImages(FItemImages); });
}

void TZuGroup::SetDefaultStyleWrapper(TZuGroupBaseStyleWrapper* Value) {
  FDefaultStyleWrapper->Assign(Value);
}

// ---- Styles

TZuGroupBaseStyle* TZuGroup::GetCurrentStyle() const {
  // A custom style that is being destroyed is passed over, so a rebuild at that moment uses the
  // default style, which the group owns until its destructor.
  return FCustomStyle && !FCustomStyle->IsDestroying() ? FCustomStyle : FDefaultStyle;
}

void TZuGroup::SetCustomStyle(TZuGroupBaseStyle* Value) {
  if (IsDestroying() || Value == FCustomStyle) return;
  if (FCustomStyle) FCustomStyle->UnRegisterClient(this);
  FCustomStyle = Value;
  if (FCustomStyle) FCustomStyle->RegisterClient(this);
  InitAndUpdate();
  // The panels take the style before they are arranged, because a header height can differ between
  // styles and stacking reads the panels' heights.
  FGroupedPanels->SetCustomStyle(FCustomStyle);
  OrderSizePanels(kArrangeSize | kArrangeStack);
}

void TZuGroup::StyledElementChanged(vcl::Integer ElementId) {
  if (ElementId == seStyleDestroying) return DropCustomStyle();
  // The range test relies on the order of the ids from seGroup to seGroupImage. Changes reported
  // for the body, header, items or animation cause no rebuild of the background.
  if (ElementId == seAll || (ElementId >= seGroup && ElementId <= seGroupImage)) InitAndUpdate();
}

void TZuGroup::DefaultStyleChanged(vcl::TObject*) {
  FGroupedPanels->SetDefaultStyle(FDefaultStyle);
}

void TZuGroup::EnvironmentChanged() {
  if (FCustomStyle) FCustomStyle->UpdateStyleData(seAll);
  InitAndUpdate();
}

void TZuGroup::WMSysColorChange(vcl::TMessage& Message) {
  TZuScrollingWinControl::WMSysColorChange(Message);
  EnvironmentChanged();
}

void TZuGroup::CMCtl3DChanged(vcl::TMessage& Message) {
  TZuScrollingWinControl::CMCtl3DChanged(Message);
  EnvironmentChanged();
}

// ---- Background

vcl::TBitmap* TZuGroup::CreateGradientBitmap() {
  TZuGroupGradient* gradient = GetCurrentStyle()->GetGroup()->GetGradient();
  const vcl::TColor top = gradient->GetTopColor();
  const vcl::TColor bottom = gradient->GetBottomColor();
  const vcl::Integer height = GetHeight();
  // FGradient keeps ownership of the result, so the caller must not free it, and the pointer is
  // valid only until the next call.
  vcl::FreeAndNil(FGradient);
  FGradient = CreateGradient(GetWidth(), height, true, [&](vcl::Integer i) {
    return GetGradientColor(top, bottom, i, height);
  });
  return FGradient;
}

void TZuGroup::InitBodyImage() {
  const vcl::Integer w = std::max(GetWidth(), 0);
  const vcl::Integer h = std::max(GetHeight(), 0);
  FBackground->SetSize(w, h);
  if (w == 0 || h == 0) return;
  vcl::TCanvas* canvas = FBackground->GetCanvas();
  const vcl::TRect whole{0, 0, w, h};
  // There are three cases. A picture in the current style is stretched over the whole area. With
  // no picture in either style, the current style's gradient is copied. With one only in the
  // default style, that picture goes over the group's colour, and the custom style's gradient is
  // not used; without a custom style this last case cannot arise, as both pointers come from the
  // same style.
  vcl::TGraphic* picture = GroupPicture(GetCurrentStyle());
  vcl::TGraphic* fallback = GroupPicture(FDefaultStyle);
  if (picture) {
    canvas->StretchDraw(whole, picture);
  } else if (!fallback) {
    vcl::TBitmap* gradient = CreateGradientBitmap();
    win::BitBlt(canvas->GetHandle(), 0, 0, w, h, gradient->GetCanvas()->GetHandle(), 0, 0,
                win::SRCCOPY);
  } else {
    canvas->GetBrush()->SetStyle(vcl::bsSolid);
    canvas->GetBrush()->SetColor(GetColor());
    canvas->FillRect(whole);
    canvas->StretchDraw(whole, fallback);
  }
}

void TZuGroup::InitAndUpdate() {
  InitBodyImage();
  Invalidate();
}

win::HDC TZuGroup::GetBkDC() const { return FBackground->GetCanvas()->GetHandle(); }

void TZuGroup::Draw(const vcl::TRect& R) {
  if (!HandleAllocated()) return;
  const win::HDC dc = win::GetWindowDC(GetHandle());
  win::BitBlt(dc, R.left, R.top, R.right - R.left, R.bottom - R.top, GetBkDC(), R.left,
              R.top + GetVertScrollBar()->GetPosition(), win::SRCCOPY);
  win::ReleaseDC(GetHandle(), dc);
}

void TZuGroup::DrawTo(win::HDC DC, const vcl::TRect& R) {
  win::BitBlt(DC, R.left, R.top, R.right - R.left, R.bottom - R.top, GetBkDC(), R.left, R.top,
              win::SRCCOPY);
}

// ---- Painting

void TZuGroup::WMEraseBkgnd(vcl::TMessage& Message) {
  const auto dc = reinterpret_cast<win::HDC>(Message.WParam);
  win::BitBlt(dc, 0, 0, GetWidth(), GetHeight(), GetBkDC(), 0, 0, win::SRCCOPY);
  // A nonzero result tells Windows that the background is already erased.
  Message.Result = 1;
}

void TZuGroup::WMPaint(vcl::TMessage& Message) {
  TGroupPaintDC paint(GetHandle(), reinterpret_cast<win::HDC>(Message.WParam));
  // The background goes first, since PaintControls draws the children without a window of their
  // own on top of it.
  win::BitBlt(paint.DC(), 0, 0, GetWidth(), GetHeight(), GetBkDC(), 0, 0, win::SRCCOPY);
  PaintControls(paint.DC(), nullptr);
}

// ---- Framework hooks

void TZuGroup::Loaded() {
  // The inherited call comes first because it ends the loading state, in which OrderSizePanels
  // does nothing. The streamed panels then join the container, which CMControlListChange froze
  // during loading, and it is sorted only after UnFreeze.
  TZuScrollingWinControl::Loaded();
  InitBodyImage();
  RegisterStreamedPanels();
  FPanels->UnFreeze();
  FPanels->ReOrder();
  OrderSizePanels(kArrangeSize | kArrangeStack);
}

void TZuGroup::Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) {
  TZuScrollingWinControl::Notification(AComponent, Operation);
  if (Operation == vcl::opRemove && AComponent == FItemImages) FItemImages = nullptr;
}

void TZuGroup::AdjustClientRect(vcl::TRect& Rect) {
  TZuScrollingWinControl::AdjustClientRect(Rect);
  Rect.left += FAlignOffset;
  Rect.top += FAlignOffset;
  // The far edges never pass the near ones: with a margin of 10, a span from 0 to 15 becomes 10 to
  // 10, empty rather than inverted.
  Rect.right = std::max(Rect.right - FAlignOffset, Rect.left);
  Rect.bottom = std::max(Rect.bottom - FAlignOffset, Rect.top);
}

void TZuGroup::Resize() {
  TZuScrollingWinControl::Resize();
  InitAndUpdate();
  OrderSizePanels(kArrangeSize);
}

void TZuGroup::WMHScroll(vcl::TMessage& Message) {
  // While the flag is set, PMPanelMoved does not reorder the container for panels that move by
  // scrolling. The flag is cleared on an exception too, or later moves would no longer reorder.
  FScrolling = true;
  try {
    TZuScrollingWinControl::WMHScroll(Message);
  } catch (...) {
    FScrolling = false;
    throw;
  }
  FScrolling = false;
}

void TZuGroup::WMVScroll(vcl::TMessage& Message) {
  FScrolling = true;
  try {
    TZuScrollingWinControl::WMVScroll(Message);
  } catch (...) {
    FScrolling = false;
    throw;
  }
  FScrolling = false;
}

void TZuGroup::WndProc(vcl::TMessage& Message) {
  // The scroll bars answer hit tests at design time too.
  if (Message.Msg == win::WM_NCHITTEST && HandleAllocated()) {
    Message.Result = win::DefWindowProcA(GetHandle(), Message.Msg, Message.WParam, Message.LParam);
    return;
  }
  TZuScrollingWinControl::WndProc(Message);
}

void TZuGroup::Dispatch(vcl::TMessage& Message) {
  switch (Message.Msg) {
    case PM_PANELMOVED:
      return PMPanelMoved(Message);
    // The three animation messages carry the panel in WParam and answer 1 only if they took
    // effect: start for a panel not yet animating, stop and step for one that is.
    case PM_PANELSTARTANIMATE:
      return PMPanelStartAnimate(Message);
    case PM_PANELSTOPANIMATE:
      return PMPanelStopAnimate(Message);
    case PM_PANELANIMATIONSTEP:
      return PMPanelAnimationStep(Message);
    default:
      return TZuScrollingWinControl::Dispatch(Message);
  }
}

// clang-format off
ZU_PUBLISHED_BEGIN(TZuGroup)
  using P = vcl::TControlProperty;
  vcl::PublishControlProperties(
      p, table,
      {P::DragCursor, P::DragKind, P::DragMode, P::Enabled, P::Font, P::ParentFont,
       P::ParentShowHint, P::ShowHint, P::Visible, P::OnClick, P::OnContextPopup, P::OnDblClick,
       P::OnDragDrop, P::OnDragOver, P::OnEndDock, P::OnEndDrag, P::OnMouseDown, P::OnMouseMove,
       P::OnMouseUp, P::OnStartDock, P::OnStartDrag});
  // The defaults here and for Align must match what the field initialisers and the constructor set
  // (10, true and alLeft), because a property at its default is not written to the form file.
  ZU_PROPERTY(Int, AlignOffset).Default(10);
  ZU_PROPERTY(Bool, AutoAlignPanels).Default(true);
  ZU_PROPERTY(Component, ItemImages);
  ZU_PROPERTY(Component, CustomStyle);
  ZU_PROPERTY(Bool, AutoScroll).Default(true);
  p.Enum("Align", &ThisClass::GetAlign, &ThisClass::SetAlign).Default(vcl::alLeft);
ZU_PUBLISHED_END
// clang-format on

}  // namespace zu
