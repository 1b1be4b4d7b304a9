// TWinControl: key events and dialog keys.
//
// The message loop sends CN_KEYDOWN (CN_CHAR...) to the focused control before dispatching the
// key message; a non-zero answer consumes the key. The default CN_KEYDOWN hands Tab, the arrows,
// Enter and Escape to the form as CM_DIALOGKEY unless the control wants them (CM_WANTSPECIALKEY
// or WM_GETDLGCODE). WM_KEYDOWN then raises OnKeyDown, the form's first with KeyPreview. A
// character typed with Alt (CN_SYSCHAR) is the form's CM_DIALOGCHAR: the control whose caption
// underlines it acts on it.
#include "platform/user/Input.h"
#include "platform/vcl/controls/DeletionGuard.h"
#include "platform/vcl/controls/WinControl.h"
#include "platform/vcl/forms/Form.h"

namespace vcl {

namespace {

TWinControl* PreviewForm(TWinControl* control) {
  TCustomForm* form = GetParentForm(control);
  if (!form || form == control || !form->GetKeyPreview()) return nullptr;
  return form;
}

}  // namespace

void TWinControl::KeyDown(Word& Key, TShiftState Shift) {
  if (FOnKeyDown) FOnKeyDown(this, Key, Shift);
}

void TWinControl::KeyUp(Word& Key, TShiftState Shift) {
  if (FOnKeyUp) FOnKeyUp(this, Key, Shift);
}

void TWinControl::KeyPress(char& Key) {
  if (FOnKeyPress) FOnKeyPress(this, Key);
}

// True when the key was handled (its code set to 0).
bool TWinControl::DoKeyDown(TMessage& Message) {
  TDeletionGuard guard(this);
  if (TWinControl* form = PreviewForm(this); form && form->DoKeyDown(Message)) return true;
  if (!guard.Alive()) return true;
  if (FControlStyle.Contains(csNoStdEvents)) return false;
  Word key = Word(Message.WParam);
  KeyDown(key, KeyDataToShiftState(Message.LParam));
  Message.WParam = key;
  return key == 0;
}

bool TWinControl::DoKeyUp(TMessage& Message) {
  TDeletionGuard guard(this);
  if (TWinControl* form = PreviewForm(this); form && form->DoKeyUp(Message)) return true;
  if (!guard.Alive()) return true;
  if (FControlStyle.Contains(csNoStdEvents)) return false;
  Word key = Word(Message.WParam);
  KeyUp(key, KeyDataToShiftState(Message.LParam));
  Message.WParam = key;
  return key == 0;
}

bool TWinControl::DoKeyPress(TMessage& Message) {
  TDeletionGuard guard(this);
  if (TWinControl* form = PreviewForm(this); form && form->DoKeyPress(Message)) return true;
  if (!guard.Alive()) return true;
  if (FControlStyle.Contains(csNoStdEvents)) return false;
  char key = char(Message.WParam);
  KeyPress(key);
  Message.WParam = win::WPARAM(static_cast<unsigned char>(key));
  return key == 0;
}

void TWinControl::WMKeyDown(TMessage& Message) {
  TDeletionGuard guard(this);
  if (DoKeyDown(Message) || !guard.Alive()) return;
  DefaultHandler(Message);
}

void TWinControl::WMKeyUp(TMessage& Message) {
  TDeletionGuard guard(this);
  if (DoKeyUp(Message) || !guard.Alive()) return;
  DefaultHandler(Message);
}

void TWinControl::WMChar(TMessage& Message) {
  TDeletionGuard guard(this);
  if (DoKeyPress(Message) || !guard.Alive()) return;
  DefaultHandler(Message);
}

void TWinControl::CNKeyDown(TMessage& Message) {
  Message.Result = 1;
  if (!IsDesigning()) {
    if (Perform(CM_CHILDKEY, Message.WParam, reinterpret_cast<win::LPARAM>(this)) != 0) return;
    win::LRESULT mask = 0;
    switch (Message.WParam) {
      case win::VK_TAB:
        mask = win::DLGC_WANTTAB;
        break;
      case win::VK_LEFT:
      case win::VK_RIGHT:
      case win::VK_UP:
      case win::VK_DOWN:
        mask = win::DLGC_WANTARROWS;
        break;
      case win::VK_RETURN:
      case win::VK_EXECUTE:
      case win::VK_ESCAPE:
      case win::VK_CANCEL:
        mask = win::DLGC_WANTALLKEYS;
        break;
    }
    if (mask != 0 && Perform(CM_WANTSPECIALKEY, Message.WParam, 0) == 0 &&
        (Perform(win::WM_GETDLGCODE, 0, 0) & mask) == 0) {
      if (TCustomForm* form = GetParentForm(this);
          form && form->Perform(CM_DIALOGKEY, Message.WParam, Message.LParam) != 0)
        return;
    }
  }
  Message.Result = 0;
}

// Tab and the arrows on key up belong to dialog navigation unless the control wants them.
void TWinControl::CNKeyUp(TMessage& Message) {
  if (IsDesigning()) return;
  switch (Message.WParam) {
    case win::VK_TAB:
    case win::VK_LEFT:
    case win::VK_RIGHT:
    case win::VK_UP:
    case win::VK_DOWN:
    case win::VK_RETURN:
    case win::VK_EXECUTE:
    case win::VK_ESCAPE:
    case win::VK_CANCEL:
      Message.Result = Perform(CM_WANTSPECIALKEY, Message.WParam, 0);
      break;
  }
}

void TWinControl::CNChar(TMessage& Message) {
  if (IsDesigning()) return;
  Message.Result = 1;
  if ((Perform(win::WM_GETDLGCODE, 0, 0) & win::DLGC_WANTCHARS) == 0) {
    if (TCustomForm* form = GetParentForm(this);
        form && form->Perform(CM_DIALOGCHAR, Message.WParam, Message.LParam) != 0)
      return;
  }
  Message.Result = 0;
}

void TWinControl::CNSysChar(TMessage& Message) {
  if (IsDesigning() || Message.WParam == win::WPARAM(' ')) return;
  if (TCustomForm* form = GetParentForm(this))
    Message.Result = form->Perform(CM_DIALOGCHAR, Message.WParam, Message.LParam);
}

void TWinControl::CMDialogKey(TMessage& Message) { Broadcast(Message); }

void TWinControl::CMDialogChar(TMessage& Message) { Broadcast(Message); }

}  // namespace vcl
