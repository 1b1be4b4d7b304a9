#pragma once
// TControlActionLink: the link of a control to a TCustomAction. The control follows the
// action's caption, enabled state, hint, visibility, help context and OnExecute (as OnClick)
// while it still shows the action's previous value.

#include "platform/vcl/controls/Actions.h"
#include "platform/vcl/controls/Control.h"

namespace vcl {

class TControlActionLink : public TActionLink {
  ZU_CLASS(TControlActionLink, TActionLink)

  explicit TControlActionLink(TObject* AClient) : TActionLink(AClient) {}

  void AssignClient(TObject* AClient) override;
  TControl* GetClient() const { return FClient; }

  bool IsCaptionLinked() const override;
  bool IsEnabledLinked() const override;
  bool IsHelpContextLinked() const override;
  bool IsHintLinked() const override;
  bool IsVisibleLinked() const override;
  bool IsOnExecuteLinked() const override;

  void SetCaption(const String& Value) override;
  void SetEnabled(bool Value) override;
  void SetHelpContext(THelpContext Value) override;
  void SetHint(const String& Value) override;
  void SetVisible(bool Value) override;
  void SetOnExecute(const TNotifyEvent& Value) override;

 protected:
  TControl* FClient = nullptr;

 private:
  TCustomAction* CustomAction() const;
};

// Makes a link of class L for a client and binds it (the factory behind GetActionLinkClass).
template <class L>
TControlActionLink* CreateActionLink(TControl* Client) {
  auto* link = new L(Client);
  link->AssignClient(Client);
  return link;
}

}  // namespace vcl
