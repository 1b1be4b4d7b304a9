// TZuCustomListView: hints over cells whose text is cut, and the host's info tips.
#include "platform/gdi/SystemMetrics.h"
#include "platform/gdi/text/TextApi.h"
#include "src/listview/ZuListViewRowLayout.h"

namespace zu {

using vcl::Integer;
using vcl::TRect;

// Answers a hint request for the row under the cursor. It finds the item, picks the header column
// that holds the cursor, measures that column's text and compares it with the column width. Cut
// text is shown in full over its own cell and ends the work there; otherwise the hint is placed
// one cursor size off the cell's corner and the info tip handler may supply the text. Without an
// item under the cursor the hint data stays as it came.
void TZuCustomListView::CMHintShow(vcl::TMessage& Message) {
  Message.Result = 0;
  auto* info = reinterpret_cast<vcl::THintInfo*>(Message.LParam);
  if (!info) return;
  TZuSectionItem* item = GetItemAtXY(info->CursorPos.x, info->CursorPos.y, true);
  if (!item) return;
  // The column under the cursor, counted in the virtual area (the view may be scrolled
  // sideways); -1 without header sections.
  const TZuListViewHeaderSections* columns = FHeaderControl->GetSections();
  Integer column = 0, columnLeft = 0;
  if (IsHeadered()) {
    const Integer x = info->CursorPos.x + GetHorzScrollBar()->GetPosition();
    column = columns->GetCount() - 1;
    Integer sum = 0;
    for (Integer i = 0; i < columns->GetCount(); ++i) {
      // A point on a column's right edge counts as that column: with widths 100 and 50, x = 100
      // gives column 0 and x = 101 column 1. Past 150 the last column stays chosen.
      if (sum + columns->GetItem(i)->GetWidth() >= x) {
        column = i;
        break;
      }
      sum += columns->GetItem(i)->GetWidth();
    }
    for (Integer i = 0; i < column; ++i) columnLeft += columns->GetItem(i)->GetWidth();
  }
  vcl::String cellText;
  bool cut = false;
  if (IsHeadered() && column >= 0) {
    const bool exists = column == 0 || column - 1 < item->GetSubItemCount();
    if (exists) {
      cellText = column == 0 ? item->GetCaption() : item->GetSubItem(column - 1);
      TRect measured{0, 0, 0, 0};
      win::DrawTextA(GetMeasureCanvas()->GetHandle(), cellText.data(), int(cellText.size()),
                     &measured, win::DT_CALCRECT | win::DT_SINGLELINE | detail::kListTextFlags);
      // The caption shares column 0 with the indent, check box and image, so a 90-pixel caption
      // behind an offset of 12 needs 102 and is cut in a column of 100.
      Integer width = measured.right - measured.left;
      if (column == 0) width += item->GetItemTextOffset();
      cut = width > columns->GetItem(column)->GetWidth();
    }
  }
  TRect cell = GetItemRect(item);
  const Integer shift = column > 0 ? columnLeft : item->GetItemTextOffset();
  cell.left += shift;
  cell.right += shift;
  info->CursorRect = cell;
  info->HintMaxWidth = GetClientWidth();
  const vcl::TPoint corner = ClientToScreen(vcl::TPoint{cell.left, cell.top});
  if (cut) {
    info->HintStr = cellText;
    info->HintPos = corner;
    return;
  }
  info->HintPos = vcl::TPoint{corner.x + win::GetSystemMetrics(win::SM_CXCURSOR),
                              corner.y + win::GetSystemMetrics(win::SM_CYCURSOR)};
  if (FShowInfoTips && FOnInfoTip) {
    vcl::String tip = item->GetCaption();
    FOnInfoTip(this, item, tip);
    info->HintStr = tip;
  }
}

}  // namespace zu
