// TControl: Perform, WndProc, the message table and the default handling of text messages.
#include <algorithm>
#include <cstring>

#include "platform/user/Input.h"
#include "platform/vcl/controls/WinControl.h"
#include "platform/vcl/forms/Application.h"

namespace vcl {

// Turns the key flags of a mouse message into a shift state. MK_SHIFT (4) with MK_LBUTTON (1), for
// example, gives ssShift and ssLeft.
TShiftState KeysToShiftState(win::WPARAM Keys) {
  TShiftState shift;
  if (Keys & win::MK_SHIFT) shift.Include(ssShift);
  if (Keys & win::MK_CONTROL) shift.Include(ssCtrl);
  if (Keys & win::MK_LBUTTON) shift.Include(ssLeft);
  if (Keys & win::MK_RBUTTON) shift.Include(ssRight);
  if (Keys & win::MK_MBUTTON) shift.Include(ssMiddle);
  // The mouse flags have no bit for Alt, so it is read from the keyboard; a negative GetKeyState
  // result means the key is down.
  if (win::GetKeyState(win::VK_MENU) < 0) shift.Include(ssAlt);
  return shift;
}

TShiftState KeyDataToShiftState(win::LPARAM KeyData) {
  TShiftState shift;
  if (win::GetKeyState(win::VK_SHIFT) < 0) shift.Include(ssShift);
  if (win::GetKeyState(win::VK_CONTROL) < 0) shift.Include(ssCtrl);
  // Bit 29 of a key message's LParam, set while Alt is held. Shift and Ctrl have no such bit and
  // are read from the key state.
  constexpr win::LPARAM kAltDown = 0x20000000;
  if (KeyData & kAltDown) shift.Include(ssAlt);
  return shift;
}

// For callers without a message at hand: keys and mouse buttons alike come from GetKeyState.
TShiftState KeyboardStateToShiftState() {
  TShiftState shift;
  if (win::GetKeyState(win::VK_SHIFT) < 0) shift.Include(ssShift);
  if (win::GetKeyState(win::VK_CONTROL) < 0) shift.Include(ssCtrl);
  if (win::GetKeyState(win::VK_MENU) < 0) shift.Include(ssAlt);
  if (win::GetKeyState(win::VK_LBUTTON) < 0) shift.Include(ssLeft);
  if (win::GetKeyState(win::VK_RBUTTON) < 0) shift.Include(ssRight);
  if (win::GetKeyState(win::VK_MBUTTON) < 0) shift.Include(ssMiddle);
  return shift;
}

// Delivers a message to the control directly, without the queue, and returns when it has been
// handled. Result starts at 0, so that is the answer when no handler sets one.
win::LRESULT TControl::Perform(win::UINT Msg, win::WPARAM WParam, win::LPARAM LParam) {
  TMessage message{Msg, WParam, LParam, 0};
  WindowProc(message);
  return message.Result;
}

void TControl::WindowProc(TMessage& Message) {
  // A substitute procedure takes the place of WndProc entirely; unless it calls WndProc itself,
  // the state tracking and the message table are skipped.
  if (FWindowProc) {
    FWindowProc(Message);
  } else {
    WndProc(Message);
  }
}

// Prepares mouse messages before the table sees them: double clicks may be rewritten, input to a
// disabled control is dropped, and the button state is updated. The order matters, because a
// rewritten message must pass through the later steps as a plain press.
void TControl::WndProc(TMessage& Message) {
  if (IsMouseMessage(Message.Msg)) {
    if (!FControlStyle.Contains(csDoubleClicks)) {
      switch (Message.Msg) {
        case win::WM_LBUTTONDBLCLK:
        case win::WM_RBUTTONDBLCLK:
        case win::WM_MBUTTONDBLCLK:
          // Each double-click code lies the same distance above its button-down code, so one
          // subtraction serves all three buttons: 0x203 becomes 0x201 for the left, 0x206 becomes
          // 0x204 for the right.
          Message.Msg -= win::WM_LBUTTONDBLCLK - win::WM_LBUTTONDOWN;
          break;
      }
    }
    // Input to a disabled control goes nowhere.
    if (!GetEnabled() && Message.Msg != win::WM_MOUSEMOVE && !IsDesigning()) return;
    switch (Message.Msg) {
      case win::WM_MOUSEMOVE:
        if (Application) Application->HintMouseMessage(this, Message);
        break;
      case win::WM_LBUTTONDOWN:
      case win::WM_LBUTTONDBLCLK:
        // Set before the handlers run; WMCancelMode reads it to decide whether a press still has
        // to be finished.
        FControlState.Include(csLButtonDown);
        break;
      case win::WM_LBUTTONUP:
        FControlState.Exclude(csLButtonDown);
        break;
    }
  }
  Dispatch(Message);
}

// Routes each known message to its handler. Others reach DefaultHandler, which in the base ignores
// all but the three text messages; CM_CURSORCHANGED and CM_SHOWHINTCHANGED pass through without
// effect unless a descendant handles them.
void TControl::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case win::WM_LBUTTONDOWN:
      return WMLButtonDown(Message);
    case win::WM_LBUTTONUP:
      return WMLButtonUp(Message);
    case win::WM_LBUTTONDBLCLK:
      return WMLButtonDblClk(Message);
    case win::WM_RBUTTONDOWN:
      return WMRButtonDown(Message);
    case win::WM_RBUTTONUP:
      return WMRButtonUp(Message);
    case win::WM_RBUTTONDBLCLK:
      return WMRButtonDblClk(Message);
    case win::WM_MBUTTONDOWN:
      return WMMButtonDown(Message);
    case win::WM_MBUTTONUP:
      return WMMButtonUp(Message);
    case win::WM_MBUTTONDBLCLK:
      return WMMButtonDblClk(Message);
    case win::WM_MOUSEMOVE:
      return WMMouseMove(Message);
    case win::WM_MOUSEWHEEL:
      return WMMouseWheel(Message);
    case win::WM_CANCELMODE:
      return WMCancelMode(Message);
    case win::WM_WINDOWPOSCHANGED:
      return WMWindowPosChanged(Message);
    case CM_ENABLEDCHANGED:
      return CMEnabledChanged(Message);
    case CM_VISIBLECHANGED:
      return CMVisibleChanged(Message);
    case CM_FONTCHANGED:
      return CMFontChanged(Message);
    case CM_COLORCHANGED:
      return CMColorChanged(Message);
    case CM_PARENTFONTCHANGED:
      return CMParentFontChanged(Message);
    case CM_PARENTCOLORCHANGED:
      return CMParentColorChanged(Message);
    case CM_PARENTSHOWHINTCHANGED:
      return CMParentShowHintChanged(Message);
    case CM_PARENTBIDIMODECHANGED:
      return CMParentBiDiModeChanged(Message);
    case CM_BIDIMODECHANGED:
      return CMBiDiModeChanged(Message);
    case CM_TEXTCHANGED:
      return CMTextChanged(Message);
    case CM_HINTSHOW:
      return CMHintShow(Message);
    case CM_HITTEST:
      return CMHitTest(Message);
    case CM_MOUSEENTER:
      return CMMouseEnter(Message);
    case CM_MOUSELEAVE:
      return CMMouseLeave(Message);
    case CM_MOUSEWHEEL:
      return CMMouseWheel(Message);
    case CM_SYSCOLORCHANGE:
      return CMSysColorChange(Message);
    default:
      return DefaultHandler(Message);
  }
}

// A control without a window keeps its text itself.
void TControl::DefaultHandler(TMessage& Message) {
  switch (Message.Msg) {
    case win::WM_GETTEXT: {
      auto* buffer = reinterpret_cast<char*>(Message.LParam);
      // A size of 0 has to be caught here, since WParam - 1 below would wrap to a huge number.
      if (!buffer || Message.WParam == 0) {
        Message.Result = 0;
        return;
      }
      // WParam counts the terminator. With the text "Caption" and a buffer of 5, n is 4: "Capt"
      // and the terminator are written, and the result is 4.
      const std::size_t n = std::min<std::size_t>(FText.size(), Message.WParam - 1);
      std::memcpy(buffer, FText.data(), n);
      buffer[n] = '\0';
      Message.Result = win::LRESULT(n);
      return;
    }
    case win::WM_GETTEXTLENGTH:
      // The terminator is not counted, so GetText adds one for its buffer.
      Message.Result = win::LRESULT(FText.size());
      return;
    case win::WM_SETTEXT: {
      const auto* text = reinterpret_cast<const char*>(Message.LParam);
      // A null pointer clears the text.
      FText = text ? text : "";
      Message.Result = 1;
      return;
    }
    default:
      return;
  }
}

// Any point inside the bounds hits the control.
void TControl::CMHitTest(TMessage& Message) { Message.Result = 1; }

void TControl::WMWindowPosChanged(TMessage&) {}

}  // namespace vcl
