/*
 * Tracks the program's forms with the active form and control, and maps cursor values to system
 * cursors. FocusedIn is the place where a focus change updates this state, reorders the list and
 * raises the change events. The list holds plain pointers and frees none of them, so a form has to
 * leave through RemoveForm before it is gone.
 */
#include "platform/vcl/forms/Screen.h"

#include <algorithm>

#include "platform/gdi/SystemMetrics.h"
#include "platform/user/Input.h"
#include "platform/vcl/forms/Form.h"

namespace vcl {

TScreen* Screen = nullptr;

void TScreen::AddForm(TCustomForm* Form) {
  if (std::find(FForms.begin(), FForms.end(), Form) == FForms.end()) FForms.push_back(Form);
}

void TScreen::RemoveForm(TCustomForm* Form) {
  std::erase(FForms, Form);
  if (FActiveForm == Form) {
    FActiveForm = nullptr;
    FActiveControl = nullptr;
  } else if (FActiveControl && GetParentForm(FActiveControl) == Form) {
    FActiveControl = nullptr;
  }
}

void TScreen::FocusedIn(TCustomForm* Form, TWinControl* Control) {
  // Both changes are worked out before the fields are overwritten, and the events run last, so
  // handlers already see the new form, control and order.
  const bool formChanged = Form != FActiveForm;
  const bool controlChanged = Control != FActiveControl;
  FActiveForm = Form;
  FActiveControl = Control;
  auto it = std::find(FForms.begin(), FForms.end(), Form);
  // Brings the form to the front and keeps the order of the others: A, B, C becomes C, A, B when C
  // gets the focus.
  if (it != FForms.end()) std::rotate(FForms.begin(), it, it + 1);
  if (formChanged && FOnActiveFormChange) FOnActiveFormChange(this);
  if (controlChanged && FOnActiveControlChange) FOnActiveControlChange(this);
}

void TScreen::SetCursor(TCursor Value) {
  if (Value == FCursor) return;
  FCursor = Value;
  win::SetCursor(GetCursors(Value == crDefault ? crArrow : Value));
}

win::HCURSOR TScreen::GetCursors(TCursor Index) const {
  struct TCursorEntry {
    TCursor Cursor;
    win::LPCSTR Id;
  };
  static const TCursorEntry kCursors[] = {
      {crDefault, win::IDC_ARROW},
      {crArrow, win::IDC_ARROW},
      {crCross, win::IDC_CROSS},
      {crIBeam, win::IDC_IBEAM},
      {crSizeNESW, win::IDC_SIZENESW},
      {crSizeNS, win::IDC_SIZENS},
      {crSizeNWSE, win::IDC_SIZENWSE},
      {crSizeWE, win::IDC_SIZEWE},
      {crUpArrow, win::IDC_UPARROW},
      {crHourGlass, win::IDC_WAIT},
      {crNoDrop, win::IDC_NO},
      {crHSplit, win::IDC_SIZEWE},
      {crVSplit, win::IDC_SIZENS},
      {crSQLWait, win::IDC_WAIT},
      {crNo, win::IDC_NO},
      {crAppStart, win::IDC_APPSTARTING},
      {crHelp, win::IDC_HELP},
      {crHandPoint, win::IDC_HAND},
      {crSizeAll, win::IDC_SIZEALL},
  };
  // crNone has to leave before the search, because a value the table lacks ends as the arrow.
  if (Index == crNone) return nullptr;
  for (const TCursorEntry& entry : kCursors) {
    if (entry.Cursor == Index) return win::LoadCursorA(nullptr, entry.Id);
  }
  return win::LoadCursorA(nullptr, win::IDC_ARROW);
}

Integer TScreen::GetWidth() const { return win::GetSystemMetrics(win::SM_CXSCREEN); }

Integer TScreen::GetHeight() const { return win::GetSystemMetrics(win::SM_CYSCREEN); }

}  // namespace vcl
