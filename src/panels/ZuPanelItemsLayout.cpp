// Panels: the registration, ranks and layout of their link items.

#include <algorithm>

#include "src/panels/ZuPanel.h"
#include "src/panels/ZuPanelMessages.h"

namespace zu {
namespace {

bool IsReading(const vcl::TComponent* Component) {
  return Component->GetComponentState().Contains(vcl::csReading);
}

// Sets bounds of an item the panel places, without the item reporting the move back.
void PlaceItem(TZuPanelItemBase* Item, vcl::Integer Left, vcl::Integer Top, vcl::Integer Width) {
  // A report from here would make the panel call OrderItems again while it is still placing items.
  Item->SetMoveNotify(false);
  Item->SetBounds(Left, Top, Width, Item->GetHeight());
  Item->SetMoveNotify(true);
}

}  // namespace

void TZuBasePanel::CMControlListChange(vcl::TMessage& Message) {
  TZuPanelItemsContainer::CMControlListChange(Message);
  auto* item = dynamic_cast<TZuPanelItem*>(reinterpret_cast<vcl::TControl*>(Message.WParam));
  if (!item || IsReading(item) || !FLinkItems) return;
  // An LParam of 0 means the control is leaving; an item being destroyed is taken out whatever the
  // LParam.
  if (Message.LParam == 0 || item->IsDestroying()) {
    FLinkItems->RemoveControl(item);
  } else {
    RegisterItem(item);
  }
  OrderItems(false);
}

void TZuBasePanel::RegisterItem(TZuPanelItem* Item) {
  // An item the list does not accept keeps its present look and rank.
  if (!FLinkItems->AddControl(Item)) return;
  FLinkItems->ApplyStyleToSingleItem(FLinkItems->IndexOf(Item), GetCurrentStyle());
  SetItemPreferedPosition(Item);
}

// Items read from a form file were inserted while they were being read, which registers
// nothing; they join the link items here, once everything is read.
void TZuBasePanel::RegisterStreamedItems() {
  for (vcl::TWinControl* holder :
       {static_cast<vcl::TWinControl*>(this), static_cast<vcl::TWinControl*>(FBody)}) {
    for (vcl::Integer i = 0; i < holder->GetControlCount(); ++i) {
      if (auto* item = dynamic_cast<TZuPanelItem*>(holder->GetControl(i))) RegisterItem(item);
    }
  }
}

void TZuBasePanel::SetItemPreferedPosition(TZuPanelItem* Item) {
  if (IsLoading()) return;
  // New items rank last: after UpdatePreferedPositions has numbered three items 0 to 2, the next
  // one gets 3.
  Item->SetSortingCriteria(FItemOrderCounter++);
}

void TZuBasePanel::UpdatePreferedPositions() {
  if (IsLoading()) return;
  FLinkItems->SortControls(true);
  FItemOrderCounter = 0;
  for (vcl::Integer i = 0; i < FLinkItems->GetCount(); ++i)
    FLinkItems->GetControls(i)->SetSortingCriteria(FItemOrderCounter++);
}

void TZuBasePanel::PMPanelItemMoved(vcl::TMessage& Message) {
  // At design time a dragged item gets a new rank from its position before the layout runs. At run
  // time the ranks stand, so automatic alignment puts a moved item back.
  if (IsDesigning()) UpdatePreferedPositions();
  auto* item = reinterpret_cast<vcl::TControl*>(Message.WParam);
  if (!item || !IsReading(item)) OrderItems(false);
}

void TZuBasePanel::OrderItems(bool) {
  if (IsLoading()) return;
  TZuPanelLinkItemStyle* style = GetCurrentStyle()->GetItems();
  if (!style->GetAutoAlign()) return Realign();
  FContentHeight = 0;
  // Without items the content height stays 0 and no control's height is touched.
  if (FLinkItems->GetCount() == 0) return;
  const vcl::TRect area = FBody->GetAdjustedClientRect();
  const vcl::Integer offset = style->GetAlignOffset();
  FLinkItems->SortControls(false);
  std::vector<TZuPanelItemBase*> laid;
  for (vcl::Integer i = 0; i < FLinkItems->GetCount(); ++i) {
    auto* item = dynamic_cast<TZuPanelItemBase*>(FLinkItems->GetItem(i));
    if (item && !item->IsDestroying() && (item->GetVisible() || IsDesigning()))
      laid.push_back(item);
  }
  // With the area's top at 30, an offset of 5 and two items 15 high, the items go to 35 and 55 and
  // the content height ends at 75. If no item is laid out, it is 35.
  vcl::Integer y = area.top + offset;
  FContentHeight = y;
  for (TZuPanelItemBase* item : laid) {
    PlaceItem(item, area.left + offset, y, area.right - area.left - 2 * offset);
    // The height is read after placing, since the new width may change that of an autosized item.
    y += item->GetHeight() + offset;
    FContentHeight = y;
  }
  if (!FAutoHeight) return;
  if (FState == psMaximized) {
    // During an animation the panel's height is left alone; FContentHeight already holds the new
    // value.
    if (!FAnimating) SetHeight(FContentHeight);
    return;
  }
  // The content height already counts the header: the area starts below it.
  FExpandedHeight = FContentHeight;
  if (IsDesigning()) {
    SetHeight(FContentHeight);
  } else {
    FBody->SetHeight(FContentHeight);
  }
}

void TZuBasePanel::OnItemsListChange(vcl::TObject*) {
  // A change of the list only repaints the items, and not even that while the panel is being
  // destroyed.
  if (IsDestroying()) return;
  for (vcl::Integer i = 0; i < FLinkItems->GetCount(); ++i) FLinkItems->GetItem(i)->Invalidate();
}

}  // namespace zu
