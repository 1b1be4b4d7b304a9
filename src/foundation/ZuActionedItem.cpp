/*
 * Keeps a collection item in step with an assigned action. The link passes a property change on
 * only if its linked flag is set and a callback is assigned, and the constructor points those
 * callbacks at the item's virtual setters, which store the value and then call ItemChanged.
 * Assigning an action takes another path: the link reports it to ActionChanged, which copies the
 * whole state at once. Nothing flows back, so a value set on the item lasts until the action next
 * sends that property.
 */
#include "src/foundation/ZuActionedItem.h"

namespace zu {

// ---- TZuCustomActionLink

void TZuCustomActionLink::SetAction(vcl::TBasicAction* Value) {
  vcl::TActionLink::SetAction(Value);
  // Runs after the base call, so a handler that asks the link for its action already sees the new
  // one.
  if (FOnActionChange) FOnActionChange(Value);
}

void TZuCustomActionLink::SetCaption(const vcl::String& Value) {
  if (FCaptionLinked && FOnCaptionChange) FOnCaptionChange(Value);
}

void TZuCustomActionLink::SetChecked(bool Value) {
  if (FCheckedLinked && FOnCheckedChange) FOnCheckedChange(Value);
}

void TZuCustomActionLink::SetEnabled(bool Value) {
  if (FEnabledLinked && FOnEnabledChange) FOnEnabledChange(Value);
}

void TZuCustomActionLink::SetImageIndex(vcl::Integer Value) {
  if (FImageIndexLinked && FOnImageIndexChange) FOnImageIndexChange(Value);
}

void TZuCustomActionLink::SetVisible(bool Value) {
  if (FVisibleLinked && FOnVisibleChange) FOnVisibleChange(Value);
}

// ---- TZuActionedCollectionItem

TZuActionedCollectionItem::TZuActionedCollectionItem(vcl::TCollection* Collection)
    : vcl::TCollectionItem(Collection) {
  FActionLink = new TZuCustomActionLink(this);
  FActionLink->FOnActionChange = [this](vcl::TBasicAction* Action) { ActionChanged(Action); };
  // The callbacks reach the most derived setters, which descendants override.
  FActionLink->SetCaptionLinked(true);
  FActionLink->FOnCaptionChange = [this](const vcl::TCaption& Value) { SetCaption(Value); };
  FActionLink->SetImageIndexLinked(true);
  FActionLink->FOnImageIndexChange = [this](vcl::Integer Value) { SetImageIndex(Value); };
  FActionLink->SetVisibleLinked(true);
  FActionLink->FOnVisibleChange = [this](bool Value) { SetVisible(Value); };
  FActionLink->SetEnabledLinked(true);
  FActionLink->FOnEnabledChange = [this](bool Value) { SetEnabled(Value); };
  FActionLink->SetCheckedLinked(true);
  FActionLink->FOnCheckedChange = [this](bool Value) { SetChecked(Value); };
}

// The link's callbacks hold a bare pointer to this item, so the link must not outlive it.
TZuActionedCollectionItem::~TZuActionedCollectionItem() { vcl::FreeAndNil(FActionLink); }

void TZuActionedCollectionItem::SetCaption(const vcl::TCaption& Value) {
  FCaption = Value;
  ItemChanged();
}

void TZuActionedCollectionItem::SetImageIndex(vcl::TImageIndex Value) {
  FImageIndex = Value;
  ItemChanged();
}

void TZuActionedCollectionItem::SetVisible(bool Value) {
  FVisible = Value;
  ItemChanged();
}

void TZuActionedCollectionItem::SetEnabled(bool Value) {
  FEnabled = Value;
  ItemChanged();
}

void TZuActionedCollectionItem::SetChecked(bool Value) {
  FChecked = Value;
  ItemChanged();
}

bool TZuActionedCollectionItem::Execute(vcl::TComponent* Target) {
  if (!FActionLink->GetAction()) return false;
  return FActionLink->Execute(Target);
}

bool TZuActionedCollectionItem::ItemEnabled() const {
  const vcl::TBasicAction* action = FActionLink->GetAction();
  if (!action) return FEnabled;
  return FEnabled && action->GetOnExecute().Assigned();
}

void TZuActionedCollectionItem::ActionChanged(vcl::TBasicAction* Action) {
  auto* action = dynamic_cast<vcl::TCustomAction*>(Action);
  // Clearing the action also lands here, with null, and the item then keeps the values it last
  // had.
  if (!action) return;
  // Each setter reports on its own, so one assignment gives five ItemChanged calls unless a
  // descendant's setters differ.
  SetCaption(action->GetCaption());
  SetVisible(action->GetVisible());
  SetImageIndex(action->GetImageIndex());
  SetEnabled(action->GetEnabled());
  SetChecked(action->GetChecked());
}

}  // namespace zu
