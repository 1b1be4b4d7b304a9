/*
 * A button over the system's button class that paints itself and can latch down as one of a group.
 * Input handlers change the pushed and hot flags and ask for a repaint, and WM_PAINT ends in
 * MyPaint. Those flags, with the enabled state and the active look, choose a frame of the picture
 * strip, whose frame size also becomes the button's size. Latching raises events whose handlers
 * may delete the button, so the code around it runs under a deletion guard. At run time graphic
 * children live in a hidden holder panel rather than on the button.
 */
#include "src/category/ZuButton.h"

#include "platform/gdi/DcApi.h"
#include "platform/user/Input.h"
#include "platform/user/Messages.h"
#include "platform/user/Painting.h"
#include "platform/user/Rect.h"
#include "platform/user/Sound.h"
#include "platform/user/VirtualKeys.h"
#include "platform/user/Window.h"
#include "platform/user/controls/Button.h"
#include "platform/vcl/controls/DeletionGuard.h"
#include "platform/vcl/stdctrls/ControlPublishing.h"
#include "src/package/ZuResources.h"

namespace zu {

using vcl::Integer;
using vcl::TRect;

namespace {

// Both halves are read as signed numbers: while the button holds the capture, a pointer left of it
// or above it gives negative coordinates.
vcl::TPoint PointOf(win::LPARAM LParam) {
  return vcl::TPoint{win::GET_X_LPARAM(LParam), win::GET_Y_LPARAM(LParam)};
}

}  // namespace

TZuButton::TZuButton(vcl::TComponent* AOwner) : TZuButtonControl(AOwner) {
  FPaintCanvas = new vcl::TCanvas();
  FControlStyle.Include(vcl::csAcceptsControls);
  FControlStyle.Include(vcl::csReplicatable);
  FControlStyle.Include(vcl::csReflector);
  SetDoubleBuffered(true);
  FPicture = new vcl::TPicture();
  // A change made inside the picture only repaints; the size is fitted when SetPicture or
  // SetOwnerDrawFocus runs.
  FPicture->SetOnChange([this](vcl::TObject*) { Invalidate(); });
  // The holder has no owner to free it, so the destructor does.
  FChildHolder = new vcl::TPanel(nullptr);
  FChildHolder->SetVisible(false);
}

TZuButton::~TZuButton() {
  vcl::FreeAndNil(FChildHolder);
  vcl::FreeAndNil(FPaintCanvas);
  vcl::FreeAndNil(FPicture);
}

void TZuButton::CreateParams(vcl::TCreateParams& Params) {
  inherited::CreateParams(Params);
  // With BS_OWNERDRAW the system leaves the drawing to the program, and WS_CLIPCHILDREN keeps that
  // drawing off the child windows.
  Params.Style |= win::DWORD(win::BS_OWNERDRAW) | win::DWORD(win::WS_CLIPCHILDREN);
}

void TZuButton::GetChildren(const TGetChildProc& Proc, vcl::TComponent* Root) {
  inherited::GetChildren(Proc, Root);
  // Children moved to the holder are no longer in the button's own list, so they have to be
  // reported from there.
  FChildHolder->GetChildren(Proc, Root);
}

// ---- Click and push

void TZuButton::PlayClick() const {
  // SND_ASYNC returns at once, so the click does not wait for the sound to finish.
  win::PlaySoundA(win::MAKEINTRESOURCEA(win::WORD(kClickSoundResource)), LibraryModule(),
                  win::SND_RESOURCE | win::SND_ASYNC);
}

void TZuButton::Click() {
  if (FPlaySound) PlayClick();
  inherited::Click();
}

// Ignored unless PushButton is set. Releasing the others raises their OnPush, and such a handler
// may delete this button, so the guard is asked before the button is touched again. OnPush is
// raised for latching and for release alike, and comes last because nothing after it needs the
// button.
void TZuButton::SetPushed(bool Value) {
  if (!FPushButton || Value == FPushed) return;
  FPushed = Value;
  vcl::TDeletionGuard guard(this);
  if (Value) ReleaseOtherButtons();
  if (!guard.Alive()) return;
  Invalidate();
  if (FOnPush) FOnPush(this);
}

// The group is the buttons of one owner with one GroupIndex; a button without an owner is a
// group of its own.
void TZuButton::ReleaseOtherButtons() {
  vcl::TComponent* owner = GetOwner();
  if (!owner) return;
  for (Integer i = 0; i < owner->GetComponentCount(); ++i) {
    auto* other = dynamic_cast<TZuButton*>(owner->GetComponent(i));
    // GroupIndex 0 is a group like the rest here. SetPushed(false) does not come back to this
    // method, so a release goes no further than the button it is meant for.
    if (other && other != this && other->FGroupIndex == FGroupIndex) other->SetPushed(false);
  }
}

// Down means latched or being pressed at this moment; the press is known to the system button
// alone, so it is asked, provided there is a window.
bool TZuButton::IsButtonDown() {
  if (FPushed) return true;
  return HandleAllocated() &&
         (win::SendMessageA(GetHandle(), win::BM_GETSTATE, 0, 0) & win::BST_PUSHED) != 0;
}

void TZuButton::SetPushButton(bool Value) {
  if (Value == FPushButton) return;
  FPushButton = Value;
  // Cleared directly, so leaving push mode raises no OnPush; SetPushed would refuse by now, as the
  // mode is already off.
  FPushed = false;
  Invalidate();
}

// ---- Picture frames

Integer TZuButton::FrameIndex() {
  // Frame 0 is disabled; 1 to 3 are normal, hot and down; 4 to 6 are the same three in the active
  // look. The order of the tests ranks them: disabled beats down, and down beats hot.
  if (!GetEnabled()) return 0;
  if (IsButtonDown()) return FActiveLook ? 6 : 3;
  if (FHot) return FActiveLook ? 5 : 2;
  return FActiveLook ? 4 : 1;
}

void TZuButton::GetBitmapPosSize(Integer& Offset, Integer& Width) {
  const Integer frames = FOwnerDrawFocus ? 7 : 4;
  Integer index = FrameIndex();
  // A four-frame strip has no active frames, so 4 to 6 fall back to 1 to 3. In a strip 200 wide,
  // index 5 becomes 2, giving width 50 and offset 100.
  if (!FOwnerDrawFocus && index > 3) index -= 3;
  const Integer stripWidth = FPicture->GetWidth();
  Width = stripWidth / frames;
  Offset = index * stripWidth / frames;
}

bool TZuButton::HasPicture() const {
  const vcl::TGraphic* graphic = FPicture->GetGraphic();
  return graphic && graphic->GetWidth() > 0 && graphic->GetHeight() > 0;
}

void TZuButton::RecalculateSize() {
  // Without a picture the present size stays; a frame width of 0 would make the button vanish.
  if (!HasPicture()) return;
  Integer offset = 0, width = 0;
  GetBitmapPosSize(offset, width);
  SetBounds(GetLeft(), GetTop(), width, FPicture->GetHeight());
  Invalidate();
}

void TZuButton::SetPicture(vcl::TPicture* Value) {
  FPicture->Assign(Value);
  RecalculateSize();
}

void TZuButton::SetOwnerDrawFocus(bool Value) {
  if (Value == FOwnerDrawFocus) return;
  // The strip is now divided differently: 280 pixels make frames of 70 without the focus frames
  // and 40 with them.
  FOwnerDrawFocus = Value;
  RecalculateSize();
}

// ---- Appearance

template <class T>
void TZuButton::SetAndInvalidate(T& Field, T Value) {
  // Setting the value a property already has costs no repaint.
  if (Field == Value) return;
  Field = Value;
  Invalidate();
}

void TZuButton::SetAlignment(vcl::TAlignment Value) { SetAndInvalidate(FAlignment, Value); }
void TZuButton::SetMargin(Integer Value) { SetAndInvalidate(FMargin, Value); }
void TZuButton::SetVertMargin(Integer Value) { SetAndInvalidate(FVertMargin, Value); }
void TZuButton::SetFocusLeft(Integer Value) { SetAndInvalidate(FFocusLeft, Value); }
void TZuButton::SetFocusTop(Integer Value) { SetAndInvalidate(FFocusTop, Value); }
void TZuButton::SetFocusRight(Integer Value) { SetAndInvalidate(FFocusRight, Value); }
void TZuButton::SetFocusBottom(Integer Value) { SetAndInvalidate(FFocusBottom, Value); }
void TZuButton::SetColorNormal(TColor Value) { SetAndInvalidate(FColorNormal, Value); }
void TZuButton::SetColorHilite(TColor Value) { SetAndInvalidate(FColorHilite, Value); }
void TZuButton::SetColorDown(TColor Value) { SetAndInvalidate(FColorDown, Value); }
void TZuButton::SetColorNormalFocused(TColor Value) {
  SetAndInvalidate(FColorNormalFocused, Value);
}
void TZuButton::SetColorHiliteFocused(TColor Value) {
  SetAndInvalidate(FColorHiliteFocused, Value);
}
void TZuButton::SetColorDownFocused(TColor Value) { SetAndInvalidate(FColorDownFocused, Value); }
void TZuButton::SetColorDisabled(TColor Value) { SetAndInvalidate(FColorDisabled, Value); }

void TZuButton::SetButtonStyle(bool ADefault) {
  if (ADefault == FActiveLook) return;
  // Switches between frames 1 to 3 and 4 to 6 when the picture has both sets.
  FActiveLook = ADefault;
  Refresh();
}

// ---- Children

void TZuButton::MoveControls(Integer DX, Integer DY) {
  // Shifts the children in the holder; windowed ones are not there and stay where they are.
  for (Integer i = 0; i < FChildHolder->GetControlCount(); ++i) {
    vcl::TControl* child = FChildHolder->GetControl(i);
    child->SetBounds(child->GetLeft() + DX, child->GetTop() + DY, child->GetWidth(),
                     child->GetHeight());
  }
}

// Graphic children move to the holder as they arrive; windowed ones stay, since a window
// cannot live in a holder that never has one.
void TZuButton::CMControlChange(vcl::TMessage& Message) {
  DefaultHandler(Message);
  const bool inserted = Message.LParam != 0;
  // At design time children stay on the button itself. The flag keeps a notification raised by the
  // moves below from starting a second pass.
  if (!inserted || IsDesigning() || FMovingChildren) return;
  FMovingChildren = true;
  // Counts down because each move takes a child out of the list being walked.
  for (Integer i = GetControlCount() - 1; i >= 0; --i) {
    vcl::TControl* child = GetControl(i);
    if (!dynamic_cast<vcl::TWinControl*>(child)) child->SetParent(FChildHolder);
  }
  FMovingChildren = false;
}

// ---- Messages

void TZuButton::Dispatch(vcl::TMessage& Message) {
  if (Message.Msg == win::WM_CAPTURECHANGED) return WMCaptureChanged(Message);
  inherited::Dispatch(Message);
}

void TZuButton::DefaultHandler(vcl::TMessage& Message) {
  if (Message.Msg != win::WM_PAINT) return inherited::DefaultHandler(Message);
  // A device context in WParam belongs to the caller and is painted on as it is. Otherwise
  // BeginPaint and EndPaint must enclose the painting: they mark the window as valid, and without
  // them WM_PAINT would keep coming.
  if (Message.WParam != 0) return MyPaint(reinterpret_cast<win::HDC>(Message.WParam));
  win::PAINTSTRUCT paint;
  const win::HDC dc = win::BeginPaint(GetHandle(), &paint);
  MyPaint(dc);
  win::EndPaint(GetHandle(), &paint);
}

void TZuButton::DrawItem(const win::DRAWITEMSTRUCT&) {
  // The system's request to draw is turned into an invalidation, so the picture is made in
  // WM_PAINT and not on the context passed in.
  win::InvalidateRect(GetHandle(), nullptr, win::TRUE);
}

void TZuButton::CNDrawItem(vcl::TMessage& Message) {
  DrawItem(*reinterpret_cast<const win::DRAWITEMSTRUCT*>(Message.LParam));
  Message.Result = 1;
}

void TZuButton::CNMeasureItem(vcl::TMessage& Message) {
  auto* item = reinterpret_cast<win::MEASUREITEMSTRUCT*>(Message.LParam);
  item->itemWidth = win::UINT(GetWidth());
  item->itemHeight = win::UINT(GetHeight());
  Message.Result = 1;
}

void TZuButton::WMEraseBkgnd(vcl::TMessage& Message) {
  win::SetBkMode(reinterpret_cast<win::HDC>(Message.WParam), win::TRANSPARENT);
  // Reports the background as erased although nothing was filled, so no blank area shows before
  // the paint.
  Message.Result = 1;
}

void TZuButton::CMFontChanged(vcl::TMessage& Message) {
  inherited::CMFontChanged(Message);
  Invalidate();
}

void TZuButton::CMEnabledChanged(vcl::TMessage& Message) {
  inherited::CMEnabledChanged(Message);
  Invalidate();
}

// A double click is a second press, so it gives a second click.
void TZuButton::WMLButtonDblClk(vcl::TMessage& Message) {
  Perform(win::WM_LBUTTONDOWN, Message.WParam, Message.LParam);
}

void TZuButton::WMLButtonUp(vcl::TMessage& Message) {
  const TRect client = GetClientRect();
  vcl::TDeletionGuard guard(this);
  // Latches before the inherited handling, so the click that the system button raises on release
  // finds the button already pushed. A release outside the client area does not latch.
  if (win::PtInRect(&client, PointOf(Message.LParam))) SetPushed(true);
  if (guard.Alive()) inherited::WMLButtonUp(Message);
}

void TZuButton::WMKeyDown(vcl::TMessage& Message) {
  vcl::TDeletionGuard guard(this);
  // Space latches as the key goes down, while the system button clicks when it comes up. Repeats
  // from a held key change nothing, since SetPushed ignores an equal value.
  if (Message.WParam == win::VK_SPACE) SetPushed(true);
  if (guard.Alive()) inherited::WMKeyDown(Message);
}

void TZuButton::WMMove(vcl::TMessage& Message) {
  inherited::WMMove(Message);
  // Windows normally carries a moved window's pixels along, so a fresh paint has to be requested.
  if (HandleAllocated()) win::InvalidateRect(GetHandle(), nullptr, win::TRUE);
}

// The platform's handling of these two is raising the events, which the button does itself
// once its look has changed.
void TZuButton::CMMouseEnter(vcl::TMessage&) {
  // The hot flag pairs the events: a second enter without a leave between them raises nothing.
  if (FHot || IsDesigning()) return;
  FHot = true;
  Repaint();
  if (FOnMouseEnter) FOnMouseEnter(this);
}

void TZuButton::CMMouseLeave(vcl::TMessage&) {
  if (!FHot) return;
  FHot = false;
  Repaint();
  if (FOnMouseLeave) FOnMouseLeave(this);
}

// Reads the live cursor, since WM_CAPTURECHANGED carries no position. If it cannot be read the
// answer is false, and the caller treats the pointer as gone.
bool TZuButton::PointerInside() const {
  vcl::TPoint cursor;
  if (!win::GetCursorPos(&cursor)) return false;
  const TRect client = GetClientRect();
  return win::PtInRect(&client, ScreenToClient(cursor)) != 0;
}

// The system button gives the capture back after every click; the pointer may well still be
// over the button then, which is no leave.
void TZuButton::WMCaptureChanged(vcl::TMessage& Message) {
  // Goes to the inherited Dispatch because the button's own would lead straight back here.
  inherited::Dispatch(Message);
  // LParam names the window gaining the capture; when that is this button, nothing was lost.
  const bool toSelf =
      HandleAllocated() && reinterpret_cast<win::HWND>(Message.LParam) == GetHandle();
  if (toSelf || PointerInside()) return;
  vcl::TMessage leave{vcl::CM_MOUSELEAVE, 0, 0, 0};
  // Harmless when the button is not hot, and a real leave arriving later finds the flag cleared,
  // so OnMouseLeave is raised once.
  CMMouseLeave(leave);
}

// clang-format off
ZU_PUBLISHED_BEGIN(TZuButton)
  ZU_PROPERTY(Enum, Alignment);
  ZU_PROPERTY(Int, Margin);
  ZU_PROPERTY(Int, VertMargin);
  // The mode and the group are listed here, but the latched state itself is not.
  ZU_PROPERTY(Bool, PushButton);
  ZU_PROPERTY(Int, GroupIndex);
  ZU_PROPERTY(Bool, PlaySound);
  ZU_PROPERTY(Object, Picture);
  ZU_PROPERTY(Bool, OwnerDrawFocus);
  ZU_PROPERTY(Int, FocusLeft);
  ZU_PROPERTY(Int, FocusTop);
  ZU_PROPERTY(Int, FocusRight);
  ZU_PROPERTY(Int, FocusBottom);
  ZU_PROPERTY(Color, ColorNormal);
  ZU_PROPERTY(Color, ColorHilite);
  ZU_PROPERTY(Color, ColorDown);
  ZU_PROPERTY(Color, ColorDisabled);
  ZU_PROPERTY(Color, ColorNormalFocused);
  ZU_PROPERTY(Color, ColorHiliteFocused);
  ZU_PROPERTY(Color, ColorDownFocused);
  vcl::PublishControlProperties(p, table, {vcl::TControlProperty::OnMouseEnter,
                                           vcl::TControlProperty::OnMouseLeave});
  ZU_EVENT(OnPush);
ZU_PUBLISHED_END
// clang-format on

}  // namespace zu
