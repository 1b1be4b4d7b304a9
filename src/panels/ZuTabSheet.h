#pragma once
// TZuTabSheet: a tab sheet that shows a panel of another form.
//
// HostedPanel names "Form.Panel". The sheet finds the form among the screen's forms by name, or
// creates it from the registered form class "T" + Form, and moves the form's panel named Panel
// onto itself (without its caption and border). The sheet's own showing and hiding call the hosted
// form's OnShow and OnHide. With AlwaysCreateHostedForm the form is made once, after loading, and
// kept; without it the form exists only while the sheet is its page control's visible page.
//
// The sheet frees only a form it created, and gives a found form's panel back when it lets the
// form go. While the form is being read, and at design time, no hosted form is made.

#include "platform/vcl/comctrls/PageControl.h"
#include "platform/vcl/extctrls/Panel.h"
#include "platform/vcl/forms/Form.h"

namespace zu {

class TZuTabSheet : public vcl::TTabSheet {
  ZU_CLASS(TZuTabSheet, vcl::TTabSheet)
  ZU_PUBLISHED_TABLE

  explicit TZuTabSheet(vcl::TComponent* AOwner);
  void BeforeDestruction() override;

  bool GetAlwaysCreateHostedForm() const { return FAlwaysCreateHostedForm; }
  void SetAlwaysCreateHostedForm(bool Value) { FAlwaysCreateHostedForm = Value; }
  vcl::String GetHostedPanel() const { return FHostedPanel; }
  // Raises EInvalidOperation for a non-empty name without "."; the sheet stays as it was.
  void SetHostedPanel(const vcl::String& Value);
  // Only a TZuPageControl applying its tab settings may change a sheet's tab.
  bool GetTabVisible() const override;
  void SetTabVisible(bool Value) override;
  void SetPageControl(vcl::TPageControl* APageControl) override;

  vcl::TCustomForm* GetHostedForm() const { return FHostedForm; }

  // Finds or creates the hosted form and takes its panel; with Show, a created form hears OnShow.
  // Raises EClassNotFound when "T" + the form name is not a registered form class.
  void CreateForm(bool Show);
  // Lets the hosted form go (with Hide, after its OnHide): a created form is freed, a found one
  // gets its panel back.
  void FreeForm(bool Hide);
  // The first of the screen's forms named Name, or nullptr.
  static vcl::TCustomForm* FindForm(const vcl::String& Name);

 protected:
  void DoShowForm();
  void DoHideForm();
  void Loaded() override;
  void DoShow() override;
  void DoHide() override;
  void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) override;

 private:
  bool CanHost() const;
  bool PageControlChanging() const;
  bool IsActivePage() const;
  vcl::String FormName() const;
  vcl::String PanelName() const;
  vcl::TCustomForm* MakeForm(const vcl::String& Name);
  void TakePanel();
  void ReturnPanel();
  void Forget();

  vcl::String FHostedPanel;
  vcl::TCustomForm* FHostedForm = nullptr;
  vcl::TCustomPanel* FPanel = nullptr;
  // What the panel had before the sheet took it, given back with a found form.
  vcl::TWinControl* FPanelParent = nullptr;
  vcl::String FPanelCaption;
  vcl::TBorderStyle FPanelBorderStyle = vcl::bsNone;
  bool FCreatedForm = false;
  bool FAlwaysCreateHostedForm = true;
};

}  // namespace zu
