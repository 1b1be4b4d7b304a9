#pragma once
// Actions: commands with a caption, a hint, an enabled, checked and visible state and an
// OnExecute handler, shared by the controls (and other clients) linked to them.
//
// A client holds a link (TBasicActionLink and descendants) to its action. When a property of
// a TCustomAction changes, the action tells every link first (SetCaption, SetEnabled...) and
// stores the new value after, so a link can compare the client's value with the action's old
// one (IsCaptionLinked...) and follow only while the client still shows the action's value.
// An action that is freed detaches its links without calling SetAction.

#include <vector>

#include "platform/classes/Component.h"
#include "platform/vcl/controls/ControlTypes.h"

namespace vcl {

class TBasicActionLink;
class TCustomActionList;

class TBasicAction : public TComponent {
  ZU_CLASS(TBasicAction, TComponent)
  ZU_PUBLISHED_TABLE

  explicit TBasicAction(TComponent* AOwner) : TComponent(AOwner) {}
  ~TBasicAction() override;

  // Runs OnExecute; false when there is none.
  virtual bool Execute();
  // Runs OnUpdate; false when there is none.
  virtual bool Update();
  // True when the action handles Target (the framework's target actions); the base does not.
  virtual bool HandlesTarget(TObject* Target) {
    (void)Target;
    return false;
  }

  void RegisterChanges(TBasicActionLink* Value);
  void UnRegisterChanges(TBasicActionLink* Value);
  Integer GetClientCount() const { return Integer(FClients.size()); }
  TBasicActionLink* GetClient(Integer Index) const { return FClients.at(std::size_t(Index)); }

  // The component that asked for the execution (the clicked control), during Execute.
  TComponent* GetActionComponent() const { return FActionComponent; }
  void SetActionComponent(TComponent* Value) { FActionComponent = Value; }

  const TNotifyEvent& GetOnExecute() const { return FOnExecute; }
  void SetOnExecute(const TNotifyEvent& Value);
  const TNotifyEvent& GetOnUpdate() const { return FOnUpdate; }
  void SetOnUpdate(const TNotifyEvent& Value) { FOnUpdate = Value; }

  TNotifyEvent FOnExecute;
  TNotifyEvent FOnUpdate;
  TNotifyEvent FOnChange;

 protected:
  // Runs after every change of a property.
  virtual void Change();
  void Notification(TComponent* AComponent, TOperation Operation) override;

  std::vector<TBasicActionLink*> FClients;

 private:
  TComponent* FActionComponent = nullptr;
};

// The link of one client to an action.
class TBasicActionLink : public TObject {
  ZU_CLASS(TBasicActionLink, TObject)

  explicit TBasicActionLink(TObject* AClient) { (void)AClient; }
  ~TBasicActionLink() override;

  TBasicAction* GetAction() const { return FAction; }
  virtual void SetAction(TBasicAction* Value);
  // Executes the action on behalf of Target.
  virtual bool Execute(TComponent* Target = nullptr);
  virtual bool Update();

  const TNotifyEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }

  // The action calls these when its own properties change.
  virtual void Change();
  virtual void SetOnExecute(const TNotifyEvent& Value) { (void)Value; }
  virtual bool IsOnExecuteLinked() const { return true; }
  // Binds the link to its client; called right after construction (see CreateActionLink).
  virtual void AssignClient(TObject* AClient) { (void)AClient; }

 protected:
  friend class TBasicAction;
  TBasicAction* FAction = nullptr;

 private:
  TNotifyEvent FOnChange;
};

// A link to a TCustomAction: the client follows each property it is linked for.
class TActionLink : public TBasicActionLink {
  ZU_CLASS(TActionLink, TBasicActionLink)

  using TBasicActionLink::TBasicActionLink;

  virtual bool IsCaptionLinked() const;
  virtual bool IsCheckedLinked() const;
  virtual bool IsEnabledLinked() const;
  virtual bool IsHelpContextLinked() const;
  virtual bool IsHintLinked() const;
  virtual bool IsImageIndexLinked() const;
  virtual bool IsShortCutLinked() const;
  virtual bool IsVisibleLinked() const;
  bool IsOnExecuteLinked() const override;

  virtual void SetCaption(const String& Value) { (void)Value; }
  virtual void SetChecked(bool Value) { (void)Value; }
  virtual void SetEnabled(bool Value) { (void)Value; }
  virtual void SetHelpContext(THelpContext Value) { (void)Value; }
  virtual void SetHint(const String& Value) { (void)Value; }
  virtual void SetImageIndex(Integer Value) { (void)Value; }
  virtual void SetShortCut(TShortCut Value) { (void)Value; }
  virtual void SetVisible(bool Value) { (void)Value; }
};

// An action that belongs to an action list.
class TContainedAction : public TBasicAction {
  ZU_CLASS(TContainedAction, TBasicAction)
  ZU_PUBLISHED_TABLE

  explicit TContainedAction(TComponent* AOwner) : TBasicAction(AOwner) {}
  ~TContainedAction() override;
  void BeforeDestruction() override;

  // The list's OnExecute/OnUpdate first; the action's own handler when the list left it.
  bool Execute() override;
  bool Update() override;

  TCustomActionList* GetActionList() const { return FActionList; }
  void SetActionList(TCustomActionList* Value);
  const String& GetCategory() const { return FCategory; }
  void SetCategory(const String& Value);
  // The position in the action list, -1 without list.
  Integer GetIndex() const;
  void SetIndex(Integer Value);

  bool HasParent() const override { return FActionList != nullptr; }

 protected:
  void Change() override;

 public:
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* AParent) override;

 private:
  friend class TCustomActionList;
  TCustomActionList* FActionList = nullptr;
  String FCategory;
};

class TCustomAction : public TContainedAction {
  ZU_CLASS(TCustomAction, TContainedAction)

  explicit TCustomAction(TComponent* AOwner) : TContainedAction(AOwner) {}

  // Updates first; a disabled action does not execute. With AutoCheck the check toggles.
  bool Execute() override;

  const String& GetCaption() const { return FCaption; }
  void SetCaption(const String& Value);
  bool GetChecked() const { return FChecked; }
  void SetChecked(bool Value);
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool Value);
  THelpContext GetHelpContext() const { return FHelpContext; }
  void SetHelpContext(THelpContext Value);
  const String& GetHint() const { return FHint; }
  void SetHint(const String& Value);
  TImageIndex GetImageIndex() const { return FImageIndex; }
  void SetImageIndex(TImageIndex Value);
  TShortCut GetShortCut() const { return FShortCut; }
  void SetShortCut(TShortCut Value);
  bool GetVisible() const { return FVisible; }
  void SetVisible(bool Value);
  bool GetAutoCheck() const { return FAutoCheck; }
  void SetAutoCheck(bool Value) { FAutoCheck = Value; }

 private:
  template <class F>
  void ForEachActionLink(F&& Tell);

  String FCaption;
  bool FChecked = false;
  bool FEnabled = true;
  THelpContext FHelpContext = 0;
  String FHint;
  TImageIndex FImageIndex = -1;
  TShortCut FShortCut = 0;
  bool FVisible = true;
  bool FAutoCheck = false;
};

class TAction : public TCustomAction {
  ZU_CLASS(TAction, TCustomAction)
  ZU_PUBLISHED_TABLE

  explicit TAction(TComponent* AOwner) : TCustomAction(AOwner) {}
};

using TActionEvent = TEvent<TBasicAction*, bool&>;

class TCustomActionList : public TComponent {
  ZU_CLASS(TCustomActionList, TComponent)

  explicit TCustomActionList(TComponent* AOwner) : TComponent(AOwner) {}
  ~TCustomActionList() override;

  Integer GetActionCount() const { return Integer(FActions.size()); }
  TContainedAction* GetAction(Integer Index) const { return FActions.at(std::size_t(Index)); }
  // OnExecute / OnUpdate of the list; true when the list handled the action.
  virtual bool ExecuteAction(TBasicAction* Action);
  virtual bool UpdateAction(TBasicAction* Action);

  // The image list the actions' ImageIndex refers to (any component; not owned).
  TComponent* GetImages() const { return FImages; }
  void SetImages(TComponent* Value);

  void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;

  TActionEvent FOnExecute;
  TActionEvent FOnUpdate;
  TNotifyEvent FOnChange;

 protected:
  friend class TContainedAction;
  void AddAction(TContainedAction* Action);
  void RemoveAction(TContainedAction* Action);
  virtual void Change();
  void Notification(TComponent* AComponent, TOperation Operation) override;

  std::vector<TContainedAction*> FActions;

 private:
  TComponent* FImages = nullptr;
};

class TActionList : public TCustomActionList {
  ZU_CLASS(TActionList, TCustomActionList)
  ZU_PUBLISHED_TABLE

  explicit TActionList(TComponent* AOwner) : TCustomActionList(AOwner) {}
};

}  // namespace vcl
