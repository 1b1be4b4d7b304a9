/*
 * Keeps a control's properties in step with its action. Each property setter first asks the
 * matching linked test, which compares the client's present value with the action's, so a value
 * the control was given for itself is left alone. The setters therefore have to run while the
 * action still holds its old value: once it has stored the new one, the two differ and nothing is
 * copied.
 */
#include "platform/vcl/controls/ControlActionLink.h"

namespace vcl {

void TControlActionLink::AssignClient(TObject* AClient) {
  // A client that is not a TControl leaves FClient null.
  FClient = dynamic_cast<TControl*>(AClient);
}

TCustomAction* TControlActionLink::CustomAction() const {
  return dynamic_cast<TCustomAction*>(FAction);
}

bool TControlActionLink::IsCaptionLinked() const {
  // The base test comes first, and && stops there when it fails, so the client and action are
  // dereferenced only after it has passed.
  return TActionLink::IsCaptionLinked() && FClient->GetCaption() == CustomAction()->GetCaption();
}

bool TControlActionLink::IsEnabledLinked() const {
  return TActionLink::IsEnabledLinked() && FClient->GetEnabled() == CustomAction()->GetEnabled();
}

bool TControlActionLink::IsHelpContextLinked() const {
  return TActionLink::IsHelpContextLinked() &&
         FClient->GetHelpContext() == CustomAction()->GetHelpContext();
}

bool TControlActionLink::IsHintLinked() const {
  return TActionLink::IsHintLinked() && FClient->GetHint() == CustomAction()->GetHint();
}

bool TControlActionLink::IsVisibleLinked() const {
  return TActionLink::IsVisibleLinked() && FClient->GetVisible() == CustomAction()->GetVisible();
}

bool TControlActionLink::IsOnExecuteLinked() const {
  // There is no value to compare here: an OnClick of the control's own breaks the link, matching
  // the precedence in Click.
  return TActionLink::IsOnExecuteLinked() && !FClient->FOnClick;
}

void TControlActionLink::SetCaption(const String& Value) {
  if (IsCaptionLinked()) FClient->SetCaption(Value);
}

void TControlActionLink::SetEnabled(bool Value) {
  if (IsEnabledLinked()) FClient->SetEnabled(Value);
}

void TControlActionLink::SetHelpContext(THelpContext Value) {
  if (IsHelpContextLinked()) FClient->SetHelpContext(Value);
}

void TControlActionLink::SetHint(const String& Value) {
  if (IsHintLinked()) FClient->SetHint(Value);
}

void TControlActionLink::SetVisible(bool Value) {
  if (IsVisibleLinked()) FClient->SetVisible(Value);
}

// The client runs the action's OnExecute through Execute; nothing to copy.
void TControlActionLink::SetOnExecute(const TNotifyEvent& Value) { (void)Value; }

}  // namespace vcl
