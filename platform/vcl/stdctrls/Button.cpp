/*
 * Turns window messages into clicks and keeps the default look in step with the focus.
 * TButtonControl::Dispatch hands the reflected messages to virtual hooks; in TButton, CNCommand,
 * CMDialogKey and CMDialogChar end in Click when the message is meant for the button. FActive
 * joins the two halves: CreateWnd sets it from FDefault, CMFocusChanged updates it, and
 * CMDialogKey reads it to decide whether Enter belongs to this button.
 */
#include "platform/vcl/stdctrls/Button.h"

#include "platform/user/Input.h"
#include "platform/user/Messages.h"
#include "platform/user/VirtualKeys.h"
#include "platform/user/Window.h"
#include "platform/user/controls/Button.h"
#include "platform/vcl/stdctrls/Accelerator.h"
#include "platform/vcl/stdctrls/ControlPublishing.h"

namespace vcl {

// ---- TButtonControl

void TButtonControl::SetWordWrap(bool Value) {
  if (Value == FWordWrap) return;
  FWordWrap = Value;
  // CreateParams adds BS_MULTILINE only while a window is being made, so the change needs a new
  // window.
  RecreateWnd();
}

void TButtonControl::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  if (FWordWrap) Params.Style |= win::BS_MULTILINE;
}

void TButtonControl::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case CN_COMMAND:
      return CNCommand(Message);
    case CN_DRAWITEM:
      return CNDrawItem(Message);
    case CN_MEASUREITEM:
      return CNMeasureItem(Message);
    default:
      return TWinControl::Dispatch(Message);
  }
}

// ---- TButton

TButton::TButton(TComponent* AOwner) : TButtonControl(AOwner) {
  FControlStyle = TControlStyle{csSetCaption, csDoubleClicks};
  SetBounds(GetLeft(), GetTop(), 75, 25);
  SetTabStop(true);
}

void TButton::Click() {
  // The form's result is set before the inherited Click, so an OnClick handler can still replace
  // it. A button whose result is 0 sets 0 too.
  if (TCustomForm* form = GetParentForm(this)) form->SetModalResult(FModalResult);
  TButtonControl::Click();
}

void TButton::SetDefault(bool Value) {
  FDefault = Value;
  // Without a window only the flag changes; CreateWnd copies it to FActive later.
  if (!HandleAllocated()) return;
  // Every button of the form hears again who has the focus; the default look moves accordingly.
  if (TCustomForm* form = GetParentForm(this))
    form->Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<win::LPARAM>(form->GetActiveControl()));
}

void TButton::CreateParams(TCreateParams& Params) {
  TButtonControl::CreateParams(Params);
  CreateSubClass(Params, win::WC_BUTTONA);
  Params.Style |= FDefault ? win::BS_DEFPUSHBUTTON : win::BS_PUSHBUTTON;
}

void TButton::CreateWnd() {
  TButtonControl::CreateWnd();
  // CreateParams has just chosen the window style from FDefault, so FActive starts with the look
  // the window really has.
  FActive = FDefault;
}

void TButton::SetButtonStyle(bool ADefault) {
  if (!HandleAllocated()) return;
  const win::DWORD style = ADefault ? win::BS_DEFPUSHBUTTON : win::BS_PUSHBUTTON;
  const auto current = win::DWORD(win::GetWindowLongA(GetHandle(), win::GWL_STYLE));
  // Only the type bits are compared, so other style bits do not matter and a button that already
  // has the look is not redrawn. The final 1 asks for a repaint.
  if ((current & win::BS_TYPEMASK) != style)
    win::SendMessageA(GetHandle(), win::BM_SETSTYLE, style, 1);
}

void TButton::CNCommand(TMessage& Message) {
  if (win::HIWORD(Message.WParam) == win::BN_CLICKED) Click();
}

void TButton::CMDialogKey(TMessage& Message) {
  const auto key = Word(Message.WParam);
  // Enter goes by FActive, not FDefault: with OK as the default button and the focus on Cancel,
  // OK's FActive is false and Cancel's is true, so Enter clicks Cancel.
  const bool mine = (key == win::VK_RETURN && FActive) || (key == win::VK_ESCAPE && FCancel);
  if (mine && KeyDataToShiftState(Message.LParam) == TShiftState{} && CanFocus()) {
    Click();
    Message.Result = 1;
    return;
  }
  TButtonControl::CMDialogKey(Message);
}

void TButton::CMDialogChar(TMessage& Message) {
  if (IsAccel(Word(Message.WParam), GetCaption()) && CanFocus()) {
    Click();
    Message.Result = 1;
    return;
  }
  TButtonControl::CMDialogChar(Message);
}

void TButton::CMFocusChanged(TMessage& Message) {
  auto* sender = reinterpret_cast<TControl*>(Message.LParam);
  // When a button has the focus, only that one is active. For another kind of control, or none
  // (the cast gives nullptr), each button falls back to its own FDefault.
  FActive = dynamic_cast<TButton*>(sender) ? sender == this : FDefault;
  SetButtonStyle(FActive);
  TButtonControl::CMFocusChanged(Message);
}

ZU_PUBLISHED_BEGIN(TButton)
  using P = TControlProperty;
  PublishControlProperties(p, table, {P::Action, P::Anchors, P::BiDiMode});
  ZU_PROPERTY(Bool, Cancel).Default(false);
  PublishControlProperties(p, table, {P::Caption, P::Constraints});
  ZU_PROPERTY(Bool, Default).Default(false);
  PublishControlProperties(p, table, {P::DragCursor, P::DragKind, P::DragMode, P::Enabled, P::Font});
  ZU_PROPERTY(Int, ModalResult).Default(0);
  PublishControlProperties(p, table,
                           {P::ParentBiDiMode, P::ParentFont, P::ParentShowHint, P::ShowHint,
                            P::TabOrder});
  // True here matches SetTabStop(true) in the constructor; the two have to change together.
  ZU_PROPERTY(Bool, TabStop).Default(true);
  PublishControlProperties(p, table, {P::Visible});
  ZU_PROPERTY(Bool, WordWrap).Default(false);
  PublishControlProperties(
      p, table,
      {P::OnClick, P::OnContextPopup, P::OnDragDrop, P::OnDragOver, P::OnEndDock, P::OnEndDrag,
       P::OnEnter, P::OnExit, P::OnKeyDown, P::OnKeyPress, P::OnKeyUp, P::OnMouseDown,
       P::OnMouseMove, P::OnMouseUp, P::OnStartDock, P::OnStartDrag});
ZU_PUBLISHED_END

}  // namespace vcl
