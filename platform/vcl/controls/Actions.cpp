/*
 * Lets one command drive several controls: an action pushes property changes to its registered
 * links and runs its handler when a link executes it. A setter in TCustomAction tells the links,
 * stores the value and then calls Change, which reaches the action's own listener and the action
 * list. Execution goes from the link through the action to the list's handler, and on to the
 * action's own handler if the list did not handle it. Actions and links point at each other, as do
 * actions and lists, so the register and remove methods update both ends together.
 */
#include "platform/vcl/controls/Actions.h"

#include <algorithm>

namespace vcl {

// ---- TBasicAction

ZU_PUBLISHED_BEGIN(TBasicAction)
ZU_PUBLISHED_END

TBasicAction::~TBasicAction() {
  while (!FClients.empty()) UnRegisterChanges(FClients.back());
}

// The result tells whether a handler was there, not what it did.
bool TBasicAction::Execute() {
  if (!FOnExecute) return false;
  FOnExecute(this);
  return true;
}

bool TBasicAction::Update() {
  if (!FOnUpdate) return false;
  FOnUpdate(this);
  return true;
}

void TBasicAction::RegisterChanges(TBasicActionLink* Value) {
  // The link must not be registered with another action at this point; SetAction unregisters it
  // first.
  Value->FAction = this;
  FClients.push_back(Value);
}

void TBasicAction::UnRegisterChanges(TBasicActionLink* Value) {
  auto it = std::find(FClients.begin(), FClients.end(), Value);
  if (it == FClients.end()) return;
  FClients.erase(it);
  Value->FAction = nullptr;
}

void TBasicAction::SetOnExecute(const TNotifyEvent& Value) {
  // Copy: a link may drop itself while told.
  std::vector<TBasicActionLink*> clients = FClients;
  // While the links are told, FOnExecute still holds the old handler. There is no test for an
  // equal value, so setting the same handler again tells them again.
  for (TBasicActionLink* link : clients) link->SetOnExecute(Value);
  FOnExecute = Value;
  Change();
}

// The links were told of the property itself; Change tells the action's own listener.
void TBasicAction::Change() {
  if (FOnChange) FOnChange(this);
}

void TBasicAction::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FActionComponent) FActionComponent = nullptr;
}

// ---- TBasicActionLink

TBasicActionLink::~TBasicActionLink() {
  if (FAction) FAction->UnRegisterChanges(this);
}

void TBasicActionLink::SetAction(TBasicAction* Value) {
  if (Value == FAction) return;
  if (FAction) FAction->UnRegisterChanges(this);
  FAction = nullptr;
  if (Value) Value->RegisterChanges(this);
}

bool TBasicActionLink::Execute(TComponent* Target) {
  if (!FAction) return false;
  // The action knows Target for the length of the call. FAction is tested again afterwards because
  // a handler may have unlinked this link or destroyed the action, whose destructor clears the
  // pointer.
  FAction->SetActionComponent(Target);
  bool done = false;
  try {
    done = FAction->Execute();
  } catch (...) {
    if (FAction) FAction->SetActionComponent(nullptr);
    throw;
  }
  if (FAction) FAction->SetActionComponent(nullptr);
  return done;
}

bool TBasicActionLink::Update() { return FAction && FAction->Update(); }

void TBasicActionLink::Change() {
  if (FOnChange) FOnChange(this);
}

// ---- TActionLink: linked for everything when the action is a TCustomAction

namespace {
bool IsCustomAction(const TBasicAction* action) {
  return action && action->InheritsFrom(TCustomAction::StaticClass());
}
}  // namespace

bool TActionLink::IsCaptionLinked() const { return IsCustomAction(FAction); }
bool TActionLink::IsCheckedLinked() const { return IsCustomAction(FAction); }
bool TActionLink::IsEnabledLinked() const { return IsCustomAction(FAction); }
bool TActionLink::IsHelpContextLinked() const { return IsCustomAction(FAction); }
bool TActionLink::IsHintLinked() const { return IsCustomAction(FAction); }
bool TActionLink::IsImageIndexLinked() const { return IsCustomAction(FAction); }
bool TActionLink::IsShortCutLinked() const { return IsCustomAction(FAction); }
bool TActionLink::IsVisibleLinked() const { return IsCustomAction(FAction); }
bool TActionLink::IsOnExecuteLinked() const { return IsCustomAction(FAction); }

// ---- TContainedAction

ZU_PUBLISHED_BEGIN(TContainedAction)
  ZU_PROPERTY(Str, Category);
ZU_PUBLISHED_END

TContainedAction::~TContainedAction() { SetActionList(nullptr); }

void TContainedAction::BeforeDestruction() {
  SetActionList(nullptr);
  TBasicAction::BeforeDestruction();
}

void TContainedAction::Change() {
  TBasicAction::Change();
  if (FActionList) FActionList->Change();
}

bool TContainedAction::Execute() {
  // The list is asked first; when its handler reports the action as handled, the action's own
  // OnExecute does not run.
  if (FActionList && FActionList->ExecuteAction(this)) return true;
  return TBasicAction::Execute();
}

bool TContainedAction::Update() {
  if (FActionList && FActionList->UpdateAction(this)) return true;
  return TBasicAction::Update();
}

void TContainedAction::SetActionList(TCustomActionList* Value) {
  if (Value == FActionList) return;
  if (FActionList) FActionList->RemoveAction(this);
  if (Value) Value->AddAction(this);
}

void TContainedAction::SetCategory(const String& Value) {
  if (Value == FCategory) return;
  FCategory = Value;
  // Just the list hears of a new category; the action's own OnChange is not raised.
  if (FActionList) FActionList->Change();
}

Integer TContainedAction::GetIndex() const {
  if (!FActionList) return -1;
  const auto& list = FActionList->FActions;
  return Integer(std::find(list.begin(), list.end(), this) - list.begin());
}

void TContainedAction::SetIndex(Integer Value) {
  if (!FActionList) return;
  auto& list = FActionList->FActions;
  const Integer current = GetIndex();
  // The action is in the list, so the upper bound is at least 0. The value is the final place:
  // with A, B, C, moving A to 5 becomes 2 and gives B, C, A.
  Value = std::clamp(Value, 0, Integer(list.size()) - 1);
  if (Value == current) return;
  list.erase(list.begin() + current);
  list.insert(list.begin() + Value, this);
  FActionList->Change();
}

TComponent* TContainedAction::GetParentComponent() const { return FActionList; }

void TContainedAction::SetParentComponent(TComponent* AParent) {
  if (auto* list = dynamic_cast<TCustomActionList*>(AParent)) SetActionList(list);
}

// ---- TCustomAction

template <class F>
void TCustomAction::ForEachActionLink(F&& Tell) {
  // Works on a copy, since a link may unregister while it is told. Links that are not a
  // TActionLink are passed over.
  std::vector<TBasicActionLink*> clients = FClients;
  for (TBasicActionLink* link : clients) {
    if (auto* actionLink = dynamic_cast<TActionLink*>(link)) Tell(actionLink);
  }
}

bool TCustomAction::Execute() {
  // OnUpdate runs first, so a handler can still switch Enabled off and stop this call.
  Update();
  if (!FEnabled) return false;
  // The check flips before the execute handlers run, so they read the new state, and it stays
  // flipped if none of them handles the action.
  if (FAutoCheck) SetChecked(!FChecked);
  return TContainedAction::Execute();
}

void TCustomAction::SetCaption(const String& Value) {
  if (Value == FCaption) return;
  // The setters below share this order: the links get the new value as an argument while the field
  // is still the old one, and Change comes after the store so its listeners read the new one. The
  // test above stops an equal value from telling anyone.
  ForEachActionLink([&](TActionLink* link) { link->SetCaption(Value); });
  FCaption = Value;
  Change();
}

void TCustomAction::SetChecked(bool Value) {
  if (Value == FChecked) return;
  ForEachActionLink([&](TActionLink* link) { link->SetChecked(Value); });
  FChecked = Value;
  Change();
}

void TCustomAction::SetEnabled(bool Value) {
  if (Value == FEnabled) return;
  ForEachActionLink([&](TActionLink* link) { link->SetEnabled(Value); });
  FEnabled = Value;
  Change();
}

void TCustomAction::SetHelpContext(THelpContext Value) {
  if (Value == FHelpContext) return;
  ForEachActionLink([&](TActionLink* link) { link->SetHelpContext(Value); });
  FHelpContext = Value;
  Change();
}

void TCustomAction::SetHint(const String& Value) {
  if (Value == FHint) return;
  ForEachActionLink([&](TActionLink* link) { link->SetHint(Value); });
  FHint = Value;
  Change();
}

void TCustomAction::SetImageIndex(TImageIndex Value) {
  if (Value == FImageIndex) return;
  ForEachActionLink([&](TActionLink* link) { link->SetImageIndex(Value); });
  FImageIndex = Value;
  Change();
}

void TCustomAction::SetShortCut(TShortCut Value) {
  if (Value == FShortCut) return;
  ForEachActionLink([&](TActionLink* link) { link->SetShortCut(Value); });
  FShortCut = Value;
  Change();
}

void TCustomAction::SetVisible(bool Value) {
  if (Value == FVisible) return;
  ForEachActionLink([&](TActionLink* link) { link->SetVisible(Value); });
  FVisible = Value;
  Change();
}

ZU_PUBLISHED_BEGIN(TAction)
  ZU_PROPERTY(Bool, AutoCheck).Default(false);
  ZU_PROPERTY(Str, Caption);
  ZU_PROPERTY(Bool, Checked).Default(false);
  ZU_PROPERTY(Bool, Enabled).Default(true);
  ZU_PROPERTY(Int, HelpContext).Default(0);
  ZU_PROPERTY(Str, Hint);
  ZU_PROPERTY(Int, ImageIndex).Default(-1);
  ZU_PROPERTY(Int, ShortCut).Default(0);
  ZU_PROPERTY(Bool, Visible).Default(true);
  p.Event("OnExecute", &TAction::FOnExecute);
  p.Event("OnUpdate", &TAction::FOnUpdate);
ZU_PUBLISHED_END

// ---- TCustomActionList

TCustomActionList::~TCustomActionList() {
  while (!FActions.empty()) FActions.back()->SetActionList(nullptr);
}

bool TCustomActionList::ExecuteAction(TBasicAction* Action) {
  // Stays false without a handler, so the action falls back to its own OnExecute.
  bool handled = false;
  if (FOnExecute) FOnExecute(this, Action, handled);
  return handled;
}

bool TCustomActionList::UpdateAction(TBasicAction* Action) {
  bool handled = false;
  if (FOnUpdate) FOnUpdate(this, Action, handled);
  return handled;
}

void TCustomActionList::SetImages(TComponent* Value) {
  if (Value == FImages) return;
  if (FImages) FImages->RemoveFreeNotification(this);
  FImages = Value;
  if (FImages) FImages->FreeNotification(this);
  Change();
}

void TCustomActionList::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
  for (TContainedAction* action : FActions) {
    // Passes on just the actions Root owns; one owned elsewhere stays in the list but is not
    // handed to Proc.
    if (action->GetOwner() == Root) Proc(action);
  }
}

void TCustomActionList::AddAction(TContainedAction* Action) {
  Action->FActionList = this;
  FActions.push_back(Action);
  Action->FreeNotification(this);
  Change();
}

void TCustomActionList::RemoveAction(TContainedAction* Action) {
  std::erase(FActions, Action);
  Action->FActionList = nullptr;
  Action->RemoveFreeNotification(this);
  Change();
}

void TCustomActionList::Change() {
  // RemoveAction calls this for each action while a list is torn down; the IsDestroying test keeps
  // the handler out of that.
  if (FOnChange && !IsDestroying()) FOnChange(this);
}

void TCustomActionList::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  if (AComponent == FImages) FImages = nullptr;
  // An action that already left the list fails the GetActionList test and is not removed twice.
  if (auto* action = dynamic_cast<TContainedAction*>(AComponent);
      action && action->GetActionList() == this)
    RemoveAction(action);
}

ZU_PUBLISHED_BEGIN(TActionList)
  p.Component("Images", &TActionList::GetImages, &TActionList::SetImages);
  p.Event("OnChange", &TActionList::FOnChange);
  p.Event("OnExecute", &TActionList::FOnExecute);
  p.Event("OnUpdate", &TActionList::FOnUpdate);
ZU_PUBLISHED_END

}  // namespace vcl
