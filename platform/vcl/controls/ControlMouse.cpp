// TControl: mouse messages, capture, clicks, the wheel, and mouse enter and leave.
#include "platform/user/Input.h"
#include "platform/user/Rect.h"
#include "platform/vcl/controls/DeletionGuard.h"
#include "platform/vcl/controls/WinControl.h"

namespace vcl {

namespace {

TControl* CaptureControl = nullptr;

TPoint MousePos(const TMessage& Message) {
  return TPoint{win::GET_X_LPARAM(Message.LParam), win::GET_Y_LPARAM(Message.LParam)};
}

// A press elsewhere ends the modal state (a drop-down, a drag) of whoever holds the capture.
void SendCancelMode(TControl* Sender) {
  TControl* holder = CaptureControl;
  if (holder && holder != Sender) holder->Perform(win::WM_CANCELMODE, 0, 0);
}

}  // namespace

TControl* GetCaptureControl() {
  if (CaptureControl) {
    const win::HWND captured = win::GetCapture();
    TWinControl* parent = CaptureControl->GetParent();
    const bool stillHeld =
        captured && parent && parent->HandleAllocated() && parent->GetHandle() == captured;
    if (!stillHeld) CaptureControl = nullptr;
  }
  if (CaptureControl) return CaptureControl;
  return FindControl(win::GetCapture());
}

// A window that already holds the capture keeps it: releasing it first would tell the window's
// own procedure (a built-in button's) that its capture ended.
void SetCaptureControl(TControl* Control) {
  CaptureControl = nullptr;
  auto* windowed = dynamic_cast<TWinControl*>(Control);
  if (Control && !windowed) {
    windowed = Control->GetParent();
    if (windowed) CaptureControl = Control;
  }
  const win::HWND target = windowed ? windowed->GetHandle() : nullptr;
  if (target && win::GetCapture() == target) return;
  win::ReleaseCapture();
  if (target) win::SetCapture(target);
}

bool TControl::GetMouseCapture() const { return GetCaptureControl() == this; }

void TControl::SetMouseCapture(bool Value) {
  if (Value == GetMouseCapture()) return;
  SetCaptureControl(Value ? this : nullptr);
}

void TControl::DoMouseDown(TMessage& Message, TMouseButton Button, TShiftState Shift) {
  if (FControlStyle.Contains(csNoStdEvents)) return;
  const TPoint p = MousePos(Message);
  MouseDown(Button, KeysToShiftState(Message.WParam) + Shift, p.x, p.y);
}

void TControl::DoMouseUp(TMessage& Message, TMouseButton Button) {
  if (FControlStyle.Contains(csNoStdEvents)) return;
  const TPoint p = MousePos(Message);
  MouseUp(Button, KeysToShiftState(Message.WParam), p.x, p.y);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
  if (FOnMouseDown) FOnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, Integer X, Integer Y) {
  if (FOnMouseMove) FOnMouseMove(this, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
  if (FOnMouseUp) FOnMouseUp(this, Button, Shift, X, Y);
}

void TControl::WMLButtonDown(TMessage& Message) {
  SendCancelMode(this);
  DefaultHandler(Message);
  if (FControlStyle.Contains(csCaptureMouse)) SetMouseCapture(true);
  if (FControlStyle.Contains(csClickEvents)) FControlState.Include(csClicked);
  DoMouseDown(Message, mbLeft, {});
}

void TControl::WMLButtonDblClk(TMessage& Message) {
  SendCancelMode(this);
  DefaultHandler(Message);
  if (FControlStyle.Contains(csCaptureMouse)) SetMouseCapture(true);
  TDeletionGuard guard(this);
  if (FControlStyle.Contains(csClickEvents)) DblClick();
  if (!guard.Alive()) return;
  DoMouseDown(Message, mbLeft, {ssDouble});
}

// A click is a press and a release inside the control; a release elsewhere clicks nothing.
void TControl::WMLButtonUp(TMessage& Message) {
  // The system's own handling may click a windowed control, whose handler may free it.
  TDeletionGuard guard(this);
  DefaultHandler(Message);
  if (!guard.Alive()) return;
  if (FControlStyle.Contains(csCaptureMouse)) SetMouseCapture(false);
  if (FControlState.Contains(csClicked)) {
    FControlState.Exclude(csClicked);
    const TRect client = GetClientRect();
    if (win::PtInRect(&client, MousePos(Message))) Click();
  }
  if (!guard.Alive()) return;
  DoMouseUp(Message, mbLeft);
}

void TControl::WMRButtonDown(TMessage& Message) {
  SendCancelMode(this);
  DefaultHandler(Message);
  DoMouseDown(Message, mbRight, {});
}

void TControl::WMRButtonUp(TMessage& Message) {
  DefaultHandler(Message);
  DoMouseUp(Message, mbRight);
}

void TControl::WMRButtonDblClk(TMessage& Message) {
  SendCancelMode(this);
  DefaultHandler(Message);
  DoMouseDown(Message, mbRight, {ssDouble});
}

void TControl::WMMButtonDown(TMessage& Message) {
  SendCancelMode(this);
  DefaultHandler(Message);
  DoMouseDown(Message, mbMiddle, {});
}

void TControl::WMMButtonUp(TMessage& Message) {
  DefaultHandler(Message);
  DoMouseUp(Message, mbMiddle);
}

void TControl::WMMButtonDblClk(TMessage& Message) {
  SendCancelMode(this);
  DefaultHandler(Message);
  DoMouseDown(Message, mbMiddle, {ssDouble});
}

void TControl::WMMouseMove(TMessage& Message) {
  DefaultHandler(Message);
  if (FControlStyle.Contains(csNoStdEvents)) return;
  const TPoint p = MousePos(Message);
  MouseMove(KeysToShiftState(Message.WParam), p.x, p.y);
}

void TControl::WMCancelMode(TMessage&) {
  if (GetMouseCapture()) {
    SetMouseCapture(false);
    if (FControlState.Contains(csLButtonDown)) {
      // Let the control finish its press as if released outside.
      FControlState.Exclude(csClicked);
      Perform(win::WM_LBUTTONUP, 0, win::MAKELPARAM(win::WORD(-1), win::WORD(-1)));
    }
  }
}

// The wheel message carries screen coordinates; the event gets them too.
void TControl::WMMouseWheel(TMessage& Message) {
  const TPoint pos = MousePos(Message);
  TMessage wheel{CM_MOUSEWHEEL, Message.WParam, win::MAKELPARAM(win::WORD(pos.x), win::WORD(pos.y)),
                 0};
  CMMouseWheel(wheel);
  if (wheel.Result == 0) {
    DefaultHandler(Message);
  } else {
    Message.Result = wheel.Result;
  }
}

void TControl::CMMouseWheel(TMessage& Message) {
  const TShiftState shift = KeysToShiftState(win::GET_KEYSTATE_WPARAM(Message.WParam));
  const Integer delta = win::GET_WHEEL_DELTA_WPARAM(Message.WParam);
  Message.Result = DoMouseWheel(shift, delta, MousePos(Message)) ? 1 : 0;
}

// OnMouseWheel first; unhandled, each full notch (the delta accumulated to WHEEL_DELTA) raises
// OnMouseWheelDown or OnMouseWheelUp.
bool TControl::DoMouseWheel(TShiftState Shift, Integer WheelDelta, TPoint MousePos) {
  bool handled = false;
  if (FOnMouseWheel) FOnMouseWheel(this, Shift, WheelDelta, MousePos, handled);
  if (handled) return true;
  FWheelAccumulator += WheelDelta;
  while (FWheelAccumulator >= win::WHEEL_DELTA || FWheelAccumulator <= -win::WHEEL_DELTA) {
    if (FWheelAccumulator < 0) {
      FWheelAccumulator += win::WHEEL_DELTA;
      handled = DoMouseWheelDown(Shift, MousePos);
    } else {
      FWheelAccumulator -= win::WHEEL_DELTA;
      handled = DoMouseWheelUp(Shift, MousePos);
    }
  }
  return handled;
}

bool TControl::DoMouseWheelDown(TShiftState Shift, TPoint MousePos) {
  bool handled = false;
  if (FOnMouseWheelDown) FOnMouseWheelDown(this, Shift, MousePos, handled);
  return handled;
}

bool TControl::DoMouseWheelUp(TShiftState Shift, TPoint MousePos) {
  bool handled = false;
  if (FOnMouseWheelUp) FOnMouseWheelUp(this, Shift, MousePos, handled);
  return handled;
}

// Only the control the pointer entered or left hears of it; its parent is not told.
void TControl::CMMouseEnter(TMessage&) {
  if (FOnMouseEnter) FOnMouseEnter(this);
}

void TControl::CMMouseLeave(TMessage&) {
  if (FOnMouseLeave) FOnMouseLeave(this);
}

}  // namespace vcl
