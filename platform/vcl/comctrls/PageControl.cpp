/*
 * Keeps the list of pages, the tabs and the visible page in step. FPages holds the sheets in page
 * order, while the inherited tab list has entries just for sheets with FTabShowing set, so page
 * and tab positions can differ. Sheets join by SetPageControl and InsertPage and leave by
 * RemovePage. A tab the user picks arrives in Change, and UpdateActivePage finds its page;
 * SetActivePage goes the other way, from page to tab. Both end in ChangeActivePage, which swaps
 * visibility and focus. The tab index is a position, so it is set again after steps that shift
 * tabs.
 */
#include "platform/vcl/comctrls/PageControl.h"

#include <algorithm>

#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/RtlConsts.h"
#include "platform/user/Input.h"
#include "platform/user/VirtualKeys.h"
#include "platform/user/Window.h"
#include "platform/vcl/forms/Form.h"
#include "platform/vcl/graphics/ImgList.h"
#include "platform/vcl/stdctrls/ControlPublishing.h"

namespace vcl {

// ---- TTabSheet

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner) {
  SetAlign(alClient);
  FControlStyle = FControlStyle + TControlStyle{csAcceptsControls, csNoDesignVisible,
                                                 csParentBackground};
  SetVisible(false);
}

TTabSheet::~TTabSheet() {
  if (FPageControl) FPageControl->RemovePage(this);
}

void TTabSheet::BeforeDestruction() {
  if (FPageControl) FPageControl->RemovePage(this);
  TWinControl::BeforeDestruction();
}

void TTabSheet::SetPageControl(TPageControl* APageControl) {
  if (APageControl == FPageControl) return;
  if (FPageControl) FPageControl->RemovePage(this);
  // The parent is set before InsertPage, because InsertPage can make this sheet the active page
  // and show it at once.
  SetParent(APageControl);
  if (APageControl) APageControl->InsertPage(this);
}

void TTabSheet::SetParentComponent(TComponent* Value) {
  if (auto* pageControl = dynamic_cast<TPageControl*>(Value)) {
    SetPageControl(pageControl);
    return;
  }
  TWinControl::SetParentComponent(Value);
}

Integer TTabSheet::GetPageIndex() const {
  if (!FPageControl) return -1;
  const auto& pages = FPageControl->FPages;
  return Integer(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::SetPageIndex(Integer Value) {
  if (FPageControl) FPageControl->MovePage(this, Value);
}

Integer TTabSheet::GetTabIndex() const {
  if (!FTabShowing) return -1;
  Integer index = 0;
  // Counts the showing tabs ahead of this one. With pages A, B, C and no tab for B, C has page
  // index 2 but tab index 1.
  for (TTabSheet* page : FPageControl->FPages) {
    if (page == this) break;
    if (page->FTabShowing) ++index;
  }
  return index;
}

void TTabSheet::SetTabVisible(bool Value) {
  if (Value == FTabVisible) return;
  FTabVisible = Value;
  UpdateTabShowing();
}

void TTabSheet::SetImageIndex(TImageIndex Value) {
  if (Value == FImageIndex) return;
  FImageIndex = Value;
  if (FTabShowing) FPageControl->UpdateTab(this);
}

void TTabSheet::UpdateTabShowing() { SetTabShowing(FPageControl && FTabVisible); }

void TTabSheet::SetTabShowing(bool Value) {
  if (Value == FTabShowing) return;
  if (Value) {
    // The flag goes up first: InsertTab asks GetTabIndex for the place, which is -1 while the flag
    // is down.
    FTabShowing = true;
    FPageControl->InsertTab(this);
  } else {
    // The index is read while the flag is still up. The flag is then cleared before DeleteTab, so
    // that the positions of later tabs no longer count this sheet.
    const Integer index = GetTabIndex();
    FTabShowing = false;
    FPageControl->DeleteTab(this, index);
  }
}

void TTabSheet::DoShow() {
  if (FOnShow) FOnShow(this);
}

void TTabSheet::DoHide() {
  if (FOnHide) FOnHide(this);
}

void TTabSheet::CMShowingChanged(TMessage& Message) {
  TWinControl::CMShowingChanged(Message);
  if (GetShowing()) {
    DoShow();
  } else {
    DoHide();
  }
}

void TTabSheet::CMTextChanged(TMessage& Message) {
  TWinControl::CMTextChanged(Message);
  if (FTabShowing) FPageControl->UpdateTab(this);
}

ZU_PUBLISHED_BEGIN(TTabSheet)
  using P = TControlProperty;
  p.Redeclare<Integer>("Left").Stored(false);
  p.Redeclare<Integer>("Top").Stored(false);
  p.Redeclare<Integer>("Width").Stored(false);
  p.Redeclare<Integer>("Height").Stored(false);
  p.Int("BorderWidth", &ThisClass::GetBorderWidth, &ThisClass::SetBorderWidth).Default(0);
  PublishControlProperties(p, table, {P::Caption, P::DragMode, P::Enabled, P::Font});
  ZU_PROPERTY(Int, ImageIndex).Default(0);
  PublishControlProperties(p, table, {P::Constraints});
  // Not stored: GetChildren hands out the pages in order, and InsertPage appends them in the order
  // they come.
  ZU_PROPERTY(Int, PageIndex).Stored(false);
  PublishControlProperties(p, table, {P::ParentFont, P::ParentShowHint, P::ShowHint});
  ZU_PROPERTY(Bool, TabVisible).Default(true);
  p.Bool("Visible", &ThisClass::GetVisible, &ThisClass::SetVisible).Stored(false);
  PublishControlProperties(p, table,
                           {P::OnContextPopup, P::OnDragDrop, P::OnDragOver, P::OnEndDrag,
                            P::OnEnter, P::OnExit});
  ZU_EVENT(OnHide);
  PublishControlProperties(p, table, {P::OnMouseDown, P::OnMouseMove, P::OnMouseUp, P::OnResize});
  ZU_EVENT(OnShow);
  PublishControlProperties(p, table, {P::OnStartDrag});
ZU_PUBLISHED_END

// ---- TPageControl

TPageControl::TPageControl(TComponent* AOwner) : TCustomTabControl(AOwner) {
  FControlStyle = TControlStyle{csDoubleClicks, csOpaque};
}

TPageControl::~TPageControl() {
  // A sheet destroyed after this finds no page control, so it does not call RemovePage on one that
  // is going away.
  for (TTabSheet* page : FPages) page->FPageControl = nullptr;
  FPages.clear();
}

TTabSheet* TPageControl::GetPage(Integer Index) const {
  if (Index < 0 || Index >= GetPageCount())
    throw EListError(Format(SListIndexError, {Index}));
  return FPages[std::size_t(Index)];
}

Integer TPageControl::GetActivePageIndex() const {
  return FActivePage ? FActivePage->GetPageIndex() : -1;
}

void TPageControl::SetActivePageIndex(Integer Value) {
  SetActivePage(Value >= 0 && Value < GetPageCount() ? FPages[std::size_t(Value)] : nullptr);
}

void TPageControl::SetActivePage(TTabSheet* Page) {
  if (Page && Page->FPageControl != this) return;
  ChangeActivePage(Page);
  if (!Page) {
    SetWindowTabIndex(-1);
  } else if (Page == FActivePage) {
    // A page without a tab may be active; its tab index is then -1. SetWindowTabIndex is used
    // instead of SetTabIndex, whose override would come back here through UpdateActivePage.
    SetWindowTabIndex(Page->GetTabIndex());
  }
}

void TPageControl::SetTabIndex(Integer Value) {
  TCustomTabControl::SetTabIndex(Value);
  UpdateActivePage();
}

// Swaps the visible page and leaves the tab selection to the caller. FActivePage changes last, so
// handlers run by the SetVisible calls still read the old page there.
void TPageControl::ChangeActivePage(TTabSheet* Page) {
  if (Page == FActivePage) return;
  TCustomForm* form = GetParentForm(this);
  const bool focusLeaves =
      form && FActivePage && FActivePage->ContainsControl(form->GetActiveControl());
  if (Page) {
    Page->BringToFront();
    Page->SetVisible(true);
  }
  // The focus must not stay on a control that is about to be hidden.
  if (focusLeaves && CanFocus()) form->SetActiveControl(this);
  if (FActivePage) FActivePage->SetVisible(false);
  FActivePage = Page;
}

void TPageControl::UpdateActivePage() {
  const Integer index = GetTabIndex();
  SetActivePage(index >= 0 ? static_cast<TTabSheet*>(GetTabs()->GetObject(index)) : nullptr);
}

void TPageControl::InsertPage(TTabSheet* Page) {
  // UpdateTabShowing comes last: it tests FPageControl, and the tab's position is worked out by
  // walking FPages.
  FPages.push_back(Page);
  Page->FPageControl = this;
  Page->UpdateTabShowing();
}

// Only the removal of the active page moves the page control on to another page.
void TPageControl::RemovePage(TTabSheet* Page) {
  // The successor is looked up while Page still has its place in FPages. With A, B, C, removing B
  // gives C and removing C goes round to A; a lone page gets itself back, which counts as none.
  // While designing, pages with TabVisible off are candidates too.
  TTabSheet* next = FindNextPage(Page, true, !IsDesigning());
  if (next == Page) next = nullptr;
  const bool wasActive = Page == FActivePage;
  // With no active page left, DeleteTab does not pick a neighbouring tab; the successor found
  // above is applied at the end.
  if (wasActive) ChangeActivePage(nullptr);
  Page->SetTabShowing(false);
  Page->FPageControl = nullptr;
  FPages.erase(std::find(FPages.begin(), FPages.end(), Page));
  if (wasActive) {
    SetActivePage(next);
  } else if (FActivePage) {
    SetWindowTabIndex(FActivePage->GetTabIndex());
  }
}

void TPageControl::InsertTab(TTabSheet* Page) {
  // Inserting the first tab makes TabsChanged select it, and UpdateActivePage below then shows its
  // page. If a page is already active, its index is set again because the new tab may have pushed
  // it along.
  GetTabs()->InsertObject(Page->GetTabIndex(), Page->GetCaption(), Page);
  if (FActivePage) SetWindowTabIndex(FActivePage->GetTabIndex());
  UpdateActivePage();
}

void TPageControl::DeleteTab(TTabSheet* Page, Integer Index) {
  const bool active = Page == FActivePage;
  GetTabs()->Delete(Index);
  if (active) {
    // Takes the tab that slid into the gap, else the new last one. Of three tabs, deleting index 1
    // selects min(1, 1) = 1, deleting index 2 selects min(2, 1) = 1; deleting a lone tab gives
    // min(0, -1) = -1, no page.
    SetWindowTabIndex(std::min(Index, GetTabs()->GetCount() - 1));
    UpdateActivePage();
  } else if (FActivePage) {
    SetWindowTabIndex(FActivePage->GetTabIndex());
  }
}

void TPageControl::UpdateTab(TTabSheet* Page) {
  GetTabs()->SetString(Page->GetTabIndex(), Page->GetCaption());
  UpdateTabs();
}

void TPageControl::MovePage(TTabSheet* Page, Integer NewIndex) {
  // Page is in FPages, so the upper bound is at least 0. The index is the final place: moving A to
  // 2 in A, B, C, D gives B, C, A, D.
  NewIndex = std::clamp(NewIndex, 0, GetPageCount() - 1);
  const Integer oldTab = Page->GetTabIndex();
  FPages.erase(std::find(FPages.begin(), FPages.end(), Page));
  FPages.insert(FPages.begin() + NewIndex, Page);
  if (oldTab < 0) return;
  GetTabs()->Move(oldTab, Page->GetTabIndex());
  if (FActivePage) SetWindowTabIndex(FActivePage->GetTabIndex());
}

TTabSheet* TPageControl::FindNextPage(TTabSheet* CurPage, bool GoForward,
                                      bool CheckTabVisible) const {
  const Integer count = GetPageCount();
  if (count == 0) return nullptr;
  Integer start = Integer(std::find(FPages.begin(), FPages.end(), CurPage) - FPages.begin());
  // A page not in the list, null included, starts so that the first step lands on the first page
  // going forward or on the last going back.
  if (start == count) start = GoForward ? count - 1 : 0;
  Integer i = start;
  do {
    // Adding count keeps the remainder from going negative: from 0 of 3 pages, back gives (0 + 3 -
    // 1) % 3 = 2. The start is tested last, so CurPage itself can be the answer.
    i = GoForward ? (i + 1) % count : (i + count - 1) % count;
    TTabSheet* page = FPages[std::size_t(i)];
    if (!CheckTabVisible || page->GetTabVisible()) return page;
  } while (i != start);
  return nullptr;
}

void TPageControl::SelectNextPage(bool GoForward, bool CheckTabVisible) {
  TTabSheet* page = FindNextPage(FActivePage, GoForward, CheckTabVisible);
  if (!page || page == FActivePage || !CanChange()) return;
  SetActivePage(page);
  Change();
}

void TPageControl::Change() {
  // Shows the page before OnChange is raised. SelectNextPage can bring in a page without a tab,
  // and the test on the index keeps UpdateActivePage from hiding it again.
  if (GetTabIndex() >= 0) UpdateActivePage();
  TCustomTabControl::Change();
}

Integer TPageControl::GetImageIndex(Integer TabIndex) {
  auto* page = static_cast<TTabSheet*>(GetTabs()->GetObject(TabIndex));
  Integer index = page ? page->GetImageIndex() : TabIndex;
  if (FOnGetImageIndex) FOnGetImageIndex(this, TabIndex, index);
  return index;
}

void TPageControl::CMDialogKey(TMessage& Message) {
  const bool focusInside =
      HandleAllocated() && (Focused() || win::IsChild(GetHandle(), win::GetFocus()));
  if (focusInside && Message.WParam == win::VK_TAB && win::GetKeyState(win::VK_CONTROL) < 0) {
    // GetKeyState is negative while a key is down, so forward means Shift is up. The key counts as
    // handled even if the page stays.
    SelectNextPage(win::GetKeyState(win::VK_SHIFT) >= 0);
    Message.Result = 1;
    return;
  }
  TCustomTabControl::CMDialogKey(Message);
}

void TPageControl::GetChildren(const TGetChildProc& Proc, TComponent*) {
  for (TTabSheet* page : FPages) Proc(page);
}

void TPageControl::Loaded() {
  TCustomTabControl::Loaded();
  // TabIndex is not stored; after loading it is derived from the active page.
  if (FActivePage) SetWindowTabIndex(FActivePage->GetTabIndex());
}

ZU_PUBLISHED_BEGIN(TPageControl)
  using P = TControlProperty;
  ZU_PROPERTY(Component, ActivePage);
  PublishControlProperties(p, table,
                           {P::Align, P::Anchors, P::BiDiMode, P::Constraints, P::DockSite,
                            P::DragCursor, P::DragKind, P::DragMode, P::Enabled, P::Font});
  ZU_PROPERTY(Bool, HotTrack).Default(false);
  ZU_PROPERTY(Component, Images);
  ZU_PROPERTY(Bool, MultiLine).Default(false);
  PublishControlProperties(p, table, {P::ParentBiDiMode, P::ParentFont, P::ParentShowHint});
  ZU_PROPERTY(Bool, RaggedRight).Default(false);
  ZU_PROPERTY(Bool, ScrollOpposite).Default(false);
  PublishControlProperties(p, table, {P::ShowHint});
  ZU_PROPERTY(Enum, Style).Default(tsTabs);
  ZU_PROPERTY(Int, TabIndex).Stored(false);
  PublishControlProperties(p, table, {P::TabOrder});
  ZU_PROPERTY(Enum, TabPosition).Default(tpTop);
  p.Bool("TabStop", &ThisClass::GetTabStop, &ThisClass::SetTabStop).Default(true);
  PublishControlProperties(p, table, {P::Visible});
  ZU_EVENT(OnChange);
  ZU_EVENT(OnChanging);
  PublishControlProperties(p, table,
                           {P::OnContextPopup, P::OnDragDrop, P::OnDragOver, P::OnEndDock,
                            P::OnEndDrag, P::OnEnter, P::OnExit});
  ZU_EVENT(OnGetImageIndex);
  PublishControlProperties(p, table,
                           {P::OnMouseDown, P::OnMouseMove, P::OnMouseUp, P::OnResize,
                            P::OnStartDock, P::OnStartDrag});
ZU_PUBLISHED_END

}  // namespace vcl
