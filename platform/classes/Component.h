#pragma once
// TComponent: owned objects with names, free notification and component state.
//
// An owner frees the components it owns. A component that holds a reference to another asks it
// for free notification (FreeNotification) and is told with Notification(opRemove) when it goes;
// the link is kept on both sides, so either one going away cleans up the other.
//
// Owners find their components by name through an index, and free-notification links are sets,
// so a form of a hundred thousand components loads and frees in time linear in their number.

#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/classes/ComponentLinks.h"
#include "platform/classes/Persistent.h"
#include "platform/classes/Sets.h"
#include "platform/classes/TypInfo.h"

namespace vcl {

enum TComponentStateItem {
  csLoading,
  csReading,
  csWriting,
  csDestroying,
  csDesigning,
  csAncestor,
  csUpdating,
  csFixups,
  csFreeNotification,
  csInline,
  csDesignInstance,
};
ZU_ENUM(TComponentStateItem, csLoading, csReading, csWriting, csDestroying, csDesigning, csAncestor,
        csUpdating, csFixups, csFreeNotification, csInline, csDesignInstance)
using TComponentState = TSet<TComponentStateItem>;

enum TOperation { opInsert, opRemove };
ZU_ENUM(TOperation, opInsert, opRemove)

// The identifier rules of component names: a letter or '_', then letters, digits and '_'.
bool IsValidIdent(std::string_view name);

class TComponent : public TPersistent {
  ZU_CLASS(TComponent, TPersistent)
  ZU_PUBLISHED_TABLE

  using TGetChildProc = std::function<void(TComponent* child)>;

  // Inserts the component into its owner's list; a designing owner makes it designing too.
  explicit TComponent(TComponent* AOwner);
  // Frees the owned components; tells observers and the owner if BeforeDestruction did not.
  ~TComponent() override;
  // Sets csDestroying, tells the observers and the owner while the object is still whole.
  void BeforeDestruction() override;

  TComponent* GetOwner() const override { return FOwner; }
  String GetNamePath() const override { return FName; }

  const String& GetName() const { return FName; }
  // Raises EComponentError for a name that is not an identifier or that another component of
  // the same owner already has (compared without regard to case). An empty name is allowed.
  void SetName(const String& NewName);
  Integer GetTag() const { return FTag; }
  void SetTag(Integer Value) { FTag = Value; }

  TComponentState GetComponentState() const { return FComponentState; }
  // For the form reader and writer: csLoading, csReading, csWriting, csFixups...
  void IncludeState(TComponentStateItem item) { FComponentState.Include(item); }
  void ExcludeState(TComponentStateItem item) { FComponentState.Exclude(item); }
  bool IsDesigning() const { return FComponentState.Contains(csDesigning); }
  bool IsLoading() const { return FComponentState.Contains(csLoading); }
  bool IsDestroying() const { return FComponentState.Contains(csDestroying); }

  Integer GetComponentCount() const { return Integer(FComponents.size()); }
  // Raises EListError for an index out of range.
  TComponent* GetComponent(Integer Index) const;
  // The position in the owner's list, -1 without owner.
  Integer GetComponentIndex() const;
  void SetComponentIndex(Integer Value);
  // Case-insensitive; nullptr for an empty name or no match.
  TComponent* FindComponent(std::string_view AName) const;

  void InsertComponent(TComponent* AComponent);
  // Makes room for `count` more owned components, or free-notification links: for a reader
  // about to make many.
  void ReserveComponents(std::size_t count);
  void ReserveFreeNotifications(std::size_t count);
  void RemoveComponent(TComponent* AComponent);
  void DestroyComponents();

  // Asks AComponent to send Notification(AComponent, opRemove) to this component when it is
  // freed, and the other way round.
  void FreeNotification(TComponent* AComponent);
  void RemoveFreeNotification(TComponent* AComponent);

  // csDesigning for this component and, with setChildren, for the components it owns.
  void SetDesigning(bool Value, bool SetChildren = true);
  void SetInline(bool Value);
  void SetAncestor(bool Value);
  // Sets csDestroying (and the same for owned components), once.
  void Destroying();

  // Called by the reader after every property and reference of the form is set; clears
  // csLoading. Overrides call the inherited Loaded.
  virtual void Loaded();
  // The form reader calls these on every component of the file it reads: the first before the
  // component's first property, the second once every Loaded of the file has run (in the order
  // of Loaded). A windowed control keeps its alignment off in between and aligns once.
  virtual void FormLoadStarted() {}
  virtual void FormLoadFinished() {}
  virtual void Updating() { FComponentState.Include(csUpdating); }
  virtual void Updated() { FComponentState.Exclude(csUpdating); }

  // The framework's streaming hooks, overridden by controls and forms.
  virtual bool HasParent() const { return false; }
  virtual TComponent* GetParentComponent() const { return nullptr; }
  virtual void SetParentComponent(TComponent* Value) { (void)Value; }
  virtual void GetChildren(const TGetChildProc& Proc, TComponent* Root) {
    (void)Proc;
    (void)Root;
  }
  virtual TComponent* GetChildOwner() { return nullptr; }
  virtual TComponent* GetChildParent() { return this; }

 protected:
  // Told about components inserted into or removed from this one's owner and about freed
  // components this one asked to be notified of. The base forwards to the owned components,
  // except while this one is being destroyed (they all go too) and, for insertions, while it
  // loads (the components a file creates hold no references yet).
  virtual void Notification(TComponent* AComponent, TOperation Operation);
  virtual void ValidateRename(TComponent* AComponent, const String& CurName, const String& NewName);
  virtual void ValidateInsert(TComponent* AComponent) { (void)AComponent; }

 private:
  void Insert(TComponent* AComponent);
  void Remove(TComponent* AComponent);
  void AddFreeNotifier(TComponent* AComponent);
  void RemoveFreeNotifier(TComponent* AComponent);
  void NotifyObserversOfRemoval();
  void LeaveOwner();

  TComponent* FOwner = nullptr;
  String FName;
  Integer FTag = 0;
  TComponentState FComponentState;
  std::vector<TComponent*> FComponents;
  // The owned components with a name, by their name in upper case (names are ASCII identifiers).
  std::unordered_map<String, TComponent*> FNamed;
  TComponentLinks FFreeNotifies;
};

}  // namespace vcl
