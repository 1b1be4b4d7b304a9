#pragma once
// TZuPageControl: a page control that can hide every tab and its page border, for page switchers
// driven by other controls.
//
// HideTabButtons hides the tabs of all its TZuTabSheets (applied after loading and on every change;
// the active page stays). NoBorder lets the pages cover the frame: the display area grows by 4
// pixels at the sides away from the tabs, 2 at the tabs' own side and 6 (4 with tabs on top) at
// the top. While the tab settings are being applied (Changing), the sheets neither make nor free
// hosted forms.

#include "platform/vcl/comctrls/PageControl.h"

namespace zu {

class TZuPageControl : public vcl::TPageControl {
  ZU_CLASS(TZuPageControl, vcl::TPageControl)
  ZU_PUBLISHED_TABLE

  explicit TZuPageControl(vcl::TComponent* AOwner);

  bool GetHideTabButtons() const { return FHideTabButtons; }
  void SetHideTabButtons(bool Value);
  bool GetChanging() const { return FChanging; }
  bool GetNoBorder() const { return FNoBorder; }
  void SetNoBorder(bool Value);

  // Gives every page the tab HideTabButtons asks for, keeping the active page. Not at design time.
  void SetTabs();

 protected:
  void Loaded() override;
  void WndProc(vcl::TMessage& Message) override;

 private:
  void AdjustForNoBorder(bool ToWindow, vcl::TRect& Rect) const;

  bool FHideTabButtons = true;
  bool FChanging = false;
  bool FNoBorder = true;
};

}  // namespace zu
