// TZuCustomListView: geometry. Rows are found by arithmetic on the sections' spans.
#include <algorithm>

#include "platform/gdi/text/TextApi.h"
#include "platform/user/Rect.h"
#include "src/listview/ZuListViewRowLayout.h"

namespace zu {

using vcl::Integer;
using vcl::TRect;

namespace detail {

// The parts are placed from left to right: check box, image, caption. Both the hit test and Draw
// use this result, so a click lands on what is painted. Canvas must already carry the list's font,
// because the caption is measured with it.
TZuItemRowLayout LayoutItemRow(const TZuCustomListView* View, const TZuSectionItem* Item,
                               vcl::TCanvas* Canvas, const TRect& Row) {
  const TZuSections* sections = View->GetSections();
  TZuItemRowLayout layout;
  const Integer left = Row.left + sections->GetHeaderTextOffset() + sections->GetItemsOffset();
  const Integer top = (Row.top + Row.bottom - 14) / 2;
  // Without check boxes the square keeps its place but has no width, so what follows moves left by
  // 14.
  layout.Check = TRect{left, top, left + (sections->GetCheckBoxes() ? 14 : 0), top + 14};
  layout.ImageX = layout.Check.right + 2;
  const vcl::TImageList* images = View->GetItemImages();
  layout.HasImage =
      images && Item->GetImageIndex() >= 0 && Item->GetImageIndex() < images->GetCount();
  TRect caption = Row;
  caption.left = layout.HasImage ? layout.ImageX + images->GetWidth() + 2 : layout.ImageX;
  const vcl::String& text = Item->GetCaption();
  if (text.empty()) {
    // An empty caption still takes one line, so that the item can be clicked.
    caption.right = caption.left;
    caption.bottom = caption.top + Canvas->TextHeight("W");
  } else {
    // DT_CALCRECT draws nothing; it sets the right and bottom of caption to the extent of the
    // text.
    win::DrawTextA(Canvas->GetHandle(), text.data(), int(text.size()), &caption,
                   win::DT_WORDBREAK | win::DT_CALCRECT | kListTextFlags);
  }
  // A caption taller than the row is cut to it, which also keeps the shift below from going
  // negative. In a row from 100 to 120, a caption 13 high ends at 113, moves down by 3 and lies at
  // 103 to 116.
  caption.bottom = std::min(caption.bottom, Row.bottom);
  const Integer down = (Row.bottom - caption.bottom) / 2;
  caption.top += down;
  caption.bottom += down;
  layout.Caption = caption;
  return layout;
}

// A negative column width means that no column limits the caption. Otherwise the column's edge
// scrolls with the rows: a width of 120 scrolled by 30 gives a limit of 90.
Integer FirstColumnLimit(const TZuCustomListView* View, Integer Right) {
  const Integer first = View->FirstColumnWidth();
  if (first < 0) return Right;
  return std::min(Right, first - View->GetHorzScrollBar()->GetPosition());
}

}  // namespace detail

// ---- The item's hit rectangle

TRect TZuSectionItem::GetItemRect(const TRect& Row) const {
  const TZuCustomListView* view = GetOwnerControl();
  if (!view) return TRect{};
  if (view->GetRowSelect()) return Row;
  const detail::TZuItemRowLayout layout =
      detail::LayoutItemRow(view, this, view->GetMeasureCanvas(), Row);
  TRect caption = layout.Caption;
  // Draw widens and limits the caption by the same 3 pixels, so the two have to change together.
  if (view->FirstColumnWidth() >= 0)
    caption.right = detail::FirstColumnLimit(view, caption.right + 3);
  return TRect{layout.Check.left, caption.top, caption.right, caption.bottom};
}

// ---- The control's rectangles

TRect TZuCustomListView::GetClientRect() const {
  return TRect{0, RowsTop(), GetWidth(), GetHeight()};
}

Integer TZuCustomListView::RowsTop() const {
  return FHeaderControl && FHeaderControl->GetVisible() ? FHeaderControl->GetHeight() : 0;
}

void TZuCustomListView::AdjustClientRect(TRect& Rect) {
  const Integer width = std::max(GetHorzScrollBar()->GetRange(), GetWidth());
  Rect = vcl::Bounds(-GetHorzScrollBar()->GetPosition(), 0, width, GetClientHeight());
}

// Turns a position in the scrolled content into client coordinates: with rows starting at 20, a
// virtual top of 300 and a scroll position of 250, the row is at 70.
TRect TZuCustomListView::ClientRow(Integer VirtualTop, Integer Height) const {
  const Integer width = std::max(GetHorzScrollBar()->GetRange(), GetWidth());
  const Integer left = -GetHorzScrollBar()->GetPosition();
  const Integer top = RowsTop() + VirtualTop - GetVertScrollBar()->GetPosition();
  return TRect{left, top, left + width, top + Height};
}

TRect TZuCustomListView::GetSectionRect(const TZuSection* Section) const {
  if (!Section || Section->GetSections() != FSections) return TRect{};
  const TZuSectionSpan& span = FSections->Span(Section->GetIndex());
  return ClientRow(span.Top, FSections->GetHeaderHeight());
}

// An item of another list, or one in a section that shows no items, gets an empty rectangle;
// UpdateItem relies on that to skip it.
TRect TZuCustomListView::GetItemRect(const TZuSectionItem* Item) const {
  const TZuSection* section = Item ? Item->GetOwnerSection() : nullptr;
  if (!section || section->GetSections() != FSections || !section->ShowsItems()) return TRect{};
  const TZuSectionSpan& span = FSections->Span(section->GetIndex());
  const Integer itemHeight = FSections->GetItemHeight();
  TRect row = ClientRow(span.ItemsTop + Item->GetIndex() * itemHeight, itemHeight);
  // ClientRow moved both edges left by the scroll position; this puts the right edge back. A width
  // of 500 scrolled by 50 goes from -50..450 to -50..500.
  row.right += GetHorzScrollBar()->GetPosition();
  return row;
}

TZuSectionItem* TZuCustomListView::GetItemAtXY(Integer X, Integer Y, bool WholeRow) const {
  // The inverse of the vertical shift in ClientRow.
  const Integer y = Y - RowsTop() + GetVertScrollBar()->GetPosition();
  const Integer index = FSections->SectionIndexAt(y);
  if (index < 0) return nullptr;
  const TZuSection* section = FSections->GetItem(index);
  const TZuSectionSpan& span = FSections->Span(index);
  // A point on the section's header belongs to no item.
  if (y < span.ItemsTop || y >= span.Bottom) return nullptr;
  TZuSectionItem* item = section->GetItems()->GetItem((y - span.ItemsTop) / FSections->GetItemHeight());
  const TRect row = GetItemRect(item);
  const TRect hit = WholeRow ? row : item->GetItemRect(row);
  return win::PtInRect(&hit, vcl::TPoint{X, Y}) ? item : nullptr;
}

TZuSection* TZuCustomListView::GetSectionAtXY(Integer X, Integer Y) const {
  const Integer y = Y - RowsTop() + GetVertScrollBar()->GetPosition();
  const Integer index = FSections->SectionIndexAt(y);
  if (index < 0) return nullptr;
  TZuSection* section = FSections->GetItem(index);
  // The index also matches points on the section's rows, so the header's rectangle decides.
  const TRect rect = GetSectionRect(section);
  return win::PtInRect(&rect, vcl::TPoint{X, Y}) ? section : nullptr;
}

}  // namespace zu
