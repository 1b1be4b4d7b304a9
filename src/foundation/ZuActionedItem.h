#pragma once
// A collection item whose caption, image, visibility, enabled and checked state can follow an
// action, and the action link that carries the action's changes to it.

#include "platform/classes/Collection.h"
#include "platform/vcl/controls/Actions.h"
#include "src/foundation/ZuCommonTypes.h"

namespace zu {

// Hands each property of the action to the client's callback while the client is linked for it,
// and tells the client whenever the action itself is set.
class TZuCustomActionLink : public vcl::TActionLink {
  ZU_CLASS(TZuCustomActionLink, vcl::TActionLink)

  explicit TZuCustomActionLink(vcl::TObject* AClient) : vcl::TActionLink(AClient) {}

  // The platform's, then OnActionChange (also when the action stays the same).
  void SetAction(vcl::TBasicAction* Value) override;

  void SetCaptionLinked(bool Value) { FCaptionLinked = Value; }
  void SetCheckedLinked(bool Value) { FCheckedLinked = Value; }
  void SetEnabledLinked(bool Value) { FEnabledLinked = Value; }
  void SetImageIndexLinked(bool Value) { FImageIndexLinked = Value; }
  void SetVisibleLinked(bool Value) { FVisibleLinked = Value; }
  bool IsCaptionLinked() const override { return FCaptionLinked; }
  bool IsCheckedLinked() const override { return FCheckedLinked; }
  bool IsEnabledLinked() const override { return FEnabledLinked; }
  bool IsImageIndexLinked() const override { return FImageIndexLinked; }
  bool IsVisibleLinked() const override { return FVisibleLinked; }

  // Called by the action when its property changes.
  void SetCaption(const vcl::String& Value) override;
  void SetChecked(bool Value) override;
  void SetEnabled(bool Value) override;
  void SetImageIndex(vcl::Integer Value) override;
  void SetVisible(bool Value) override;

  TCaptionChangeEvent FOnCaptionChange;
  TBooleanChangeEvent FOnCheckedChange;
  TBooleanChangeEvent FOnEnabledChange;
  TIntegerChangeEvent FOnImageIndexChange;
  TBooleanChangeEvent FOnVisibleChange;
  TActionChangeEvent FOnActionChange;

 private:
  bool FCaptionLinked = false;
  bool FCheckedLinked = false;
  bool FEnabledLinked = false;
  bool FImageIndexLinked = false;
  bool FVisibleLinked = false;
};

class TZuActionedCollectionItem : public vcl::TCollectionItem {
  ZU_CLASS(TZuActionedCollectionItem, vcl::TCollectionItem)

  explicit TZuActionedCollectionItem(vcl::TCollection* Collection);
  ~TZuActionedCollectionItem() override;

  const vcl::TCaption& GetCaption() const { return FCaption; }
  vcl::TImageIndex GetImageIndex() const { return FImageIndex; }
  // Calls the virtual SetImageIndex.
  void Set_ImageIndex(vcl::TImageIndex Value) { SetImageIndex(Value); }
  bool GetVisible() const { return FVisible; }
  bool GetEnabled() const { return FEnabled; }
  bool GetChecked() const { return FChecked; }

  vcl::TBasicAction* GetAction() const { return FActionLink->GetAction(); }
  void SetAction(vcl::TBasicAction* Value) { FActionLink->SetAction(Value); }
  TZuCustomActionLink* GetActionLink() const { return FActionLink; }

  // Runs when anything changed; descendants repaint.
  virtual void ItemChanged() {}
  // Store without comparing, then ItemChanged.
  virtual void SetCaption(const vcl::TCaption& Value);
  virtual void SetImageIndex(vcl::TImageIndex Value);
  virtual void SetVisible(bool Value);
  virtual void SetEnabled(bool Value);
  virtual void SetChecked(bool Value);
  // The action's execution on behalf of Target; false without action.
  virtual bool Execute(vcl::TComponent* Target);
  // Enabled, and with an action also that the action has an OnExecute handler.
  virtual bool ItemEnabled() const;

  // Copies caption, visibility, image, enabled and checked state from a TCustomAction, in that
  // order, through the virtual setters. Any other action, and none, copies nothing.
  void ActionChanged(vcl::TBasicAction* Action);

 protected:
  vcl::TCaption FCaption;
  vcl::TImageIndex FImageIndex = -1;
  bool FVisible = true;
  bool FEnabled = true;
  bool FChecked = false;

 private:
  TZuCustomActionLink* FActionLink = nullptr;
};

}  // namespace zu
