// TControl: the link to an action.
#include "platform/vcl/controls/Control.h"
#include "platform/vcl/controls/ControlActionLink.h"

namespace vcl {

TBasicAction* TControl::GetAction() const {
  return FActionLink ? FActionLink->GetAction() : nullptr;
}

void TControl::SetAction(TBasicAction* Value) {
  if (!Value) {
    // Values already copied from the action stay in the control; only the link goes.
    FreeAndNil(FActionLink);
    FControlStyle.Exclude(csActionClient);
    return;
  }
  FControlStyle.Include(csActionClient);
  // The factory returns a link already bound to this control. A later change of action reuses it.
  if (!FActionLink) FActionLink = GetActionLinkClass()(this);
  FActionLink->SetAction(Value);
  FActionLink->SetOnChange([this](TObject* Sender) { DoActionChange(Sender); });
  // An action that is still loading fills in only the values the control has at their defaults.
  ActionChange(Value, Value->IsLoading());
  // Asks to be told when the action is destroyed; Notification then calls SetAction(nullptr), so
  // the link keeps no dangling pointer.
  Value->FreeNotification(this);
}

TControlActionLinkClass TControl::GetActionLinkClass() const {
  return &CreateActionLink<TControlActionLink>;
}

void TControl::DoActionChange(TObject* Sender) {
  // A change reported by the linked action overwrites all five values, since CheckDefaults is
  // false.
  if (Sender == FActionLink) ActionChange(FActionLink->GetAction(), false);
}

// With CheckDefaults (while loading) only values the control still has at their defaults
// are taken over.
void TControl::ActionChange(TObject* Sender, bool CheckDefaults) {
  auto* action = dynamic_cast<TCustomAction*>(Sender);
  if (!action) return;
  // A caption equal to the name counts as a default: a control named Button1 with caption
  // "Button1" takes the action's caption, one with "Save" keeps its own.
  if (!CheckDefaults || GetCaption().empty() || GetCaption() == GetName())
    SetCaption(action->GetCaption());
  if (!CheckDefaults || GetEnabled()) SetEnabled(action->GetEnabled());
  if (!CheckDefaults || FHint.empty()) SetHint(action->GetHint());
  if (!CheckDefaults || FVisible) SetVisible(action->GetVisible());
  if (!CheckDefaults || FHelpContext == 0) SetHelpContext(action->GetHelpContext());
}

void TControl::InitiateAction() {
  if (FActionLink) FActionLink->Update();
}

// A control's own OnClick takes precedence over its action.
void TControl::Click() {
  if (FOnClick) {
    FOnClick(this);
  } else if (!IsDesigning() && FActionLink) {
    FActionLink->Execute(this);
  }
}

void TControl::DblClick() {
  if (FOnDblClick) FOnDblClick(this);
}

}  // namespace vcl
