// TWinControl: the message table, routing of mouse messages to graphic children, reflection of
// child notifications, sizing, and the CM_ notices that reach the window or the children.
#include "platform/gdi/LastError.h"
#include "platform/user/Input.h"
#include "platform/user/Messages.h"
#include "platform/user/Painting.h"
#include "platform/user/Rect.h"
#include "platform/user/Window.h"
#include "platform/user/controls/Notifications.h"
#include "platform/user/controls/OwnerDraw.h"
#include "platform/vcl/controls/DeletionGuard.h"
#include "platform/vcl/controls/WinControl.h"
#include "platform/vcl/controls/WindowFailure.h"
#include "platform/vcl/forms/Form.h"
#include "platform/vcl/forms/Screen.h"

namespace vcl {

namespace {

TPoint MousePos(const TMessage& Message) {
  // The macros read the halves as signed numbers, which keeps points left of or above the origin
  // negative, as happens while the mouse is captured.
  return TPoint{win::GET_X_LPARAM(Message.LParam), win::GET_Y_LPARAM(Message.LParam)};
}

// The leading fields every WM_MEASUREITEM structure has.
struct TMeasureItemHead {
  win::UINT CtlType;
  win::UINT CtlID;
};

}  // namespace

TControl* FindDragTarget(const TPoint& Pos, bool AllowDisabled) {
  // Pos is in screen coordinates. A point over a window that belongs to no control gives null.
  TWinControl* window = FindControl(win::WindowFromPoint(Pos));
  if (!window) return nullptr;
  if (TControl* graphic = window->ControlAtPos(window->ScreenToClient(Pos), AllowDisabled))
    return graphic;
  return window;
}

void TWinControl::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case win::WM_SETFOCUS:
      // If the form refuses the control as its focused one, the message ends here and neither the
      // handlers nor the window procedure see it.
      if (TCustomForm* form = GetParentForm(this); form && !form->SetFocusedControl(this)) return;
      break;
    case win::WM_KILLFOCUS:
      // A loss of focus that happens while the focus is being set is swallowed, so the control
      // doesn't react to an intermediate state.
      if (FControlState.Contains(csFocusing)) return;
      break;
    case win::WM_NCHITTEST: {
      TControl::WndProc(Message);
      // Windows would pass the mouse on to a window beneath a transparent spot. Where a graphic
      // child lies there, the answer becomes client area, so this window gets the mouse messages
      // and can route them to the child. The message carries screen coordinates, hence the
      // conversion.
      if (Message.Result == win::HTTRANSPARENT &&
          ControlAtPos(ScreenToClient(MousePos(Message)), false))
        Message.Result = win::HTCLIENT;
      return;
    }
    default:
      if (IsMouseMessage(Message.Msg) && IsControlMouseMsg(Message)) {
        // After a child's answer of zero, Windows' default handling still runs with the original
        // message, whose coordinates belong to this window and not to the child.
        if (Message.Result == 0 && FHandle)
          win::DefWindowProcA(FHandle, Message.Msg, Message.WParam, Message.LParam);
        return;
      }
      break;
  }
  TControl::WndProc(Message);
}

// A mouse message over a graphic child (or for the child that has the capture) goes to it,
// in its own coordinates.
bool TWinControl::IsControlMouseMsg(TMessage& Message) {
  TControl* control = nullptr;
  if (FHandle && win::GetCapture() == FHandle) {
    // While this window holds the capture, position doesn't count: the capturing child gets the
    // message even outside its bounds. If the capture belongs to the window itself, the message
    // stays here.
    TControl* captured = GetCaptureControl();
    if (captured && captured->GetParent() == this) control = captured;
  } else if (Message.Msg != win::WM_MOUSEWHEEL && Message.Msg != win::WM_MOUSEHWHEEL) {
    // Wheel messages are kept out of this branch because they carry screen coordinates, not client
    // ones.
    control = ControlAtPos(MousePos(Message), false);
  }
  if (!control) return false;
  const TPoint p = MousePos(Message);
  // For a child at (100, 40), the point (120, 45) becomes (20, 5). The cast to 16 bits keeps
  // negative values: -3 is stored as 0xFFFD and reads back as -3 when taken as signed.
  const win::LPARAM local =
      win::MAKELPARAM(win::WORD(p.x - control->GetLeft()), win::WORD(p.y - control->GetTop()));
  Message.Result = control->Perform(Message.Msg, Message.WParam, local);
  return true;
}

void TWinControl::Dispatch(TMessage& Message) {
  // A message with a case here doesn't reach TControl::Dispatch unless its handler passes it on;
  // messages without one go to the base class.
  switch (Message.Msg) {
    case win::WM_PAINT:
      return WMPaint(Message);
    case win::WM_ERASEBKGND:
      return WMEraseBkgnd(Message);
    case win::WM_SIZE:
      return WMSize(Message);
    case win::WM_MOVE:
      return WMMove(Message);
    case win::WM_SETFOCUS:
      return WMSetFocus(Message);
    case win::WM_KILLFOCUS:
      return WMKillFocus(Message);
    case win::WM_KEYDOWN:
    case win::WM_SYSKEYDOWN:
      return WMKeyDown(Message);
    case win::WM_KEYUP:
    case win::WM_SYSKEYUP:
      return WMKeyUp(Message);
    case win::WM_CHAR:
      return WMChar(Message);
    case win::WM_SETCURSOR:
      return WMSetCursor(Message);
    case win::WM_COMMAND:
      return WMCommand(Message);
    case win::WM_NOTIFY:
      return WMNotify(Message);
    case win::WM_DRAWITEM:
      return WMDrawItem(Message);
    case win::WM_MEASUREITEM:
      return WMMeasureItem(Message);
    case win::WM_HSCROLL:
      return WMHScroll(Message);
    case win::WM_VSCROLL:
      return WMVScroll(Message);
    case win::WM_SYSCOLORCHANGE:
      return WMSysColorChange(Message);
    case win::WM_NCDESTROY:
      return WMNCDestroy(Message);
    case win::WM_NCCALCSIZE:
      return WMNCCalcSize(Message);
    case CN_KEYDOWN:
    case CN_SYSKEYDOWN:
      return CNKeyDown(Message);
    case CN_KEYUP:
      return CNKeyUp(Message);
    case CN_CHAR:
      return CNChar(Message);
    case CN_SYSCHAR:
      return CNSysChar(Message);
    case CM_DIALOGKEY:
      return CMDialogKey(Message);
    case CM_DIALOGCHAR:
      return CMDialogChar(Message);
    case CM_CONTROLLISTCHANGE:
      return CMControlListChange(Message);
    case CM_CONTROLCHANGE:
      return CMControlChange(Message);
    case CM_SHOWINGCHANGED:
      return CMShowingChanged(Message);
    case CM_ENTER:
      return CMEnter(Message);
    case CM_EXIT:
      return CMExit(Message);
    case CM_FOCUSCHANGED:
      return CMFocusChanged(Message);
    case CM_CURSORCHANGED:
      return CMCursorChanged(Message);
    case CM_CTL3DCHANGED:
      return CMCtl3DChanged(Message);
    case CM_PARENTCTL3DCHANGED:
      return CMParentCtl3DChanged(Message);
    case CM_RECREATEWND:
      return CMRecreateWnd(Message);
    case CM_BORDERCHANGED:
      return CMBorderChanged(Message);
    case CM_INVALIDATE:
      return CMInvalidate(Message);
    default:
      return TControl::Dispatch(Message);
  }
}

void TWinControl::DefaultHandler(TMessage& Message) {
  // Without a window there is no window procedure to call, so the base class answers.
  if (!FHandle) {
    TControl::DefaultHandler(Message);
    return;
  }
  // FText is updated before the window procedure runs, so the field and the window's text agree; a
  // null text counts as empty.
  if (Message.Msg == win::WM_SETTEXT) {
    const auto* text = reinterpret_cast<const char*>(Message.LParam);
    FText = text ? text : "";
  }
  Message.Result =
      win::CallWindowProcA(FDefWndProc, FHandle, Message.Msg, Message.WParam, Message.LParam);
}

// ---- Reflection of child notifications

bool TWinControl::ReflectToChild(win::HWND Child, TMessage& Message) {
  TWinControl* control = FindControl(Child);
  // The control itself is excluded, as reflecting to itself would turn its own message into a
  // notification from a child.
  if (!control || control == this) return false;
  // The child receives the message under its number plus CN_BASE, so it can tell its own
  // notification from one sent by its children. True means the child was found and told, even if
  // its Result is zero.
  Message.Result = control->Perform(CN_BASE + Message.Msg, Message.WParam, Message.LParam);
  return true;
}

void TWinControl::WMCommand(TMessage& Message) {
  // LParam holds the window of the sending control and is zero for menus and accelerators. What
  // isn't reflected gets the default handling.
  if (!ReflectToChild(reinterpret_cast<win::HWND>(Message.LParam), Message))
    DefaultHandler(Message);
}

void TWinControl::WMNotify(TMessage& Message) {
  const auto* header = reinterpret_cast<const win::NMHDR*>(Message.LParam);
  if (!header || !ReflectToChild(header->hwndFrom, Message)) DefaultHandler(Message);
}

void TWinControl::WMDrawItem(TMessage& Message) {
  const auto* item = reinterpret_cast<const win::DRAWITEMSTRUCT*>(Message.LParam);
  // For menu items hwndItem holds a menu handle instead of a window, so those are never looked up
  // as children.
  if (!item || item->CtlType == win::ODT_MENU || !ReflectToChild(item->hwndItem, Message))
    DefaultHandler(Message);
}

void TWinControl::WMMeasureItem(TMessage& Message) {
  const auto* item = reinterpret_cast<const TMeasureItemHead*>(Message.LParam);
  // The child window is looked up by its ID. Menu items are left out because their CtlID has no
  // meaning.
  const bool reflected = item && item->CtlType != win::ODT_MENU && FHandle &&
                         ReflectToChild(win::GetDlgItem(FHandle, int(item->CtlID)), Message);
  if (!reflected) DefaultHandler(Message);
}

void TWinControl::WMHScroll(TMessage& Message) {
  const auto bar = reinterpret_cast<win::HWND>(Message.LParam);
  // A null LParam means that the window's own scroll bar sent the message, not a scroll bar
  // control.
  if (!bar || !ReflectToChild(bar, Message)) DefaultHandler(Message);
}

void TWinControl::WMVScroll(TMessage& Message) {
  const auto bar = reinterpret_cast<win::HWND>(Message.LParam);
  if (!bar || !ReflectToChild(bar, Message)) DefaultHandler(Message);
}

// ---- Geometry

void TWinControl::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
  // A refused size leaves everything as it was, the position included.
  if (!CheckNewSize(AWidth, AHeight)) return;
  // Unchanged bounds stop here, which lets repeated layout passes come to rest instead of setting
  // off one another.
  if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
  // This must be worked out before the bounds change, because afterwards the fields already hold
  // the new size.
  const bool resized = AWidth != FWidth || AHeight != FHeight;
  if (FHandle) {
    // The window answers synchronously: WM_WINDOWPOSCHANGED, WM_MOVE and WM_SIZE (with
    // Realign and Resize) have all run when SetWindowPos returns.
    win::SetLastError(win::ERROR_SUCCESS);
    // Clearing the last error first keeps an older code from being taken for this call's. A
    // shortage of memory raises an exception; other failures pass without one.
    if (!win::SetWindowPos(FHandle, nullptr, ALeft, ATop, AWidth, AHeight,
                           win::SWP_NOZORDER | win::SWP_NOACTIVATE) &&
        win::GetLastError() == win::ERROR_NOT_ENOUGH_MEMORY) {
      RaiseWindowSystemFailure("Cannot resize the window");
    }
  } else {
    // With a window, the fields are instead brought up to date by UpdateBounds in the message
    // handlers.
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
  }
  UpdateAnchorRules();
  RequestAlign();
  // Without a window no WM_SIZE tells the control; it hears of its new size all the same.
  if (!FHandle && resized && !IsLoading()) Resize();
}

TRect TWinControl::GetClientRect() const {
  if (FHandle) {
    TRect r;
    win::GetClientRect(FHandle, &r);
    return r;
  }
  // The border counts on both sides: width 100 with border 5 leaves 90. Width 8 with border 5
  // would give -2 and is held at 0. The saturating arithmetic keeps extreme values from
  // overflowing.
  const Integer border = MultiplySaturated(2, FBorderWidth);
  return Rect(0, 0, std::max(0, SubtractSaturated(FWidth, border)),
              std::max(0, SubtractSaturated(FHeight, border)));
}

TPoint TWinControl::GetClientOrigin() const {
  if (FHandle) {
    TPoint p{0, 0};
    win::ClientToScreen(FHandle, &p);
    return p;
  }
  if (!FParent) return TPoint{AddSaturated(FLeft, FBorderWidth), AddSaturated(FTop, FBorderWidth)};
  const TPoint origin = FParent->GetClientOrigin();
  // Without a window the origin is built up through the parents until one has a window or there is
  // no parent. The sum is made in 64 bits, so it can't overflow before it is clamped.
  return TPoint{ClampToInteger(std::int64_t(origin.x) + FLeft + FBorderWidth),
                ClampToInteger(std::int64_t(origin.y) + FTop + FBorderWidth)};
}

// BorderWidth is a frame of the window, outside the client area.
void TWinControl::WMNCCalcSize(TMessage& Message) {
  // The default handling has to come first: it turns the proposed window rectangle into the client
  // rectangle, from which the border is then taken.
  DefaultHandler(Message);
  // The rectangle comes first in both structures that this message can carry, so one cast serves
  // both. The negative amounts shrink it.
  if (auto* client = reinterpret_cast<win::RECT*>(Message.LParam); client && FBorderWidth > 0)
    win::InflateRect(client, NegateSaturated(FBorderWidth), NegateSaturated(FBorderWidth));
}

void TWinControl::WMWindowPosChanged(TMessage& Message) {
  // The default handling is what sends WM_MOVE and WM_SIZE, so those handlers have finished when
  // the bounds are read again here.
  DefaultHandler(Message);
  UpdateBounds();
}

void TWinControl::WMSize(TMessage& Message) {
  // The fields must hold the new size before the layout and Resize run.
  UpdateBounds();
  DefaultHandler(Message);
  TDeletionGuard guard(this);
  Realign();
  // Code run by the layout may free this control, so the guard is asked before members are touched
  // again.
  if (guard.Alive() && !IsLoading()) Resize();
}

void TWinControl::WMMove(TMessage& Message) {
  UpdateBounds();
  DefaultHandler(Message);
}

void TWinControl::WMSetCursor(TMessage& Message) {
  // Outside the client area the default handling picks the cursor, such as the sizing arrows on a
  // border.
  if (win::LOWORD(std::uintptr_t(Message.LParam)) == win::HTCLIENT && Screen) {
    TCursor cursor = Screen->GetCursor();
    // A screen-wide cursor takes precedence over those of the controls. With crDefault, the
    // graphic child under the mouse decides, or this control if there is none.
    if (cursor == crDefault) {
      win::POINT p;
      win::GetCursorPos(&p);
      TControl* control = ControlAtPos(ScreenToClient(p), false);
      cursor = control ? control->GetCursor() : GetCursor();
    }
    if (cursor != crDefault) {
      win::SetCursor(Screen->GetCursors(cursor));
      // A nonzero result tells Windows that the cursor is set and stops further handling.
      Message.Result = 1;
      return;
    }
  }
  DefaultHandler(Message);
}

void TWinControl::CMCursorChanged(TMessage&) {
  if (!FHandle) return;
  win::POINT p;
  win::GetCursorPos(&p);
  // The cursor is applied at once if the mouse is over this window. Otherwise nothing needs doing,
  // as Windows asks again when the mouse gets there.
  if (win::WindowFromPoint(p) == FHandle)
    Perform(win::WM_SETCURSOR, reinterpret_cast<win::WPARAM>(FHandle), win::HTCLIENT);
}

// ---- Notices for the window and the children

void TWinControl::CMEnabledChanged(TMessage& Message) {
  // The focus moves away before the window is disabled, since a disabled window can't handle
  // keyboard input.
  if (!GetEnabled() && FParent) RemoveFocus(false);
  if (FHandle && !IsDesigning()) win::EnableWindow(FHandle, GetEnabled());
  TControl::CMEnabledChanged(Message);
}

void TWinControl::CMVisibleChanged(TMessage&) {
  if (!GetVisible() && FParent) RemoveFocus(false);
  // At design time hiding a control leaves its window as it is, so it can still be edited, unless
  // its style says otherwise.
  if (!IsDesigning() || FControlStyle.Contains(csNoDesignVisible)) UpdateControlState();
}

void TWinControl::CMFontChanged(TMessage& Message) {
  TControl::CMFontChanged(Message);
  // The window gets the new font before the children are told. The zero LParam asks for no
  // immediate redraw.
  if (FHandle) Perform(win::WM_SETFONT, reinterpret_cast<win::WPARAM>(GetFont()->GetHandle()), 0);
  NotifyControls(CM_PARENTFONTCHANGED);
}

void TWinControl::CMColorChanged(TMessage& Message) {
  TControl::CMColorChanged(Message);
  // The brush has to match FColor before the children hear of the change.
  FBrush->SetColor(FColor);
  NotifyControls(CM_PARENTCOLORCHANGED);
}

void TWinControl::CMBiDiModeChanged(TMessage& Message) {
  TControl::CMBiDiModeChanged(Message);
  NotifyControls(CM_PARENTBIDIMODECHANGED);
}

void TWinControl::WMSysColorChange(TMessage& Message) {
  // The Windows message becomes an internal notice, which CMSysColorChange passes on to the
  // children, graphic ones included.
  Perform(CM_SYSCOLORCHANGE, 0, 0);
  DefaultHandler(Message);
}

void TWinControl::CMSysColorChange(TMessage& Message) {
  TControl::CMSysColorChange(Message);
  // The brush of a system colour is made again from the new table.
  FBrush->SetColor(clNone);
  FBrush->SetColor(FColor);
  NotifyControls(CM_SYSCOLORCHANGE);
}

void TWinControl::SetCtl3D(bool Value) {
  if (Value == FCtl3D) return;
  FCtl3D = Value;
  // Setting a value directly ends following the parent.
  FParentCtl3D = false;
  Perform(CM_CTL3DCHANGED, 0, 0);
}

void TWinControl::SetParentCtl3D(bool Value) {
  if (Value == FParentCtl3D) return;
  FParentCtl3D = Value;
  // While properties are being read the parent's value isn't fetched; Loaded does that afterwards.
  if (FParent && !GetComponentState().Contains(csReading)) Perform(CM_PARENTCTL3DCHANGED, 0, 0);
}

void TWinControl::CMCtl3DChanged(TMessage&) { NotifyControls(CM_PARENTCTL3DCHANGED); }

void TWinControl::CMParentCtl3DChanged(TMessage&) {
  if (!FParentCtl3D || !FParent) return;
  SetCtl3D(FParent->FCtl3D);
  // SetCtl3D clears this flag when the value changes, so it's set again to keep the control
  // following its parent.
  FParentCtl3D = true;
}

void TWinControl::SetBorderWidth(Integer Value) {
  if (Value == FBorderWidth) return;
  FBorderWidth = Value;
  Perform(CM_BORDERCHANGED, 0, 0);
}

void TWinControl::CMBorderChanged(TMessage&) {
  // SWP_FRAMECHANGED makes Windows send WM_NCCALCSIZE, where the new border is applied. The other
  // flags cause the zero position and size to be ignored.
  if (FHandle)
    win::SetWindowPos(FHandle, nullptr, 0, 0, 0, 0,
                      win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOZORDER | win::SWP_NOACTIVATE |
                          win::SWP_FRAMECHANGED);
  // The outer size stays the same although the client area changes, so the layout is requested
  // here; this covers a control without a window too.
  Realign();
  Invalidate();
}

void TWinControl::SetParentBackgroundFlag(bool Value) {
  TControl::SetParentBackgroundFlag(Value);
  NotifyControls(CM_INVALIDATE);
}

void TWinControl::Loaded() {
  TControl::Loaded();
  // From here on the control catches up on what was held back during loading: the parent's 3D
  // setting, the window state and then the layout.
  if (FParent && FParentCtl3D) Perform(CM_PARENTCTL3DCHANGED, 0, 0);
  UpdateControlState();
  Realign();
}

void TWinControl::InitiateAction() {
  TControl::InitiateAction();
  // Windowed children run this same method, so the call reaches the whole tree below this control.
  for (Integer i = 0; i < GetControlCount(); ++i) GetControl(i)->InitiateAction();
}

}  // namespace vcl
