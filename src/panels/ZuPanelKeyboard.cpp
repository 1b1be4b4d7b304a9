// Panels: the item focus and the keys of the focused header.
//
// The keys and the item focus walk one list: the visible, enabled items by Top. So the item
// that counts as first or last for the arrows is the one the focus actually reaches.

#include <algorithm>

#include "platform/user/Input.h"
#include "platform/user/VirtualKeys.h"
#include "platform/vcl/controls/DeletionGuard.h"
#include "src/panels/ZuPanel.h"
#include "src/panels/ZuPanelMessages.h"

namespace zu {
namespace {

vcl::Integer FocusedIndex(const std::vector<TZuPanelItemBase*>& Items) {
  for (std::size_t i = 0; i < Items.size(); ++i)
    if (Items[i]->IsFocused()) return vcl::Integer(i);
  return -1;
}

void ShowFocus(TZuPanelItemBase* Item, bool Value) { Item->Perform(PM_FOCUS, Value ? 1 : 0, 0); }

}  // namespace

std::vector<TZuPanelItemBase*> TZuBasePanel::FocusableItems() const {
  std::vector<TZuPanelItemBase*> items;
  for (vcl::Integer i = 0; i < FBody->GetControlCount(); ++i) {
    auto* item = dynamic_cast<TZuPanelItem*>(FBody->GetControl(i));
    if (item && item->GetVisible() && item->GetEnabled()) items.push_back(item);
  }
  std::stable_sort(items.begin(), items.end(), [](TZuPanelItemBase* a, TZuPanelItemBase* b) {
    return a->GetTop() < b->GetTop();
  });
  return items;
}

void TZuBasePanel::PMFocusItem(vcl::TMessage& Message) {
  if (Message.LParam != 0) {
    // Only items know this message; other controls in the body never see it.
    for (vcl::Integer i = 0; i < FBody->GetControlCount(); ++i) {
      if (auto* item = dynamic_cast<TZuPanelItemBase*>(FBody->GetControl(i)))
        ShowFocus(item, false);
    }
    return;
  }
  if (FState != psMaximized || FBody->GetControlCount() == 0) return;
  FHeader->Perform(PM_HEADERFOCUS, 0, 0);
  const std::vector<TZuPanelItemBase*> items = FocusableItems();
  if (items.empty()) return;
  const vcl::Integer count = vcl::Integer(items.size());
  const vcl::Integer focused = FocusedIndex(items);
  if (focused < 0) return ShowFocus(items.front(), true);
  ShowFocus(items[std::size_t(focused)], false);
  const bool forward = vcl::Integer(Message.WParam) > 0;
  const vcl::Integer next =
      forward ? (focused + 1) % count : (focused == 0 ? count - 1 : focused - 1);
  ShowFocus(items[std::size_t(next)], true);
}

void TZuBasePanel::LeavePanel(bool Forward) {
  vcl::TDeletionGuard guard(this);
  FFocusForwarding = false;
  if (CanFocus()) SetFocus();
  Perform(vcl::CN_KEYDOWN, Forward ? win::VK_DOWN : win::VK_UP, 0);
  if (!guard.Alive()) return;
  FFocusForwarding = true;
  // Nothing else took the focus: the header keeps it, so that keys still reach the panel.
  if (Focused() && FHeader->CanFocus()) FHeader->SetFocus();
}

void TZuBasePanel::PMHeaderKeyDown(vcl::TMessage& Message) {
  Message.Result = 1;
  const std::vector<TZuPanelItemBase*> items = FocusableItems();
  const vcl::Integer focused = FocusedIndex(items);
  const bool expandedWithItems = FState == psMaximized && !items.empty();
  switch (Message.WParam) {
    case win::VK_TAB:
      if (win::GetKeyState(win::VK_SHIFT) < 0) {
        if (focused < 0) return LeavePanel(false);
        Perform(PM_FOCUSITEM, 0, 1);
        FHeader->Perform(PM_HEADERFOCUS, 1, 0);
      } else if (expandedWithItems && focused < 0) {
        Perform(PM_FOCUSITEM, 1, 0);
      } else {
        Message.Result = 0;
      }
      return;
    case win::VK_RETURN:
    case win::VK_SPACE:
      if (focused >= 0) return items[std::size_t(focused)]->Click();
      return SetState(FState == psMinimized ? psMaximized : psMinimized);
    case win::VK_LEFT:
      return SetState(psMinimized);
    case win::VK_RIGHT:
      return SetState(psMaximized);
    case win::VK_UP:
      if (expandedWithItems && focused > 0) {
        Perform(PM_FOCUSITEM, 0, 0);
      } else if (expandedWithItems && focused == 0) {
        ShowFocus(items.front(), false);
        FHeader->Perform(PM_HEADERFOCUS, 1, 0);
      } else {
        LeavePanel(false);
      }
      return;
    case win::VK_DOWN:
      if (!expandedWithItems || focused == vcl::Integer(items.size()) - 1) return LeavePanel(true);
      Perform(PM_FOCUSITEM, 1, 0);
      return;
    default:
      Message.Result = 0;
      return;
  }
}

}  // namespace zu
