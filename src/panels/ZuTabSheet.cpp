/*
 * Moves a panel from another form onto the sheet and undoes that when the sheet hides, changes its
 * page control or HostedPanel, or is destroyed. CreateForm finds or makes the form and TakePanel
 * moves the panel; FreeForm runs ReturnPanel, then Forget. FCreatedForm decides the ending: a
 * created form is freed with its panel, a found one gets the panel back. Free notifications clear
 * the pointers if the form or panel is destroyed by others.
 */
#include "src/panels/ZuTabSheet.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/RtlConsts.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/forms/Screen.h"
#include "src/panels/ZuPageControl.h"

namespace zu {

using vcl::String;

namespace {

constexpr const char* SHostedPanelName =
    "HostedPanel '%s' must name a form and a panel joined by '.'";
constexpr const char* SNotAFormClass = "Class %s is not a form class";

}  // namespace

TZuTabSheet::TZuTabSheet(vcl::TComponent* AOwner) : vcl::TTabSheet(AOwner) {}

void TZuTabSheet::BeforeDestruction() {
  // A form the sheet made goes with the sheet; a found one keeps its panel.
  if (FHostedForm) {
    // For a created form this does nothing: its panel stays on the sheet until the form, which
    // owns it, is freed below.
    ReturnPanel();
    if (FCreatedForm) {
      vcl::TCustomForm* form = FHostedForm;
      // Forget clears FHostedForm, hence the copy above. Calling it before Free means that the
      // form's removal notice finds no pointer left to match.
      Forget();
      form->Free();
    } else {
      Forget();
    }
  }
  vcl::TTabSheet::BeforeDestruction();
}

void TZuTabSheet::SetHostedPanel(const String& Value) {
  if (Value == FHostedPanel) return;
  if (!Value.empty() && Value.find('.') == String::npos)
    throw vcl::EInvalidOperation(vcl::Format(SHostedPanelName, {Value}));
  FHostedPanel = Value;
  // During loading only the name is stored, and Loaded makes the form once all properties are
  // read.
  if (!GetPageControl() || IsLoading()) return;
  FreeForm(IsActivePage());
  if (IsActivePage() || FAlwaysCreateHostedForm) CreateForm(true);
}

bool TZuTabSheet::GetTabVisible() const { return vcl::TTabSheet::GetTabVisible(); }

void TZuTabSheet::SetTabVisible(bool Value) {
  if (PageControlChanging() && !IsDesigning()) vcl::TTabSheet::SetTabVisible(Value);
}

void TZuTabSheet::SetPageControl(vcl::TPageControl* APageControl) {
  vcl::TPageControl* old = GetPageControl();
  if (APageControl == old) return;
  // Must run before the move: DoHide looks at the page control the sheet still belongs to and lets
  // the hosted form go on its account.
  DoHide();
  vcl::TTabSheet::SetPageControl(APageControl);
  // The control the sheet leaves may end up without an active page; if its index is -1 and it
  // still has pages, page 0 becomes active. A sheet that had no control settles the new one
  // instead.
  vcl::TPageControl* settle = old ? old : APageControl;
  if (settle && settle->GetActivePageIndex() < 0 && settle->GetPageCount() > 0)
    settle->SetActivePageIndex(0);
}

vcl::TCustomForm* TZuTabSheet::FindForm(const String& Name) {
  if (!vcl::Screen) return nullptr;
  for (vcl::Integer i = 0; i < vcl::Screen->GetFormCount(); ++i) {
    vcl::TCustomForm* form = vcl::Screen->GetForm(i);
    if (form->GetName() == Name) return form;
  }
  return nullptr;
}

void TZuTabSheet::CreateForm(bool Show) {
  // A second call while a form is hosted changes nothing, so DoShow can call this without
  // checking.
  if (!CanHost() || FHostedForm) return;
  const String formName = FormName();
  if (vcl::TCustomForm* found = FindForm(formName)) {
    FHostedForm = found;
    FCreatedForm = false;
    FHostedForm->FreeNotification(this);
  } else {
    FHostedForm = MakeForm(formName);
    FCreatedForm = true;
    FHostedForm->FreeNotification(this);
    // OnShow runs before TakePanel, so its handler still finds the panel on its own form.
    if (Show) DoShowForm();
  }
  TakePanel();
}

vcl::TCustomForm* TZuTabSheet::MakeForm(const String& Name) {
  // HostedPanel "Main.Left" leads to the class name "TMain". FindClass itself raises
  // EClassNotFound for an unregistered name.
  const String className = "T" + Name;
  vcl::TClass formClass = vcl::FindClass(className);
  // The static_cast below checks nothing, so the class has to be tested first.
  if (!formClass->InheritsFrom(vcl::TCustomForm::StaticClass()))
    throw vcl::EClassNotFound(vcl::Format(SNotAFormClass, {className}));
  auto* form = static_cast<vcl::TCustomForm*>(formClass->CreateComponent(vcl::Application));
  form->SetVisible(false);
  return form;
}

void TZuTabSheet::TakePanel() {
  auto* panel = dynamic_cast<vcl::TCustomPanel*>(FHostedForm->FindComponent(PanelName()));
  // If the form has no panel of that name, it stays hosted and the sheet stays empty.
  if (!panel) return;
  FPanel = panel;
  FPanelParent = panel->GetParent();
  FPanelCaption = panel->GetCaption();
  FPanelBorderStyle = panel->GetBorderStyle();
  // A found form may lose its panel while it lives on, so the panel is watched too. A created
  // form's own notice covers both.
  if (!FCreatedForm) FPanel->FreeNotification(this);
  panel->SetParent(this);
  panel->SetCaption("");
  panel->SetBorderStyle(vcl::bsNone);
}

void TZuTabSheet::ReturnPanel() {
  if (!FPanel || FCreatedForm) return;
  FPanel->RemoveFreeNotification(this);
  FPanel->SetParent(FPanelParent);
  FPanel->SetCaption(FPanelCaption);
  FPanel->SetBorderStyle(FPanelBorderStyle);
  FPanel = nullptr;
}

void TZuTabSheet::FreeForm(bool Hide) {
  if (IsDesigning() || !FHostedForm) return;
  if (Hide) DoHideForm();
  if (!FHostedForm) return;  // OnHide may have freed the form itself
  ReturnPanel();
  vcl::TCustomForm* form = FHostedForm;
  const bool created = FCreatedForm;
  Forget();
  if (created) form->Free();
}

void TZuTabSheet::Forget() {
  if (FHostedForm) FHostedForm->RemoveFreeNotification(this);
  if (FPanel) FPanel->RemoveFreeNotification(this);
  FHostedForm = nullptr;
  FPanel = nullptr;
  FPanelParent = nullptr;
  FCreatedForm = false;
}

// The handler receives the sheet as sender, and the form itself is not made visible.
void TZuTabSheet::DoShowForm() {
  if (!IsDesigning() && FHostedForm && FHostedForm->FOnShow) FHostedForm->FOnShow(this);
}

void TZuTabSheet::DoHideForm() {
  if (!IsDesigning() && FHostedForm && FHostedForm->FOnHide) FHostedForm->FOnHide(this);
}

void TZuTabSheet::Loaded() {
  vcl::TTabSheet::Loaded();
  if (FAlwaysCreateHostedForm) {
    // The form is made without its OnShow; later DoShow calls raise that event.
    CreateForm(false);
  } else if (IsActivePage()) {
    CreateForm(true);
  }
}

void TZuTabSheet::DoShow() {
  vcl::TTabSheet::DoShow();
  // Showing and hiding that happen while the page control has its changing flag set must not
  // create, free or notify a form.
  if (PageControlChanging() || IsLoading()) return;
  if (FAlwaysCreateHostedForm) {
    DoShowForm();
  } else {
    CreateForm(true);
  }
}

void TZuTabSheet::DoHide() {
  vcl::TTabSheet::DoHide();
  if (!GetPageControl() || PageControlChanging() || IsLoading()) return;
  if (FAlwaysCreateHostedForm) {
    DoHideForm();
  } else {
    FreeForm(true);
  }
}

void TZuTabSheet::Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) {
  vcl::TTabSheet::Notification(AComponent, Operation);
  if (Operation != vcl::opRemove) return;
  if (AComponent == FPanel) FPanel = nullptr;
  // The form owns the panel, so both pointers go together. FPanelParent may keep its old value,
  // because ReturnPanel stops at a null FPanel and TakePanel sets it anew.
  if (AComponent == FHostedForm) {
    FHostedForm = nullptr;
    FPanel = nullptr;
    FCreatedForm = false;
  }
}

bool TZuTabSheet::CanHost() const {
  return !IsDesigning() && !IsDestroying() && !FHostedPanel.empty();
}

bool TZuTabSheet::PageControlChanging() const {
  auto* pages = dynamic_cast<TZuPageControl*>(GetPageControl());
  return pages && pages->GetChanging();
}

bool TZuTabSheet::IsActivePage() const {
  return GetPageControl() && GetPageControl()->GetActivePage() == this;
}

// The name is split at its first dot: "Main.Left.Top" gives the form "Main" and the panel
// "Left.Top".
String TZuTabSheet::FormName() const { return FHostedPanel.substr(0, FHostedPanel.find('.')); }

String TZuTabSheet::PanelName() const {
  const auto dot = FHostedPanel.find('.');
  return dot == String::npos ? String() : FHostedPanel.substr(dot + 1);
}

ZU_PUBLISHED_BEGIN(TZuTabSheet)
  ZU_PROPERTY(Bool, AlwaysCreateHostedForm).Default(true);
  ZU_PROPERTY(Str, HostedPanel);
  p.Redeclare<bool>("TabVisible").NoDefault();
ZU_PUBLISHED_END

}  // namespace zu
