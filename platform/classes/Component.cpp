/*
 * Keeps a tree of owned components and, beside it, free-notification links. Insert and Remove
 * change an owner's list, its name index and the child's FOwner together; InsertComponent and
 * RemoveComponent wrap them with checks and Notification. A link sits in the sets of both
 * components, so either end can undo it. BeforeDestruction marks the subtree as destroying, tells
 * the observers and leaves the owner; the destructor repeats these steps for whatever is left and
 * also frees the owned components.
 */
#include "platform/classes/Component.h"

#include <algorithm>

#include "platform/rtl/Format.h"
#include "platform/rtl/RtlConsts.h"
#include "platform/rtl/StringUtils.h"

namespace vcl {

namespace {

bool IsIdentStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsIdentChar(char c) { return IsIdentStart(c) || (c >= '0' && c <= '9'); }

// Names compare without regard to (ASCII) case: the key of a name in an owner's index.
String NameKey(std::string_view name) {
  String key(name);
  for (char& c : key) {
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  }
  return key;
}

}  // namespace

bool IsValidIdent(std::string_view name) {
  if (name.empty() || !IsIdentStart(name.front())) return false;
  return std::all_of(name.begin() + 1, name.end(), IsIdentChar);
}

ZU_PUBLISHED_BEGIN(TComponent)
  // The name is written in the object header of a form file, not as a property.
  ZU_PROPERTY(Str, Name).Stored(false);
  ZU_PROPERTY(Int, Tag).Default(0);
ZU_PUBLISHED_END

TComponent::TComponent(TComponent* AOwner) {
  // This runs before the derived parts are built: a sibling that hears opInsert sees a bare
  // TComponent without a name.
  if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
  // After BeforeDestruction, Destroying returns at once and normally the owned components are all
  // that is left to handle. Virtual calls on this object now end in TComponent's own versions.
  Destroying();
  NotifyObserversOfRemoval();
  DestroyComponents();
  LeaveOwner();
}

void TComponent::BeforeDestruction() {
  Destroying();
  NotifyObserversOfRemoval();
  LeaveOwner();
}

void TComponent::Destroying() {
  if (FComponentState.Contains(csDestroying)) return;
  FComponentState.Include(csDestroying);
  for (TComponent* c : FComponents) c->Destroying();
}

void TComponent::NotifyObserversOfRemoval() {
  // Each observer is unlinked before it hears of the removal, so it may drop other links freely.
  while (TComponent* observer = FFreeNotifies.Last()) {
    // Taking the observer out first also lets the loop end; Last is asked again each round because
    // the callback may change the set.
    FFreeNotifies.Remove(observer);
    observer->RemoveFreeNotifier(this);
    observer->Notification(this, opRemove);
  }
  FComponentState.Exclude(csFreeNotification);
}

void TComponent::LeaveOwner() {
  if (FOwner) FOwner->RemoveComponent(this);
}

void TComponent::DestroyComponents() {
  // The owner is going away: its components leave without telling their siblings.
  while (!FComponents.empty()) {
    TComponent* instance = FComponents.back();
    // Remove clears FOwner before Free, so the child's LeaveOwner does nothing and no opRemove
    // goes round the remaining siblings.
    Remove(instance);
    instance->Free();
  }
}

void TComponent::SetName(const String& NewName) {
  if (FName == NewName) return;
  if (!NewName.empty() && !IsValidIdent(NewName))
    throw EComponentError(Format(SInvalidName, {NewName}));
  if (FOwner) {
    FOwner->ValidateRename(this, FName, NewName);
  } else {
    ValidateRename(nullptr, FName, NewName);
  }
  // The old key has to go while FName still holds the old name. A change of case alone, Edit1 to
  // EDIT1, erases and rewrites the same key.
  if (FOwner && !FName.empty()) FOwner->FNamed.erase(NameKey(FName));
  FName = NewName;
  if (FOwner && !FName.empty()) FOwner->FNamed[NameKey(FName)] = this;
}

void TComponent::ValidateRename(TComponent* AComponent, const String& CurName,
                                const String& NewName) {
  // A change of case alone skips the lookup, which would find the component itself under the same
  // key.
  if (AComponent && !SameText(CurName, NewName) && AComponent->FOwner == this &&
      FindComponent(NewName))
    throw EComponentError(Format(SDuplicateName, {NewName}));
}

TComponent* TComponent::GetComponent(Integer Index) const {
  if (Index < 0 || Index >= GetComponentCount()) throw EListError(Format(SListIndexError, {Index}));
  return FComponents[std::size_t(Index)];
}

Integer TComponent::GetComponentIndex() const {
  if (!FOwner) return -1;
  auto& list = FOwner->FComponents;
  return Integer(std::find(list.begin(), list.end(), this) - list.begin());
}

void TComponent::SetComponentIndex(Integer Value) {
  if (!FOwner) return;
  auto& list = FOwner->FComponents;
  Integer current = GetComponentIndex();
  Integer last = Integer(list.size()) - 1;
  // Value is the position in the finished list: in A, B, C, D, moving A to 2 gives B, C, A, D, and
  // 9 is cut to 3. The list holds at least this component, so last is not below 0.
  Value = std::clamp(Value, 0, last);
  if (Value == current) return;
  list.erase(list.begin() + current);
  list.insert(list.begin() + Value, this);
}

TComponent* TComponent::FindComponent(std::string_view AName) const {
  if (AName.empty()) return nullptr;
  const auto it = FNamed.find(NameKey(AName));
  return it == FNamed.end() ? nullptr : it->second;
}

void TComponent::ReserveComponents(std::size_t count) {
  FComponents.reserve(FComponents.size() + count);
  FNamed.reserve(FNamed.size() + count);
}

void TComponent::ReserveFreeNotifications(std::size_t count) { FFreeNotifies.Reserve(count); }

void TComponent::InsertComponent(TComponent* AComponent) {
  // An override of either check can refuse by throwing; the component then still has its old
  // owner.
  ValidateInsert(AComponent);
  ValidateRename(AComponent, String(), AComponent->FName);
  if (AComponent->FOwner) AComponent->FOwner->RemoveComponent(AComponent);
  Insert(AComponent);
  if (IsDesigning()) AComponent->SetDesigning(true);
  Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
  // Notification comes first, while the component is still in the list with its FOwner set, so it
  // can hear of its own removal too.
  Notification(AComponent, opRemove);
  Remove(AComponent);
}

void TComponent::Insert(TComponent* AComponent) {
  FComponents.push_back(AComponent);
  AComponent->FOwner = this;
  if (!AComponent->FName.empty()) FNamed[NameKey(AComponent->FName)] = AComponent;
}

// Components mostly leave newest first (an owner freeing them, a form being torn down), so the
// search runs from the end.
void TComponent::Remove(TComponent* AComponent) {
  const auto it = std::find(FComponents.rbegin(), FComponents.rend(), AComponent);
  // base() of a reverse iterator points one element further on, hence the step: for B in A, B, C,
  // it.base() is at C and std::next(it).base() at B.
  if (it != FComponents.rend()) FComponents.erase(std::next(it).base());
  if (!AComponent->FName.empty()) {
    const auto named = FNamed.find(NameKey(AComponent->FName));
    // Insert overwrites an existing entry, so the key may belong to another component by now; that
    // entry must stay.
    if (named != FNamed.end() && named->second == AComponent) FNamed.erase(named);
  }
  AComponent->FOwner = nullptr;
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
  // The links are dropped ahead of the early return, so this happens even during destruction.
  if (Operation == opRemove && AComponent) RemoveFreeNotification(AComponent);
  if (IsDestroying() || (Operation == opInsert && IsLoading())) return;
  // Walk down from the end; a notified component may remove itself or others from the list.
  std::size_t i = FComponents.size();
  while (i > 0) {
    --i;
    FComponents[i]->Notification(AComponent, Operation);
    // If the call shrank the list from 5 to 2 while i was 4, i becomes 2 and the next round visits
    // 1.
    i = std::min(i, FComponents.size());
  }
}

void TComponent::FreeNotification(TComponent* AComponent) {
  if (!AComponent || AComponent == this) return;
  // Adding an existing link changes nothing, so after repeated calls one RemoveFreeNotification is
  // enough.
  AddFreeNotifier(AComponent);
  AComponent->AddFreeNotifier(this);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
  if (!AComponent) return;
  RemoveFreeNotifier(AComponent);
  AComponent->RemoveFreeNotifier(this);
}

void TComponent::AddFreeNotifier(TComponent* AComponent) {
  FFreeNotifies.Add(AComponent);
  FComponentState.Include(csFreeNotification);
}

void TComponent::RemoveFreeNotifier(TComponent* AComponent) {
  FFreeNotifies.Remove(AComponent);
  if (FFreeNotifies.Empty()) FComponentState.Exclude(csFreeNotification);
}

void TComponent::SetDesigning(bool Value, bool SetChildren) {
  if (Value) {
    FComponentState.Include(csDesigning);
  } else {
    FComponentState.Exclude(csDesigning);
  }
  if (SetChildren) {
    for (TComponent* c : FComponents) c->SetDesigning(Value, true);
  }
}

void TComponent::SetInline(bool Value) {
  if (Value) {
    FComponentState.Include(csInline);
  } else {
    FComponentState.Exclude(csInline);
  }
}

void TComponent::SetAncestor(bool Value) {
  if (Value) {
    FComponentState.Include(csAncestor);
  } else {
    FComponentState.Exclude(csAncestor);
  }
  for (TComponent* c : FComponents) c->SetAncestor(Value);
}

void TComponent::Loaded() { FComponentState.Exclude(csLoading); }

}  // namespace vcl
