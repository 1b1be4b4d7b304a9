// TWinControl: the keyboard focus and the tab order.
#include <algorithm>

#include "platform/rtl/Format.h"
#include "platform/user/Input.h"
#include "platform/user/Window.h"
#include "platform/vcl/controls/ControlConsts.h"
#include "platform/vcl/controls/WinControl.h"
#include "platform/vcl/forms/Form.h"

namespace vcl {

// The control, its parents up to the form, and the form must all be visible and enabled.
bool TWinControl::CanFocus() const {
  const TCustomForm* form = GetParentForm(this);
  if (!form || !form->GetVisible() || !form->GetEnabled()) return false;
  // The walk stops at the form, whose state was checked above. A control without a form can't take
  // the focus.
  for (const TControl* c = this; c && c != form; c = c->GetParent()) {
    if (!c->GetVisible() || !c->GetEnabled()) return false;
  }
  return true;
}

// The handle is tested first because GetFocus can return null, which would equal the null handle
// of a control without a window.
bool TWinControl::Focused() const { return FHandle && win::GetFocus() == FHandle; }

void TWinControl::SetFocus() {
  if (TCustomForm* form = GetParentForm(this)) {
    // The form does the focusing, so its own record of the focused control stays right. Only a
    // control placed in a plain parent window sets the Windows focus itself.
    form->FocusControl(this);
  } else if (FParentWindow) {
    win::SetFocus(GetHandle());
  } else {
    throw EInvalidOperation(Format(SParentRequired, {GetName()}));
  }
}

void TWinControl::SetTabStop(bool Value) {
  if (Value == FTabStop) return;
  FTabStop = Value;
  if (FHandle) {
    // An existing window has to have its style bit changed too, as dialog navigation in Windows
    // reads that bit.
    const auto style = win::GetWindowLongA(FHandle, win::GWL_STYLE);
    win::SetWindowLongA(
        FHandle, win::GWL_STYLE,
        Value ? (style | win::LONG(win::WS_TABSTOP)) : (style & ~win::LONG(win::WS_TABSTOP)));
  }
  Perform(CM_TABSTOPCHANGED, 0, 0);
}

Integer TWinControl::GetTabOrder() const {
  if (!FParent) return -1;
  const auto& list = FParent->FTabList;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : Integer(it - list.begin());
}

void TWinControl::SetTabOrder(Integer Value) {
  if (!FParent) return;
  auto& list = FParent->FTabList;
  const Integer current = GetTabOrder();
  if (current < 0) return;
  // Values out of range go to the nearest end: in a list of 4, 10 becomes 3.
  Value = std::clamp(Value, 0, Integer(list.size()) - 1);
  if (Value == current) return;
  list.erase(list.begin() + current);
  // Value is the final index, because the control is already out of the list: moving A in A, B, C,
  // D to 2 leaves B, C, D and gives B, C, A, D.
  list.insert(list.begin() + Value, this);
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& List) const {
  for (TWinControl* control : FTabList) {
    // Each control comes before its own children, so tabbing enters a container before moving on
    // to its next sibling.
    List.push_back(control);
    control->GetTabOrderList(List);
  }
}

// The next control after CurControl in tab order (wrapping) that can take the focus.
TWinControl* TWinControl::FindNextControl(TWinControl* CurControl, bool GoForward,
                                          bool CheckTabStop, bool CheckParent) const {
  std::vector<TWinControl*> list;
  GetTabOrderList(list);
  if (list.empty()) return nullptr;
  const Integer count = Integer(list.size());
  Integer start = Integer(std::find(list.begin(), list.end(), CurControl) - list.begin());
  // An unknown or null CurControl starts so that the first step reaches an end of the list. With 5
  // entries, going forward starts at 4 and steps to 0, going back starts at 0 and steps to 4.
  if (start == count) start = GoForward ? count - 1 : 0;
  Integer i = start;
  // The starting control is tested last, so it is returned itself if no other one qualifies.
  do {
    i = GoForward ? (i + 1) % count : (i + count - 1) % count;
    TWinControl* candidate = list[std::size_t(i)];
    if (candidate->CanFocus() && (!CheckTabStop || candidate->FTabStop) &&
        (!CheckParent || candidate->FParent == this))
      return candidate;
  } while (i != start);
  return nullptr;
}

void TWinControl::SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop) {
  // Without the tab stop test the search is limited to direct children; with it, it covers all
  // levels. If nothing qualifies, the focus stays where it is.
  if (TWinControl* next = FindNextControl(CurControl, GoForward, CheckTabStop, !CheckTabStop))
    next->SetFocus();
}

void TWinControl::RemoveFocus(bool Removing) {
  // A control without a form has no focus record to clear, so nothing happens.
  if (TCustomForm* form = GetParentForm(this)) form->DefocusControl(this, Removing);
}

void TWinControl::WMSetFocus(TMessage& Message) { DefaultHandler(Message); }

void TWinControl::WMKillFocus(TMessage& Message) { DefaultHandler(Message); }

void TWinControl::CMEnter(TMessage&) { DoEnter(); }

void TWinControl::CMExit(TMessage&) { DoExit(); }

void TWinControl::DoEnter() {
  if (FOnEnter) FOnEnter(this);
}

void TWinControl::DoExit() {
  if (FOnExit) FOnExit(this);
}

// Broadcast stops at the first child that sets a nonzero Result. Windowed children send the
// message on to theirs in the same way.
void TWinControl::CMFocusChanged(TMessage& Message) { Broadcast(Message); }

}  // namespace vcl
