// TZuCustomListView: keys on the selection, moving across sections, pages.
#include <algorithm>

#include "platform/user/VirtualKeys.h"
#include "src/listview/ZuListView.h"

namespace zu {

using vcl::Integer;

namespace {

// Division rounding towards minus infinity (rows above the view have negative offsets).
Integer FloorDiv(Integer A, Integer B) { return A / B - ((A % B != 0) && ((A < 0) != (B < 0))); }

}  // namespace

void TZuCustomListView::CNKeyDown(vcl::TMessage& Message) {
  GetFocused();
  if (!GetSelectedItem() || KeyDownOnSelection(vcl::Word(Message.WParam)))
    TZuScrollingWinControl::CNKeyDown(Message);
}

bool TZuCustomListView::KeyDownOnSelection(vcl::Word Key) {
  TZuSectionItem* selected = GetSelectedItem();
  TZuSection* section = selected->GetOwnerSection();
  switch (Key) {
    case win::VK_SPACE:
      if (FMultiSelect && GetSelectedItemsCount() != 1)
        ChangeSelectedItemsChecked();
      else
        ChangeItemChecked(selected);
      return false;
    case win::VK_PRIOR:
      PageUp(selected);
      return true;
    case win::VK_NEXT:
      PageDown(selected);
      return true;
    case win::VK_END:
      for (Integer s = FSections->GetCount() - 1; s >= 0; --s) {
        TZuSectionItems* items = FSections->GetItem(s)->GetItems();
        if (items->GetCount() == 0) continue;
        SelectItem(items->GetItem(items->GetCount() - 1), false);
        GetVertScrollBar()->SetPosition(GetVertScrollBar()->GetRange());
        break;
      }
      return true;
    case win::VK_HOME:
      for (Integer s = 0; s < FSections->GetCount(); ++s) {
        TZuSectionItems* items = FSections->GetItem(s)->GetItems();
        if (items->GetCount() == 0) continue;
        SelectItem(items->GetItem(0), false);
        GetVertScrollBar()->SetPosition(0);
        break;
      }
      return true;
    case win::VK_LEFT:
      if (FSections->GetCollapsing()) section->SetCollapsed(true);
      return true;
    case win::VK_RIGHT:
      if (FSections->GetCollapsing()) section->SetCollapsed(false);
      return true;
    case win::VK_UP:
    case win::VK_DOWN:
      if (TZuSectionItem* next = NeighbourItem(selected, Key == win::VK_DOWN))
        SelectItem(next, FMultiSelect);
      return false;
    default:
      return true;
  }
}

// The next (or previous) item: in the same section, else the first (last) item of the nearest
// section that has items and is not collapsed (whether or not Collapsing is on).
TZuSectionItem* TZuCustomListView::NeighbourItem(TZuSectionItem* Item, bool Forward) const {
  TZuSectionItems* items = Item->GetItems();
  const Integer index = Item->GetIndex() + (Forward ? 1 : -1);
  if (index >= 0 && index < items->GetCount()) return items->GetItem(index);
  const Integer step = Forward ? 1 : -1;
  for (Integer s = items->GetOwnerSection()->GetIndex() + step;
       s >= 0 && s < FSections->GetCount(); s += step) {
    const TZuSection* section = FSections->GetItem(s);
    TZuSectionItems* candidates = section->GetItems();
    if (candidates->GetCount() == 0 || section->GetCollapsed()) continue;
    return candidates->GetItem(Forward ? 0 : candidates->GetCount() - 1);
  }
  return nullptr;
}

// A page down: the first row whose bottom lies more than a client height below the selected
// row's bottom, walking on into later sections (sections without shown rows are passed over);
// the last section's last item when the walk reaches it, and the last item walked when no
// section follows.
void TZuCustomListView::PageDown(TZuSectionItem* From) {
  // The rows of a collapsed section have no place to page from.
  if (!From->GetOwnerSection()->ShowsItems()) return;
  const Integer page = GetClientHeight();
  const vcl::TRect start = GetItemRect(From);
  const Integer itemHeight = FSections->GetItemHeight();
  TZuSectionItem* candidate = From;
  Integer s = From->GetOwnerSection()->GetIndex();
  Integer k = From->GetIndex();
  while (itemHeight > 0) {
    TZuSectionItems* items = FSections->GetItem(s)->GetItems();
    const vcl::TRect first = GetItemRect(items->GetItem(0));
    const Integer stop = std::max(k, FloorDiv(start.bottom + page - first.top, itemHeight));
    if (stop < items->GetCount()) {
      candidate = items->GetItem(stop);
      break;
    }
    candidate = items->GetItem(items->GetCount() - 1);
    Integer next = s + 1;
    while (next < FSections->GetCount() && (FSections->GetItem(next)->GetItems()->GetCount() == 0 ||
                                            !FSections->GetItem(next)->ShowsItems()))
      ++next;
    if (next >= FSections->GetCount()) break;
    TZuSectionItems* nextItems = FSections->GetItem(next)->GetItems();
    if (next == FSections->GetCount() - 1) {
      candidate = nextItems->GetItem(nextItems->GetCount() - 1);
      break;
    }
    s = next;
    k = 0;
  }
  GetVertScrollBar()->SetPosition(GetVertScrollBar()->GetPosition() + GetItemRect(candidate).top -
                                  start.top);
  SelectItem(candidate, false);
}

// The mirror of PageDown: the first row (walking up) whose top lies more than a client height
// above the selected row's top; the first section's first item when the walk reaches it.
void TZuCustomListView::PageUp(TZuSectionItem* From) {
  // The rows of a collapsed section have no place to page from.
  if (!From->GetOwnerSection()->ShowsItems()) return;
  const Integer page = GetClientHeight();
  const vcl::TRect start = GetItemRect(From);
  const Integer itemHeight = FSections->GetItemHeight();
  TZuSectionItem* candidate = From;
  Integer s = From->GetOwnerSection()->GetIndex();
  Integer k = From->GetIndex();
  while (itemHeight > 0) {
    TZuSectionItems* items = FSections->GetItem(s)->GetItems();
    const vcl::TRect first = GetItemRect(items->GetItem(0));
    const Integer stop = std::min(k, FloorDiv(start.top - page - first.top - 1, itemHeight));
    if (stop >= 0) {
      candidate = items->GetItem(stop);
      break;
    }
    candidate = items->GetItem(0);
    Integer previous = s - 1;
    while (previous >= 0 && (FSections->GetItem(previous)->GetItems()->GetCount() == 0 ||
                             !FSections->GetItem(previous)->ShowsItems()))
      --previous;
    if (previous < 0) break;
    TZuSectionItems* previousItems = FSections->GetItem(previous)->GetItems();
    if (previous == 0) {
      candidate = previousItems->GetItem(0);
      break;
    }
    s = previous;
    k = previousItems->GetCount() - 1;
  }
  GetVertScrollBar()->SetPosition(GetVertScrollBar()->GetPosition() + GetItemRect(candidate).top -
                                  start.top);
  SelectItem(candidate, false);
}

}  // namespace zu
