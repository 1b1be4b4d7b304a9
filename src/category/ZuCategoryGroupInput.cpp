/*
 * Turns mouse, wheel, keyboard and hint messages into highlighting, scrolling and selecting
 * categories. Mouse and keys share one highlighted category, FHighlighted, and FMouseInside
 * decides which of them steers it. Clicks, Enter and Space end in SelectCustomCategory, which
 * changes the selection, scrolls the category into view and runs the click handlers. Those
 * handlers may free the group, so code that goes on using it afterwards asks a deletion guard
 * first.
 */
#include "platform/gdi/SystemMetrics.h"
#include "platform/user/Sound.h"
#include "platform/user/VirtualKeys.h"
#include "platform/vcl/controls/DeletionGuard.h"
#include "src/category/ZuCategoryGroup.h"
#include "src/package/ZuResources.h"

namespace zu {

using vcl::Integer;
using vcl::TRect;

namespace {

// The two halves are read as signed numbers: a low word of 0xFFFF gives x = -1, as happens on a
// monitor left of the primary one.
vcl::TPoint PointOf(win::LPARAM LParam) {
  return vcl::TPoint{win::GET_X_LPARAM(LParam), win::GET_Y_LPARAM(LParam)};
}

}  // namespace

// ---- Change notification

bool TZuCustomCategoryGroup::CanChangeCategory(TZuCategoryGroupItem* Item, TZuItemChange Change) {
  // While loading, changes pass unasked. The answer starts as true, so a handler that leaves it
  // alone permits the change.
  if (IsLoading() || !FOnChanging) return true;
  bool allow = true;
  FOnChanging(this, Item, Change, allow);
  return allow;
}

void TZuCustomCategoryGroup::CategoryChanged(TZuCategoryGroupItem* Item, TZuItemChange Change) {
  if (FOnChange && !IsLoading()) FOnChange(this, Item, Change);
}

// ---- Selection

void TZuCustomCategoryGroup::PlayClick() const {
  win::PlaySoundA(win::MAKEINTRESOURCEA(win::WORD(kClickSoundResource)), LibraryModule(),
                  win::SND_RESOURCE | win::SND_ASYNC);
}

// Every handler on the way may free the group or take the category out of it; the selection
// stops where that happened.
void TZuCustomCategoryGroup::SelectCustomCategory(TZuCategoryGroupItem* Item) {
  if (!Item || !Item->GetVisible() || !Item->ItemEnabled()) return;
  vcl::TDeletionGuard guard(this);
  const Integer id = Item->GetID();
  // The guard is asked first because FCategories may not be touched once the group is gone. The ID
  // is taken before any handler runs, so the search never reads a category that may be deleted.
  auto stillThere = [&] { return guard.Alive() && FCategories->FindItemID(id) != nullptr; };
  if (FSingleSelected) {
    FCategories->CheckSingleItem(Item->GetIndex());
  } else {
    Item->SetSelected(!Item->GetSelected());
  }
  if (!stillThere()) return;
  MakeVisible(Item);
  if (FPlaySound) PlayClick();
  if (FOnCategoryClick) FOnCategoryClick(this, Item);
  if (!stillThere()) return;
  Item->Execute(this);
  if (!stillThere()) return;
  // With AllowAllUp off one category must stay selected: clicking the only selected one in a
  // multiple selection toggles it off above, the count is 0, and it is selected again here.
  if (!FAllowAllUp && FCategories->SelectedCount() == 0) Item->SetSelected(true);
}

// ---- Mouse

void TZuCustomCategoryGroup::TrackPointer(vcl::TPoint Point) {
  HighLightCategory(GetCategoryAtXY(Point.x, Point.y));
  FMouseInside = true;
}

void TZuCustomCategoryGroup::WMMouseMove(vcl::TMessage& Message) {
  TrackPointer(PointOf(Message.LParam));
  inherited::WMMouseMove(Message);
}

void TZuCustomCategoryGroup::CMMouseEnter(vcl::TMessage& Message) {
  inherited::CMMouseEnter(Message);
  FMouseInside = true;
}

void TZuCustomCategoryGroup::CMMouseLeave(vcl::TMessage& Message) {
  FMouseInside = false;
  HighLightCategory(nullptr);
  inherited::CMMouseLeave(Message);
}

// The click selects the category the last mouse move highlighted.
void TZuCustomCategoryGroup::WMLButtonDown(vcl::TMessage& Message) {
  vcl::TDeletionGuard guard(this);
  inherited::WMLButtonDown(Message);
  if (!guard.Alive()) return;
  // Taking the focus may run handlers as well, hence the second look at the guard before
  // FHighlighted is read.
  if (!IsDesigning() && !IsLoading() && CanFocus()) SetFocus();
  if (guard.Alive()) SelectCustomCategory(FHighlighted);
}

void TZuCustomCategoryGroup::WMMouseWheel(vcl::TMessage& Message) {
  vcl::TDeletionGuard guard(this);
  inherited::WMMouseWheel(Message);
  if (!guard.Alive()) return;
  const Integer delta = win::GET_WHEEL_DELTA_WPARAM(Message.WParam);
  // One message scrolls by one category, whatever the size of the delta: 120 and 240 both give
  // -FCategoryHeight.
  ScrollVertically(delta > 0 ? -FCategoryHeight : delta < 0 ? FCategoryHeight : 0);
  // Scrolling puts another category under a resting pointer, so the highlight is found anew. Wheel
  // messages carry screen coordinates, unlike mouse moves.
  TrackPointer(ScreenToClient(PointOf(Message.LParam)));
}

void TZuCustomCategoryGroup::WMHScroll(vcl::TMessage& Message) {
  inherited::WMHScroll(Message);
  // The background stays fixed to the client area while the categories move over it, so pixels
  // shifted by the scroll cannot be kept.
  Invalidate();
}

void TZuCustomCategoryGroup::WMVScroll(vcl::TMessage& Message) {
  inherited::WMVScroll(Message);
  Invalidate();
}

// The whole client area answers as client, whatever lies on it.
void TZuCustomCategoryGroup::WndProc(vcl::TMessage& Message) {
  if (Message.Msg == win::WM_NCHITTEST) return DefaultHandler(Message);
  inherited::WndProc(Message);
}

// ---- Keyboard

bool TZuCustomCategoryGroup::NavigationKey(vcl::Word Key) {
  // True means the key is used up, even when nothing moved: Up on the first category, or Enter
  // without a highlight, still ends here.
  switch (Key) {
    case win::VK_RETURN:
    case win::VK_SPACE:
      SelectCustomCategory(FHighlighted);
      return true;
    case win::VK_UP:
      FCategories->HighlightPrev(false);
      return true;
    case win::VK_DOWN:
      FCategories->HighlightNext(false);
      return true;
    case win::VK_PRIOR:
      FCategories->HighlightPrevPage();
      return true;
    case win::VK_NEXT:
      FCategories->HighlightNextPage();
      return true;
    case win::VK_HOME:
      FCategories->HighlightFirst();
      return true;
    case win::VK_END:
      FCategories->HighlightLast();
      return true;
    default:
      return false;
  }
}

// While the pointer is over the group the highlight belongs to the mouse: Enter and Space act
// on the first selected category instead.
void TZuCustomCategoryGroup::CNKeyDown(vcl::TMessage& Message) {
  const auto key = vcl::Word(Message.WParam);
  if (key == win::VK_TAB) {
    HighLightCategory(nullptr);
    return inherited::CNKeyDown(Message);
  }
  bool handled = false;
  if (FMouseInside) {
    handled = key == win::VK_RETURN || key == win::VK_SPACE;
    if (handled) SelectCustomCategory(FCategories->FirstSelectedCategory());
  } else {
    handled = NavigationKey(key);
  }
  if (handled) {
    // SelectCustomCategory may have freed the group, so from here on a handled key touches the
    // message and no member.
    Message.Result = 1;
    return;
  }
  inherited::CNKeyDown(Message);
}

// ---- Hints

void TZuCustomCategoryGroup::DoInfoTip(TZuCategoryGroupItem* Item, vcl::String& InfoTip) {
  if (FOnInfoTip) FOnInfoTip(this, Item, InfoTip);
}

// The cursor rectangle is the category's, in client coordinates: the hint is asked for again
// only when the pointer leaves the category.
void TZuCustomCategoryGroup::CMHintShow(vcl::TMessage& Message) {
  if (!FOnInfoTip) return inherited::CMHintShow(Message);
  auto* info = reinterpret_cast<vcl::THintInfo*>(Message.LParam);
  TZuCategoryGroupItem* item = GetCategoryAtXY(info->CursorPos.x, info->CursorPos.y);
  if (!item) return;
  // The handler gets the caption as the starting text and may replace it.
  vcl::String text = item->GetCaption();
  vcl::TDeletionGuard guard(this);
  const Integer id = item->GetID();
  DoInfoTip(item, text);
  if (!guard.Alive() || !FCategories->FindItemID(id)) return;
  const TRect r = GetCategoryDrawRect(item);
  const vcl::TPoint corner = ClientToScreen(vcl::TPoint{r.left, r.top});
  info->CursorRect = r;
  // The hint is placed from the category's corner, not from the pointer: a corner at (200, 300)
  // and a 32 by 32 cursor give (232, 332).
  info->HintPos = vcl::TPoint{corner.x + win::GetSystemMetrics(win::SM_CXCURSOR),
                              corner.y + win::GetSystemMetrics(win::SM_CYCURSOR)};
  info->HintMaxWidth = GetClientWidth();
  info->HintStr = text;
  Message.Result = 0;
}

}  // namespace zu
