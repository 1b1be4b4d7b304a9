#pragma once
// TPageControl / TTabSheet: pages of controls, one shown at a time, chosen by tabs.
//
// A sheet joins a page control by its PageControl property (a form file sets it through the
// parent). Each sheet with TabVisible has a tab, in page order; the active page fills the display
// area and the others are hidden, each hearing DoShow and DoHide as it starts or stops showing.
// The user picks a page by its tab (OnChanging may refuse, OnChange follows) or with Ctrl+Tab
// and Ctrl+Shift+Tab; ActivePage, ActivePageIndex and TabIndex switch from code without asking.

#include <vector>

#include "platform/vcl/comctrls/TabControl.h"

namespace vcl {

class TPageControl;

class TTabSheet : public TWinControl {
  ZU_CLASS(TTabSheet, TWinControl)
  ZU_PUBLISHED_TABLE

  explicit TTabSheet(TComponent* AOwner);
  ~TTabSheet() override;
  // Leaves the page control while the sheet is still whole.
  void BeforeDestruction() override;

  TPageControl* GetPageControl() const { return FPageControl; }
  // Moves the sheet to the end of another page control (or out of any, with nullptr).
  virtual void SetPageControl(TPageControl* APageControl);
  // The position among the page control's pages, -1 outside one.
  Integer GetPageIndex() const;
  void SetPageIndex(Integer Value);
  // The position of the sheet's tab, -1 when it shows none.
  Integer GetTabIndex() const;
  virtual bool GetTabVisible() const { return FTabVisible; }
  virtual void SetTabVisible(bool Value);
  TImageIndex GetImageIndex() const { return FImageIndex; }
  void SetImageIndex(TImageIndex Value);

  void SetParentComponent(TComponent* Value) override;

  TNotifyEvent FOnShow;
  TNotifyEvent FOnHide;

 protected:
  // The sheet starts (DoShow) or stops (DoHide) showing: OnShow and OnHide.
  virtual void DoShow();
  virtual void DoHide();
  void CMShowingChanged(TMessage& Message) override;
  void CMTextChanged(TMessage& Message) override;

 private:
  friend class TPageControl;
  void SetTabShowing(bool Value);
  void UpdateTabShowing();

  TPageControl* FPageControl = nullptr;
  TImageIndex FImageIndex = 0;
  bool FTabVisible = true;
  bool FTabShowing = false;
};

class TPageControl : public TCustomTabControl {
  ZU_CLASS(TPageControl, TCustomTabControl)
  ZU_PUBLISHED_TABLE

  explicit TPageControl(TComponent* AOwner);
  ~TPageControl() override;

  Integer GetPageCount() const { return Integer(FPages.size()); }
  // Raises EListError for an index out of range.
  TTabSheet* GetPage(Integer Index) const;
  TTabSheet* GetActivePage() const { return FActivePage; }
  // Shows a page of this control (another's is ignored); nullptr shows none.
  void SetActivePage(TTabSheet* Page);
  Integer GetActivePageIndex() const;
  void SetActivePageIndex(Integer Value);
  // Selecting a tab from code shows its page.
  void SetTabIndex(Integer Value) override;

  // The page after (or before) CurPage, going round; with CheckTabVisible only pages with a
  // tab. nullptr when there is none.
  TTabSheet* FindNextPage(TTabSheet* CurPage, bool GoForward, bool CheckTabVisible) const;
  // Moves to the next page as the user would: OnChanging may refuse, OnChange follows.
  void SelectNextPage(bool GoForward, bool CheckTabVisible = true);

  void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;

 protected:
  void Loaded() override;
  void Change() override;
  Integer GetImageIndex(Integer TabIndex) override;
  void CMDialogKey(TMessage& Message) override;
  // Shows the page whose tab is selected.
  void UpdateActivePage();

 private:
  friend class TTabSheet;
  void InsertPage(TTabSheet* Page);
  void RemovePage(TTabSheet* Page);
  void InsertTab(TTabSheet* Page);
  void DeleteTab(TTabSheet* Page, Integer Index);
  void UpdateTab(TTabSheet* Page);
  void MovePage(TTabSheet* Page, Integer NewIndex);
  void ChangeActivePage(TTabSheet* Page);

  std::vector<TTabSheet*> FPages;
  TTabSheet* FActivePage = nullptr;
};

}  // namespace vcl
