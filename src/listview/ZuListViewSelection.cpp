// TZuCustomListView: the selection, clicks, the rubber band and check boxes.
#include <algorithm>
#include <unordered_set>

#include "platform/user/Input.h"
#include "platform/user/Rect.h"
#include "platform/user/VirtualKeys.h"
#include "src/listview/ZuListViewRowLayout.h"

namespace zu {

using vcl::Integer;
using vcl::TRect;

namespace {

// The macros keep the sign. During a drag the pointer can be left of or above the client area, and
// -5 must not turn into 65531.
vcl::TPoint PointOf(const vcl::TMessage& Message) {
  return vcl::TPoint{win::GET_X_LPARAM(Message.LParam), win::GET_Y_LPARAM(Message.LParam)};
}

}  // namespace

// Handlers may change the selection (or free items) while the entries are reported: an entry
// is reported only while it is still selected.
void TZuCustomListView::ReportSelection(bool Selected) {
  if (!FOnSelectItem) return;
  std::vector<TZuSectionItem*> pending = FSelection.Snapshot();
  // The removal count tells cheaply whether an entry has left the selection since the last look,
  // so the set below is built only when needed.
  std::uint64_t removals = FSelection.GetRemovals();
  for (std::size_t i = 0; i < pending.size(); ++i) {
    if (FSelection.GetRemovals() != removals) {
      const std::vector<TZuSectionItem*> now = FSelection.Snapshot();
      const std::unordered_set<TZuSectionItem*> live(now.begin(), now.end());
      // Entries before i are already reported and stay. If the handler for A removes B from A, B,
      // C, then B is erased here and C moves to index 1 and is reported next. Freed items are
      // compared only as pointers.
      pending.erase(std::remove_if(pending.begin() + std::ptrdiff_t(i), pending.end(),
                                   [&](TZuSectionItem* item) { return !live.contains(item); }),
                    pending.end());
      removals = FSelection.GetRemovals();
      if (i >= pending.size()) break;
    }
    FOnSelectItem(this, pending[i], Selected);
  }
}

bool TZuCustomListView::SelectItem(TZuSectionItem* Item, bool AllowMulti) {
  if (!Item) return false;
  // Clicking the sole selected item again causes no second report.
  if (FSelection.GetCount() == 1 && FSelection.First() == Item) return true;
  // Ctrl adds to the selection only where the caller allows several items; otherwise the old
  // selection is reported and dropped first.
  if (!(AllowMulti && GetCurrentKeyboardState().Contains(vcl::ssCtrl))) UnselectAllItems();
  ShowItem(Item);
  Item->SetSelected(true);
  // Reports the whole selection, so after a Ctrl click the earlier entries are reported again
  // along with Item.
  ReportSelection(true);
  return true;
}

void TZuCustomListView::UnselectAllItems() {
  // The report comes first because ReportSelection reads FSelection and skips what is no longer in
  // it. The snapshot is taken after the handlers have run, so items they removed are not touched
  // below.
  ReportSelection(false);
  const std::vector<TZuSectionItem*> entries = FSelection.Snapshot();
  FSelection.Clear();
  for (TZuSectionItem* item : entries) {
    item->FSelected = false;
    UpdateItem(item);
  }
}

bool TZuCustomListView::ChangeItemChecked(TZuSectionItem* Item) {
  if (!Item || !FSections->GetCheckBoxes()) return false;
  Item->SetChecked(!Item->GetChecked());
  return true;
}

void TZuCustomListView::ChangeSelectedItemsChecked() {
  TZuSectionItem* first = GetSelectedItem();
  if (!first) return;
  // All selected items get the opposite of the first one's state, not each its own opposite: if
  // the first is checked and the rest are mixed, all end up unchecked.
  const bool checked = !first->GetChecked();
  // Works on a copy, and an entry that left the selection during the loop is skipped.
  for (TZuSectionItem* item : FSelection.Snapshot())
    if (FSelection.Contains(item)) item->SetChecked(checked);
}

vcl::TShiftState TZuCustomListView::GetCurrentKeyboardState() const {
  vcl::TShiftState state;
  // A negative result means the key is down; the low bit, the toggle state, is ignored.
  if (win::GetKeyState(win::VK_SHIFT) < 0) state.Include(vcl::ssShift);
  if (win::GetKeyState(win::VK_CONTROL) < 0) state.Include(vcl::ssCtrl);
  return state;
}

// Takes the keyboard focus for the view; it does not answer who has it. Nothing happens in the
// designer or while loading.
void TZuCustomListView::GetFocused() {
  if (IsDesigning() || IsLoading()) return;
  if (CanFocus() && !Focused()) SetFocus();
}

// ---- Clicks

void TZuCustomListView::ClickAt(Integer X, Integer Y, bool Right) {
  // A press on no item either toggles a section by its cross or, for the left button with multiple
  // selection, starts the rubber band. A press on an item selects it and then tests its check box.
  GetFocused();
  TZuSectionItem* item = GetItemAtXY(X, Y, false);
  if (!item) {
    if (!Right)
      if (TZuSection* section = GetSectionAtXY(X, Y)) {
        // The cross is there only while it is drawn: with Collapsing, for a section with items.
        const TRect cross = section->GetCrossImageRect(GetSectionRect(section));
        if (section->GetItems()->GetCount() > 0 && win::PtInRect(&cross, vcl::TPoint{X, Y})) {
          section->SetCollapsed(!section->GetCollapsed());
          return;
        }
      }
    if (!FMultiSelect || Right) return;
    // The drag state is complete before UnselectAllItems runs the host's handlers. Start and end
    // coincide, so the band begins with no size.
    FDragging = true;
    FDragStart = FDragEnd = vcl::TPoint{X, Y};
    UnselectAllItems();
    return;
  }
  if (!SelectItem(item, FMultiSelect)) return;
  // The handlers run by SelectItem may have changed the selection, so the item is read again and
  // may be null.
  TZuSectionItem* selected = GetSelectedItem();
  if (!selected || !FSections->GetCheckBoxes()) return;
  const TRect row = GetItemRect(selected);
  const Integer left = row.left + FSections->GetHeaderTextOffset() + FSections->GetItemsOffset();
  // Must match the Check square of the row layout. A row from 100 to 120 gives a top of 103 and a
  // bottom of 117.
  const Integer top = (row.top + row.bottom - 14) / 2;
  const TRect square{left, top, left + 14, top + 14};
  if (win::PtInRect(&square, vcl::TPoint{X, Y})) ChangeItemChecked(selected);
}

void TZuCustomListView::WMLButtonDown(vcl::TMessage& Message) {
  const vcl::TPoint p = PointOf(Message);
  ClickAt(p.x, p.y, false);
  TZuScrollingWinControl::WMLButtonDown(Message);
}

// A second press soon after the first arrives as a double click: it is a click too (a check
// box clicked twice quickly changes twice), then the double-click events follow.
void TZuCustomListView::WMLButtonDblClk(vcl::TMessage& Message) {
  const vcl::TPoint p = PointOf(Message);
  ClickAt(p.x, p.y, false);
  TZuScrollingWinControl::WMLButtonDblClk(Message);
}

// The flag only rules out the cross and the rubber band; on an item a right press selects, and can
// change a check box, like a left one.
void TZuCustomListView::WMRButtonDown(vcl::TMessage& Message) {
  const vcl::TPoint p = PointOf(Message);
  ClickAt(p.x, p.y, true);
  TZuScrollingWinControl::WMRButtonDown(Message);
}

void TZuCustomListView::WMMouseMove(vcl::TMessage& Message) {
  const vcl::TPoint p = PointOf(Message);
  if (FSections->GetCollapsing()) {
    bool overCross = false;
    if (TZuSection* section = GetSectionAtXY(p.x, p.y)) {
      const TRect cross = section->GetCrossImageRect(GetSectionRect(section));
      // The same test as in ClickAt, so the hand shows exactly where a press would toggle the
      // section.
      overCross = section->GetItems()->GetCount() > 0 && win::PtInRect(&cross, p);
    }
    SetCursor(overCross ? vcl::crHandPoint : vcl::crDefault);
  }
  if (FDragging) {
    Integer y = p.y;
    // The band's end stays below the header and 4 pixels above the client bottom. With a header of
    // 20 and a client height of 200, a y of -5 becomes 20 and a y of 250 becomes 196.
    if (IsHeadered()) y = std::max(y, FHeaderControl->GetHeight());
    y = std::min(y, GetClientHeight() - 4);
    FDragEnd = vcl::TPoint{p.x, y};
    // The selection follows the band without reports; the host hears of it once, when the button
    // goes up.
    SelectItemsRange(GetRubberBand());
    Invalidate();
  }
  TZuScrollingWinControl::WMMouseMove(Message);
}

void TZuCustomListView::WMLButtonUp(vcl::TMessage& Message) {
  if (FDragging) {
    // Cleared before the report, so handlers already find the drag finished.
    FDragging = false;
    ReportSelection(true);
    Invalidate();
  }
  TZuScrollingWinControl::WMLButtonUp(Message);
}

// Orders the corners whichever way the drag went, as IntersectRect needs: from (50, 80) to (20,
// 30) gives (20, 30, 50, 80).
TRect TZuCustomListView::GetRubberBand() const {
  return TRect{std::min(FDragStart.x, FDragEnd.x), std::min(FDragStart.y, FDragEnd.y),
               std::max(FDragStart.x, FDragEnd.x), std::max(FDragStart.y, FDragEnd.y)};
}

// The band and the items' hit rectangles are compared in client coordinates. Only the rows the
// band crosses can meet it, so only those are measured.
void TZuCustomListView::SelectItemsRange(const TRect& Band) {
  std::vector<TZuSectionItem*> collected;
  const Integer itemHeight = FSections->GetItemHeight();
  const Integer top = RowsTop(), vertical = GetVertScrollBar()->GetPosition();
  // Turns client y into the unscrolled coordinates of the spans. With RowsTop 20 and the scroll
  // position 100, a band from 50 to 90 gives from = 130 and to = 171, the latter exclusive.
  const Integer from = std::max(Band.top, top) - top + vertical;
  const Integer to = std::min(Band.bottom + 1, GetClientHeight()) - top + vertical;
  for (Integer s = std::max(FSections->SectionIndexAt(from), Integer(0));
       s < FSections->GetCount() && itemHeight > 0; ++s) {
    const TZuSectionSpan& span = FSections->Span(s);
    // Spans are in ascending order, so no later section can meet the band.
    if (span.Top >= to) break;
    TZuSection* section = FSections->GetItem(s);
    if (!section->ShowsItems()) continue;
    TZuSectionItems* items = section->GetItems();
    // Rounds down for the first row and up for the exclusive last one. With ItemsTop 24, rows of
    // 20 and the range 130 to 171, these are 5 and 8, so rows 5 to 7 are measured.
    const Integer first = std::max((from - span.ItemsTop) / itemHeight, Integer(0));
    const Integer last =
        std::min((to - span.ItemsTop + itemHeight - 1) / itemHeight, items->GetCount());
    for (Integer k = first; k < last; ++k) {
      TZuSectionItem* item = items->GetItem(k);
      // The row range only settles the vertical side. A band drawn beside the hit rectangles
      // crosses rows without collecting them.
      const TRect hit = item->GetItemRect(GetItemRect(item));
      TRect common;
      if (win::IntersectRect(&common, &hit, &Band)) collected.push_back(item);
    }
  }
  // A band that meets no item leaves the previous selection in place.
  if (collected.empty()) return;
  // The flags are set directly, without repainting single items, because WMMouseMove invalidates
  // the whole view afterwards.
  for (TZuSectionItem* item : FSelection.Snapshot()) item->FSelected = false;
  FSelection.Clear();
  for (TZuSectionItem* item : collected) {
    item->FSelected = true;
    FSelection.Add(item);
  }
}

}  // namespace zu
