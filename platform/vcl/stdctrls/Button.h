#pragma once
// TButtonControl / TButton: the system push button ("BUTTON") as a control.
//
// A click (mouse, space key, Enter on the default button, Escape on the cancel button, the
// accelerator) ends in Click: the parent form's ModalResult becomes the button's, then OnClick
// or the action runs. The button with the focus, or else the Default one, shows the default
// look: CM_FOCUSCHANGED tells every button which control has the focus, and each passes the
// answer to the SetButtonStyle hook.

#include "platform/vcl/controls/WinControl.h"
#include "platform/vcl/forms/Form.h"

namespace vcl {

class TButtonControl : public TWinControl {
  ZU_CLASS(TButtonControl, TWinControl)

  explicit TButtonControl(TComponent* AOwner) : TWinControl(AOwner) {}

  // Caption lines break at the button's width (BS_MULTILINE).
  bool GetWordWrap() const { return FWordWrap; }
  void SetWordWrap(bool Value);

 protected:
  void CreateParams(TCreateParams& Params) override;
  void Dispatch(TMessage& Message) override;
  // Reflected notifications of the button window. Owner-drawn descendants (BS_OWNERDRAW) take
  // CN_DRAWITEM and CN_MEASUREITEM; the base leaves them unanswered.
  virtual void CNCommand(TMessage& Message) { (void)Message; }
  virtual void CNDrawItem(TMessage& Message) { (void)Message; }
  virtual void CNMeasureItem(TMessage& Message) { (void)Message; }

 private:
  bool FWordWrap = false;
};

class TButton : public TButtonControl {
  ZU_CLASS(TButton, TButtonControl)
  ZU_PUBLISHED_TABLE

  explicit TButton(TComponent* AOwner);

  void Click() override;

  bool GetCancel() const { return FCancel; }
  void SetCancel(bool Value) { FCancel = Value; }
  bool GetDefault() const { return FDefault; }
  void SetDefault(bool Value);
  TModalResult GetModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult Value) { FModalResult = Value; }
  // Whether the button shows the default look now.
  bool GetActive() const { return FActive; }

 protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  // Shows (ADefault) or drops the default look: BS_DEFPUSHBUTTON or BS_PUSHBUTTON through
  // BM_SETSTYLE. Owner-drawn descendants override it without calling this one, which would
  // replace their BS_OWNERDRAW.
  virtual void SetButtonStyle(bool ADefault);
  void CNCommand(TMessage& Message) override;
  void CMDialogKey(TMessage& Message) override;
  void CMDialogChar(TMessage& Message) override;
  void CMFocusChanged(TMessage& Message) override;

 private:
  bool FCancel = false;
  bool FDefault = false;
  bool FActive = false;
  TModalResult FModalResult = 0;
};

}  // namespace vcl
