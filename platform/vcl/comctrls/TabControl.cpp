/*
 * Mirrors a list of captions into a native tab window and reports the user's choices back. FTabs
 * and FTabIndex are the lasting state; UpdateTabs refills the window from them when the list
 * changes or CreateWnd makes a new window. Edits of the list arrive in TabsChanged through its
 * change event. A user's selection comes in by CNNotify or, for an accelerator, by CMDialogChar,
 * and both ask CanChange before the virtual Change. Style properties take effect by remaking the
 * window, which makes CreateParams read the fields again.
 */
#include "platform/vcl/comctrls/TabControl.h"

#include <algorithm>

#include "platform/user/Messages.h"
#include "platform/user/WindowStyles.h"
#include "platform/user/controls/TabControl.h"
#include "platform/vcl/graphics/ImgList.h"
#include "platform/vcl/stdctrls/Accelerator.h"
#include "platform/vcl/stdctrls/ControlPublishing.h"

namespace vcl {

TCustomTabControl::TCustomTabControl(TComponent* AOwner) : TWinControl(AOwner) {
  FControlStyle = TControlStyle{csAcceptsControls, csDoubleClicks};
  SetBounds(GetLeft(), GetTop(), 289, 193);
  SetTabStop(true);
  FTabs = new TStringList();
  FTabs->FOnChange = [this](TObject* Sender) { TabsChanged(Sender); };
  FImageChangeLink = new TChangeLink();
  FImageChangeLink->SetOnChange([this](TObject* Sender) { ImageListChange(Sender); });
}

TCustomTabControl::~TCustomTabControl() {
  FreeAndNil(FImageChangeLink);
  FreeAndNil(FTabs);
}

// ---- Window

void TCustomTabControl::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  CreateSubClass(Params, win::WC_TABCONTROLA);
  Params.Style |= win::WS_CLIPCHILDREN;
  if (FMultiLine) Params.Style |= win::TCS_MULTILINE;
  if (FHotTrack) Params.Style |= win::TCS_HOTTRACK;
  if (FRaggedRight) Params.Style |= win::TCS_RAGGEDRIGHT;
  if (FScrollOpposite) Params.Style |= win::TCS_SCROLLOPPOSITE;
  switch (FStyle) {
    case tsButtons:
      Params.Style |= win::TCS_BUTTONS;
      break;
    case tsFlatButtons:
      Params.Style |= win::TCS_BUTTONS | win::TCS_FLATBUTTONS;
      break;
    case tsTabs:
      break;
  }
  switch (FTabPosition) {
    case tpBottom:
      Params.Style |= win::TCS_BOTTOM;
      break;
    case tpLeft:
      Params.Style |= win::TCS_VERTICAL;
      break;
    case tpRight:
      // In the Windows API TCS_RIGHT and TCS_BOTTOM are the same bit; TCS_VERTICAL decides which
      // is meant.
      Params.Style |= win::TCS_VERTICAL | win::TCS_RIGHT;
      break;
    case tpTop:
      break;
  }
  Params.WindowClass.style &= ~(win::CS_HREDRAW | win::CS_VREDRAW);
}

void TCustomTabControl::CreateWnd() {
  TWinControl::CreateWnd();
  if (FImages && FImages->HandleAllocated())
    win::SendMessageA(GetHandle(), win::TCM_SETIMAGELIST, 0,
                      reinterpret_cast<win::LPARAM>(FImages->GetHandle()));
  // A new window has no tabs, so they are put in before Realign, which needs the display area they
  // leave.
  UpdateTabs();
  Realign();
}

void TCustomTabControl::UpdateTabs() {
  if (!HandleAllocated()) return;
  const win::HWND window = GetHandle();
  win::SendMessageA(window, win::TCM_DELETEALLITEMS, 0, 0);
  for (Integer i = 0; i < FTabs->GetCount(); ++i) {
    // A local copy gives pszText a writable buffer that lives until the message returns.
    String caption = FTabs->GetString(i);
    win::TCITEMA item;
    item.mask = win::TCIF_TEXT | win::TCIF_IMAGE;
    item.pszText = caption.data();
    item.iImage = GetImageIndex(i);
    win::SendMessageA(window, win::TCM_INSERTITEMA, win::WPARAM(i),
                      reinterpret_cast<win::LPARAM>(&item));
  }
  // Deleting the items dropped the window's selection. TCM_SETCURSEL sends no TCN_SELCHANGE, so
  // restoring it raises no OnChange.
  if (FTabIndex >= 0) win::SendMessageA(window, win::TCM_SETCURSEL, win::WPARAM(FTabIndex), 0);
}

void TCustomTabControl::TabsChanged(TObject*) {
  const Integer count = FTabs->GetCount();
  // As the system's tab control does, the first tab is selected when it arrives.
  if (FTabCount == 0 && count > 0 && FTabIndex < 0) FTabIndex = 0;
  FTabCount = count;
  // Keeps the index inside the list: with the last of 3 tabs selected, removing one gives min(2,
  // 1) = 1, and clearing the list gives -1. The index stays a position, so TPageControl sets it
  // again after its own edits.
  FTabIndex = std::min(FTabIndex, count - 1);
  if (!HandleAllocated()) return;
  UpdateTabs();
  // The tab rows, and with them the display area, may have changed.
  Realign();
}

// ---- Selection

void TCustomTabControl::SetTabIndex(Integer Value) { SetWindowTabIndex(Value); }

// -1 passes and clears the index, but the window gets no message for it. Being non-virtual, this
// lets TPageControl move the selection without its SetTabIndex override switching pages.
void TCustomTabControl::SetWindowTabIndex(Integer Value) {
  if (Value < -1 || Value >= FTabs->GetCount()) return;
  FTabIndex = Value;
  if (HandleAllocated() && Value >= 0)
    win::SendMessageA(GetHandle(), win::TCM_SETCURSEL, win::WPARAM(Value), 0);
}

bool TCustomTabControl::CanChange() {
  bool allow = true;
  if (FOnChanging) FOnChanging(this, allow);
  return allow;
}

void TCustomTabControl::Change() {
  if (FOnChange) FOnChange(this);
}

Integer TCustomTabControl::GetImageIndex(Integer TabIndex) {
  Integer index = TabIndex;
  if (FOnGetImageIndex) FOnGetImageIndex(this, TabIndex, index);
  return index;
}

void TCustomTabControl::CNNotify(TMessage& Message) {
  const auto* note = reinterpret_cast<const win::NMHDR*>(Message.LParam);
  if (!note) return;
  if (note->code == win::TCN_SELCHANGING) {
    // A nonzero result makes the window refuse the change, hence the inversion. FTabIndex still
    // names the old tab while OnChanging runs.
    Message.Result = CanChange() ? 0 : 1;
  } else if (note->code == win::TCN_SELCHANGE) {
    // The window has already moved its selection, so the index is read back from it before Change.
    FTabIndex = Integer(win::SendMessageA(GetHandle(), win::TCM_GETCURSEL, 0, 0));
    Change();
  }
}

// An accelerator in a tab's caption selects that tab, as a click on it would.
void TCustomTabControl::CMDialogChar(TMessage& Message) {
  for (Integer i = 0; i < FTabs->GetCount(); ++i) {
    if (!IsAccel(Word(Message.WParam), FTabs->GetString(i)) || !CanFocus()) continue;
    // The key counts as handled even if OnChanging refuses, and tabs after the first match are not
    // tried.
    Message.Result = 1;
    if (CanChange()) {
      // Virtual: in a TPageControl this also shows the page.
      SetTabIndex(i);
      Change();
    }
    return;
  }
  TWinControl::CMDialogChar(Message);
}

void TCustomTabControl::Dispatch(TMessage& Message) {
  if (Message.Msg == CN_NOTIFY) {
    CNNotify(Message);
    return;
  }
  TWinControl::Dispatch(Message);
}

// ---- Geometry

TRect TCustomTabControl::GetTabDisplayRect() {
  TRect rect = GetClientRect();
  // With wParam 0 the message turns a window rectangle into the display area. Without a window the
  // whole client area is the answer.
  if (HandleAllocated()) Perform(win::TCM_ADJUSTRECT, 0, reinterpret_cast<win::LPARAM>(&rect));
  return rect;
}

void TCustomTabControl::AdjustClientRect(TRect& Rect) {
  // The incoming rectangle is replaced, not narrowed; the base then works on the display area.
  Rect = GetTabDisplayRect();
  TWinControl::AdjustClientRect(Rect);
}

Integer TCustomTabControl::IndexOfTabAt(Integer X, Integer Y) {
  if (!HandleAllocated()) return -1;
  win::TCHITTESTINFO info;
  info.pt = TPoint{X, Y};
  return Integer(win::SendMessageA(GetHandle(), win::TCM_HITTEST, 0,
                                   reinterpret_cast<win::LPARAM>(&info)));
}

void TCustomTabControl::CMFontChanged(TMessage& Message) {
  TWinControl::CMFontChanged(Message);
  Realign();
}

// ---- Appearance

template <class T>
void TCustomTabControl::SetStyleField(T& Field, T Value) {
  if (Value == Field) return;
  Field = Value;
  // Without a window the stored field is enough, as CreateParams reads it when one is made. Tabs
  // and selection survive the remake because they live in this object.
  if (HandleAllocated()) RecreateWnd();
}

void TCustomTabControl::SetHotTrack(bool Value) { SetStyleField(FHotTrack, Value); }

void TCustomTabControl::SetMultiLine(bool Value) { SetStyleField(FMultiLine, Value); }

void TCustomTabControl::SetRaggedRight(bool Value) { SetStyleField(FRaggedRight, Value); }

void TCustomTabControl::SetScrollOpposite(bool Value) { SetStyleField(FScrollOpposite, Value); }

void TCustomTabControl::SetStyle(TTabStyle Value) { SetStyleField(FStyle, Value); }

void TCustomTabControl::SetTabPosition(TTabPosition Value) { SetStyleField(FTabPosition, Value); }

void TCustomTabControl::SetImages(TCustomImageList* Value) {
  if (Value == FImages) return;
  if (FImages) {
    FImages->UnRegisterChanges(FImageChangeLink);
    FImages->RemoveFreeNotification(this);
  }
  FImages = Value;
  if (FImages) {
    FImages->RegisterChanges(FImageChangeLink);
    // The free notification makes the image list's destruction arrive in Notification, which drops
    // the pointer.
    FImages->FreeNotification(this);
  }
  ImageListChange(FImages);
}

void TCustomTabControl::ImageListChange(TObject*) {
  if (!HandleAllocated()) return;
  const win::HIMAGELIST list = FImages ? FImages->GetHandle() : nullptr;
  win::SendMessageA(GetHandle(), win::TCM_SETIMAGELIST, 0, reinterpret_cast<win::LPARAM>(list));
  // The size of the images can change the tabs' height, so the children are laid out again.
  Realign();
}

void TCustomTabControl::Notification(TComponent* AComponent, TOperation Operation) {
  TWinControl::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FImages) SetImages(nullptr);
}

ZU_PUBLISHED_BEGIN(TTabControl)
  using P = TControlProperty;
  PublishControlProperties(p, table,
                           {P::Align, P::Anchors, P::BiDiMode, P::Constraints, P::DockSite,
                            P::DragCursor, P::DragKind, P::DragMode, P::Enabled, P::Font});
  ZU_PROPERTY(Bool, HotTrack).Default(false);
  ZU_PROPERTY(Component, Images);
  ZU_PROPERTY(Bool, MultiLine).Default(false);
  PublishControlProperties(p, table,
                           {P::ParentBiDiMode, P::ParentFont, P::ParentShowHint});
  ZU_PROPERTY(Bool, RaggedRight).Default(false);
  ZU_PROPERTY(Bool, ScrollOpposite).Default(false);
  PublishControlProperties(p, table, {P::ShowHint});
  ZU_PROPERTY(Enum, Style).Default(tsTabs);
  PublishControlProperties(p, table, {P::TabOrder});
  ZU_PROPERTY(Enum, TabPosition).Default(tpTop);
  ZU_PROPERTY(Object, Tabs);
  // Listed after Tabs, because SetWindowTabIndex ignores an index the list does not reach yet.
  ZU_PROPERTY(Int, TabIndex).Default(-1);
  // Default has to match the constructor's SetTabStop(true), or a value left out of the form file
  // would load as something else.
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
