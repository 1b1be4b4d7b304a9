/*
 * Runs the window procedure of the built-in button: HandleButton turns mouse, keyboard, focus and
 * BM_ messages into changes of ButtonState and leaves drawing to ButtonPaint and ButtonOwnerDraw.
 * A press by mouse or space sets flags and the pushed look; its release leads to Click, which
 * updates the automatic check types and then sends BN_CLICKED to the parent. Losing focus or
 * capture, or being disabled, goes through CancelPress and gives no click. Messages sent on the
 * way can run code that destroys the button, which is what the tests of Gone() are for.
 */
#include "platform/gdi/SystemColors.h"
#include "platform/user/Input.h"
#include "platform/user/Painting.h"
#include "platform/user/Rect.h"
#include "platform/user/controls/ButtonState.h"
#include "platform/user/controls/ControlClasses.h"
#include "platform/user/controls/ControlSupport.h"
#include "platform/user/controls/OwnerDraw.h"

namespace win::controls {
namespace {

bool IsCheckable(DWORD type) {
  switch (type) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_RADIOBUTTON:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_AUTORADIOBUTTON:
      return true;
    default:
      return false;
  }
}

bool IsThreeState(DWORD type) { return type == BS_3STATE || type == BS_AUTO3STATE; }

// A change of how the button looks: owner-drawn buttons have the parent draw it now, the others
// repaint.
void Redraw(ButtonState& s, UINT action) {
  if (s.Type() != BS_OWNERDRAW) {
    InvalidateRect(s.Window(), nullptr, TRUE);
    return;
  }
  HDC dc = GetDC(s.Window());
  ButtonOwnerDraw(s, dc, action);
  ReleaseDC(s.Window(), dc);
}

void SetPushed(ButtonState& s, bool pushed) {
  // WM_MOUSEMOVE comes here for each move while the mouse button is held, so without this test the
  // control would redraw on all of them.
  if (s.pushed == pushed) return;
  s.pushed = pushed;
  Redraw(s, ODA_SELECT);
}

void SetCheck(ButtonState& s, LRESULT check) {
  if (!IsCheckable(s.Type())) return;
  // A type with two states takes BST_INDETERMINATE as checked; a value outside the three known
  // ones, such as 7, becomes unchecked on the next line.
  if (check == BST_INDETERMINATE && !IsThreeState(s.Type())) check = BST_CHECKED;
  if (check != BST_CHECKED && check != BST_INDETERMINATE) check = BST_UNCHECKED;
  if (s.check == check) return;
  s.check = check;
  Redraw(s, ODA_SELECT);
}

// Any window that says it is a radio button and has the automatic type, as the dialog manager
// finds them.
bool IsAutoRadio(HWND hwnd) {
  return (SendMessageA(hwnd, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) &&
         (DWORD(GetWindowLongA(hwnd, GWL_STYLE)) & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

bool StartsGroup(HWND hwnd) { return (DWORD(GetWindowLongA(hwnd, GWL_STYLE)) & WS_GROUP) != 0; }

// The group runs from the nearest window at or before this one (in z-order) that has WS_GROUP
// up to the next one that has it.
void UncheckOtherRadios(HWND self) {
  HWND first = self;
  // With siblings A (WS_GROUP), B, C, D (WS_GROUP) and self C, this walks back to A; the loop
  // below then visits A, B and C and stops at D. With no WS_GROUP before self, the group starts at
  // the first sibling.
  while (!StartsGroup(first)) {
    HWND previous = GetWindow(first, GW_HWNDPREV);
    if (!previous) break;
    first = previous;
  }
  for (HWND w = first; w; w = GetWindow(w, GW_HWNDNEXT)) {
    if (w != first && StartsGroup(w)) break;
    // In a button of this class BM_SETCHECK ends in SetCheck, not Click, so the others lose their
    // mark without sending BN_CLICKED.
    if (w != self && IsAutoRadio(w)) SendMessageA(w, BM_SETCHECK, BST_UNCHECKED, 0);
  }
}

void ApplyAutoCheck(ButtonState& s) {
  switch (s.Type()) {
    case BS_AUTOCHECKBOX:
      SetCheck(s, s.check == BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED);
      break;
    case BS_AUTO3STATE:
      // Cycles unchecked 0, checked 1, indeterminate 2, then (2 + 1) % 3 = 0 again.
      SetCheck(s, (s.check + 1) % 3);
      break;
    case BS_AUTORADIOBUTTON:
      SetCheck(s, BST_CHECKED);
      UncheckOtherRadios(s.Window());
      break;
    default:
      break;
  }
}

void Click(ButtonState& s) {
  // The check changes before the parent hears of the click, so a handler that asks BM_GETCHECK
  // gets the new value.
  ApplyAutoCheck(s);
  HWND hwnd = s.Window();
  HWND parent = GetParent(hwnd);
  if (!parent) return;
  const WORD id = WORD(GetDlgCtrlID(hwnd));
  SendMessageA(parent, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(hwnd));
}

bool InClient(HWND hwnd, POINT p) {
  RECT client;
  GetClientRect(hwnd, &client);
  return PtInRect(&client, p) != 0;
}

void ButtonDown(ButtonState& s) {
  if (s.Type() == BS_GROUPBOX) return;
  SetFocus(s.Window());
  // SetFocus sends its focus messages at once, and a handler may destroy the button in answer.
  if (s.Gone()) return;
  s.mouseDown = true;
  SetCapture(s.Window());
  SetPushed(s, true);
}

void ButtonUp(ButtonState& s, POINT p) {
  if (!s.mouseDown) return;
  // Cleared before ReleaseCapture, whose WM_CAPTURECHANGED would otherwise run CancelPress in the
  // middle of this release.
  s.mouseDown = false;
  const bool click = InClient(s.Window(), p);
  SetPushed(s, false);
  if (GetCapture() == s.Window()) ReleaseCapture();
  if (click && !s.Gone()) Click(s);
}

void CancelPress(ButtonState& s) {
  s.spaceDown = false;
  if (s.mouseDown) {
    s.mouseDown = false;
    if (GetCapture() == s.Window()) ReleaseCapture();
  }
  SetPushed(s, false);
}

void SpaceDown(ButtonState& s, LPARAM lParam) {
  // Bit 30 of lParam is set when the key was already down, so auto-repeat doesn't count as a new
  // press.
  const bool repeat = (lParam & (LPARAM(1) << 30)) != 0;
  if (repeat || s.mouseDown || s.Type() == BS_GROUPBOX) return;
  s.spaceDown = true;
  SetPushed(s, true);
}

void SpaceUp(ButtonState& s) {
  if (!s.spaceDown) return;
  s.spaceDown = false;
  SetPushed(s, false);
  Click(s);
}

void SetFocused(ButtonState& s, bool focused) {
  s.focused = focused;
  if (!focused) CancelPress(s);
  if (!s.Gone()) Redraw(s, ODA_FOCUS);
}

LRESULT DialogCode(const ButtonState& s) {
  switch (s.Type()) {
    case BS_DEFPUSHBUTTON:
      return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_PUSHBUTTON:
    case BS_OWNERDRAW:
      return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX:
      return DLGC_STATIC;
    default:
      return DLGC_BUTTON;
  }
}

LRESULT GetState(const ButtonState& s) {
  // The check value takes the low two bits and the flags lie above them: checked, pushed and
  // focused gives 1 | 4 | 8 = 13.
  return s.check | (s.pushed ? LRESULT(BST_PUSHED) : 0) | (s.focused ? LRESULT(BST_FOCUS) : 0);
}

LRESULT SetStyle(ButtonState& s, WPARAM style, LPARAM redraw) {
  const DWORD current = s.Style();
  // Only the low word, which holds the BS_ styles, is replaced; the WS_ bits above it stay.
  // 0x50010000 with style 1 becomes 0x50010001.
  SetWindowLongA(s.Window(), GWL_STYLE, LONG((current & 0xFFFF0000u) | LOWORD(style)));
  if (redraw) InvalidateRect(s.Window(), nullptr, TRUE);
  return 0;
}

LRESULT HandleButton(ButtonState& s, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND hwnd = s.Window();
  switch (message) {
    case BM_GETCHECK:
      // The type is asked again because BM_SETSTYLE can turn a checked box into a push button
      // while s.check keeps its old value.
      return IsCheckable(s.Type()) ? s.check : BST_UNCHECKED;
    case BM_SETCHECK:
      SetCheck(s, LRESULT(wParam));
      return 0;
    case BM_GETSTATE:
      return GetState(s);
    case BM_SETSTATE:
      SetPushed(s, wParam != 0);
      return 0;
    case BM_SETSTYLE:
      return SetStyle(s, wParam, lParam);
    case BM_CLICK:
      if (s.Enabled() && s.Type() != BS_GROUPBOX) Click(s);
      return 0;
    case WM_GETDLGCODE:
      return DialogCode(s);
    case WM_LBUTTONDOWN:
    // With CS_DBLCLKS the second of two quick presses arrives as this message; treating it as a
    // press makes both count as clicks.
    case WM_LBUTTONDBLCLK:
      ButtonDown(s);
      return 0;
    case WM_MOUSEMOVE:
      if (s.mouseDown) SetPushed(s, InClient(hwnd, PointFromLParam(lParam)));
      return 0;
    case WM_LBUTTONUP:
      ButtonUp(s, PointFromLParam(lParam));
      return 0;
    case WM_CAPTURECHANGED:
      if (reinterpret_cast<HWND>(lParam) != hwnd && s.mouseDown) CancelPress(s);
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_SPACE) SpaceDown(s, lParam);
      return 0;
    case WM_KEYUP:
      if (wParam == VK_SPACE) SpaceUp(s);
      return 0;
    case WM_SETFOCUS:
      SetFocused(s, true);
      return 0;
    case WM_KILLFOCUS:
      SetFocused(s, false);
      return 0;
    case WM_ENABLE:
      if (!wParam) CancelPress(s);
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_SETTEXT: {
      const LRESULT result = DefWindowProcA(hwnd, message, wParam, lParam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return result;
    }
    case WM_SETFONT:
      return SetControlFont(s, wParam, lParam);
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(s.font);
    case WM_NCHITTEST:
      // Lets the mouse through to the sibling windows that lie under the group box.
      if (s.Type() == BS_GROUPBOX) return HTTRANSPARENT;
      return DefWindowProcA(hwnd, message, wParam, lParam);
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT draws the background it needs
    case WM_PAINT:
      ButtonPaint(s, wParam);
      return 0;
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return RunControlProc<ButtonState>(hwnd, message, wParam, lParam, HandleButton);
}

}  // namespace

void RegisterButtonClass() {
  RegisterControlClass(WC_BUTTONA, ButtonProc, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, COLOR_BTNFACE);
}

}  // namespace win::controls
