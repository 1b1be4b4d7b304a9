// TZuCustomListView: painting through the buffer, single rows on the window, and how an item
// and a section header draw themselves.
#include <algorithm>

#include "platform/gdi/ClipApi.h"
#include "platform/gdi/DcApi.h"
#include "platform/gdi/FrameControls.h"
#include "platform/gdi/ObjectApi.h"
#include "platform/gdi/RegionApi.h"
#include "platform/gdi/text/TextApi.h"
#include "platform/user/Painting.h"
#include "platform/user/Rect.h"
#include "platform/user/Window.h"
#include "platform/vcl/forms/Themes.h"
#include "src/listview/ZuListViewRowLayout.h"
#include "platform/rtl/Saturate.h"

namespace zu {

using vcl::Integer;
using vcl::TRect;

namespace {

// Rectangles that merely touch do not count, nor does an empty one.
bool Intersects(const TRect& A, const TRect& B) {
  TRect common;
  return win::IntersectRect(&common, &A, &B) != 0;
}

// Locks the canvas for the scope.
class TCanvasLock {
 public:
  explicit TCanvasLock(vcl::TCanvas* Canvas) : FCanvas(Canvas) { FCanvas->Lock(); }
  ~TCanvasLock() { FCanvas->Unlock(); }
  // A copy would unlock the same canvas a second time.
  TCanvasLock(const TCanvasLock&) = delete;
  TCanvasLock& operator=(const TCanvasLock&) = delete;

 private:
  vcl::TCanvas* FCanvas;
};

// The shared flags are also those LayoutItemRow measures with, so the text fits the rectangle
// worked out for it. R is a copy, which leaves the caller's rectangle alone.
void DrawListText(vcl::TCanvas* Canvas, const vcl::String& Text, TRect R, win::UINT Flags) {
  win::DrawTextA(Canvas->GetHandle(), Text.data(), int(Text.size()), &R,
                 Flags | detail::kListTextFlags);
}

}  // namespace

// ---- The buffer and the full paint

void TZuCustomListView::ResizeBuffer() {
  // WMPaint calls this when the control's size no longer matches the buffer. The whole new surface
  // gets the list's colour, since the paint that follows draws inside its clip and nowhere else.
  FBuffer->SetSize(GetWidth(), GetHeight());
  vcl::TCanvas* canvas = FBuffer->GetCanvas();
  canvas->GetBrush()->SetColor(GetColor());
  canvas->FillRect(TRect{0, 0, GetWidth(), GetHeight()});
}

// Draws the clipped part into the buffer and copies it to the window in one step, so that
// half-drawn rows are not seen.
void TZuCustomListView::WMPaint(vcl::TMessage& Message) {
  Message.Result = 0;
  if (!HandleAllocated()) return;
  const win::HWND window = GetHandle();
  // A window going away still takes its update region off, so that no paint is asked again.
  if (IsBeingDestroyed()) {
    win::ValidateRect(window, nullptr);
    return;
  }
  win::PAINTSTRUCT paint;
  // A caller may pass its own device context in WParam. BeginPaint and EndPaint are then both left
  // out, as they belong to a paint cycle of the window.
  win::HDC dc = reinterpret_cast<win::HDC>(Message.WParam);
  const bool begun = dc == nullptr;
  if (begun) dc = win::BeginPaint(window, &paint);
  if (!dc) return;
  if (FBuffer->GetWidth() != GetWidth() || FBuffer->GetHeight() != GetHeight()) ResizeBuffer();
  TRect clip;
  win::GetClipBox(dc, &clip);
  const TRect whole{0, 0, GetWidth(), GetHeight()};
  // A context passed in may have a clip larger than the control; nothing outside the buffer can be
  // copied.
  win::IntersectRect(&clip, &clip, &whole);
  const win::HDC buffer = FBuffer->GetCanvas()->GetHandle();
  {
    vcl::TCanvasPaintScope scope(FCanvas, buffer);
    // The clip set next can only narrow the buffer's clip. Restoring the saved state removes it,
    // otherwise later paints would stay confined to this one's area.
    const int saved = win::SaveDC(buffer);
    win::IntersectClipRect(buffer, clip.left, clip.top, clip.right, clip.bottom);
    FCanvas->GetBrush()->SetColor(GetColor());
    FCanvas->FillRect(clip);
    Paint();
    win::RestoreDC(buffer, saved);
    // RestoreDC has put the old pen, brush and font back without the canvas knowing, so it must
    // select its own again.
    FCanvas->Refresh();
  }
  win::BitBlt(dc, clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top, buffer,
              clip.left, clip.top, win::SRCCOPY);
  // The band goes on the target after the copy, never into the buffer, so the next copy of that
  // area wipes it.
  if (FDragging) {
    const TRect band = GetRubberBand();
    win::DrawFocusRect(dc, &band);
  }
  if (begun) win::EndPaint(window, &paint);
}

void TZuCustomListView::Paint() {
  const TRect clip = FCanvas->GetClipRect();
  FCanvas->GetBrush()->SetColor(GetColor());
  FCanvas->FillRect(clip);
  DrawRowsIn(clip);
}

// The sections and rows that meet Clip, found from the spans: nothing above the clip is
// walked.
void TZuCustomListView::DrawRowsIn(const TRect& Clip) {
  const Integer top = RowsTop();
  const Integer vertical = GetVertScrollBar()->GetPosition();
  const Integer horizontal = GetHorzScrollBar()->GetPosition();
  // The clip in content coordinates, with the end exclusive: rows starting at 20, a clip of 20 to
  // 120 and a scroll position of 300 give 300 to 400.
  const Integer from = Clip.top - top + vertical, to = Clip.bottom - top + vertical;
  const Integer headerHeight = FSections->GetHeaderHeight();
  const Integer itemHeight = FSections->GetItemHeight();
  const Integer count = FSections->GetCount();
  // A negative index, when no section lies at the clip's top, starts the walk at the first
  // section.
  for (Integer s = std::max(FSections->SectionIndexAt(from), Integer(0)); s < count; ++s) {
    const TZuSectionSpan& span = FSections->Span(s);
    // Sections lie in order from top to bottom, so those after this one are below the clip too.
    if (span.Top >= to) break;
    TZuSection* section = FSections->GetItem(s);
    TRect header{-horizontal, top + span.Top - vertical, GetWidth() - horizontal,
                 top + span.Top - vertical + headerHeight};
    if (Intersects(header, Clip)) {
      // A handler that clears the flag has done the drawing itself.
      bool defaultDraw = true;
      if (FOnDrawSection) FOnDrawSection(this, FCanvas, section, header, defaultDraw);
      if (defaultDraw) section->Draw(this, header);
    }
    // The height is divided by below, so zero must not get through.
    if (!section->ShowsItems() || itemHeight <= 0) continue;
    TZuSectionItems* items = section->GetItems();
    // The first row is rounded down and the last, exclusive, is rounded up, so rows cut by the
    // clip are included. For 300 to 400 with items from 330 and a height of 20, first is -1 raised
    // to 0 and last is 89 / 20 = 4: rows 0 to 3, the last one reaching down to 410.
    const Integer first = std::max((from - span.ItemsTop) / itemHeight, Integer(0));
    const Integer last = std::min((to - span.ItemsTop + itemHeight - 1) / itemHeight,
                                  items->GetCount());
    for (Integer k = first; k < last; ++k) {
      const Integer rowTop = top + span.ItemsTop + k * itemHeight - vertical;
      TRect row{-horizontal, rowTop, GetWidth(), rowTop + itemHeight};
      if (!Intersects(row, Clip)) continue;
      TZuSectionItem* item = items->GetItem(k);
      bool defaultDraw = true;
      if (FOnDrawItem) FOnDrawItem(this, FCanvas, item, row, defaultDraw);
      if (defaultDraw) item->Draw(this, row);
    }
  }
}

// ---- Single rows on the window

void TZuCustomListView::UpdateItem(TZuSectionItem* Item) {
  if (!HandleAllocated() || IsBeingDestroyed() || !win::IsWindowVisible(GetHandle())) return;
  const TRect row = GetItemRect(Item);
  const TRect client = GetClientRect();
  if (win::IsRectEmpty(&row) || !Intersects(row, client)) return;
  TCanvasLock lock(FCanvas);
  const win::HDC dc = FCanvas->GetHandle();
  // The header control above the rows stays as it is.
  const win::HRGN region = win::CreateRectRgnIndirect(&client);
  // Selecting a region copies it, so the handle remains ours to delete. The null selection
  // afterwards lifts the clip from the shared canvas.
  win::SelectClipRgn(dc, region);
  Item->Draw(this, row);
  win::SelectClipRgn(dc, nullptr);
  win::DeleteObject(region);
}

void TZuCustomListView::UpdateSection(TZuSection* Section) {
  if (!HandleAllocated() || IsBeingDestroyed() || !win::IsWindowVisible(GetHandle())) return;
  // The header is not drawn in the middle of an update, and the rectangle is asked for only after
  // this test.
  if (FSections->IsUpdating()) return;
  const TRect header = GetSectionRect(Section);
  if (win::IsRectEmpty(&header) || !Intersects(header, GetClientRect())) return;
  TCanvasLock lock(FCanvas);
  Section->Draw(this, header);
}

void TZuCustomListView::Invalidate() {
  // Requests made during an update are dropped, not remembered, so the end of the update has to
  // ask for a repaint itself. Without FSections the request goes through.
  if (FSections && FSections->IsUpdating()) return;
  TZuScrollingWinControl::Invalidate();
}

// ---- An item

void TZuSectionItem::Draw(TZuCustomListView* ListView, const TRect& Row) {
  vcl::TCanvas* canvas = ListView->GetCanvas();
  TCanvasLock lock(canvas);
  const TZuSections* sections = ListView->GetSections();
  // The font comes before the layout, which measures with it. Setting it also undoes the highlight
  // colour that a selected item drawn earlier left on the shared canvas.
  canvas->SetFont(ListView->GetFont());
  win::UINT flags = win::DT_WORDBREAK;
  canvas->GetBrush()->SetColor(ListView->GetColor());
  canvas->FillRect(Row);
  canvas->GetBrush()->SetStyle(vcl::bsClear);
  const detail::TZuItemRowLayout layout = detail::LayoutItemRow(ListView, this, canvas, Row);
  TRect caption = layout.Caption;
  // Without row select the highlight is a little larger than the caption but stays within the row:
  // a caption at 40..100 by 103..116 gives 38..103 by 102..117.
  TRect highlight = ListView->GetRowSelect()
                        ? Row
                        : TRect{caption.left - 2, std::max(caption.top - 1, Row.top),
                                std::min(caption.right + 3, Row.right),
                                std::min(caption.bottom + 1, Row.bottom)};
  // With a column limit the caption is cut to one line with an ellipsis instead of being wrapped.
  if (ListView->FirstColumnWidth() >= 0) {
    caption.right = detail::FirstColumnLimit(ListView, caption.right + 3);
    if (!ListView->GetRowSelect())
      highlight.right = detail::FirstColumnLimit(ListView, highlight.right);
    flags = win::DT_SINGLELINE | win::DT_END_ELLIPSIS;
  }
  if (FSelected) {
    canvas->GetBrush()->SetColor(ListView->GetColor());
    canvas->FillRect(highlight);
    canvas->GetBrush()->SetColor(vcl::clHighlight);
    canvas->FillRect(highlight);
    canvas->GetFont()->SetColor(vcl::clHighlightText);
  }
  if (sections->GetCheckBoxes())
    DrawCheck(canvas, layout.Check, sections->GetFlatCheckBoxes(), true,
              FChecked ? TZuCheckState::Checked : TZuCheckState::Unchecked);
  if (layout.HasImage) {
    vcl::TImageList* images = ListView->GetItemImages();
    images->Draw(canvas, layout.ImageX, (Row.top + Row.bottom - images->GetHeight()) / 2,
                 FImageIndex, true);
  }
  DrawListText(canvas, FCaption, caption, flags);
  const TZuListViewHeaderSections* columns = ListView->GetHeaderControl()->GetSections();
  // Column 0 holds the caption, so sub-items need at least a second column.
  if (ListView->IsHeadered() && columns->GetCount() > 1) {
    canvas->GetBrush()->SetStyle(vcl::bsClear);
    // Without row select the sub-items lie outside the highlight, where the highlighted text
    // colour would not suit the background.
    if (!ListView->GetRowSelect()) canvas->GetFont()->SetColor(ListView->GetFont()->GetColor());
    // Row.left already contains the horizontal scroll. With Row.left at -30 and widths of 120, 80
    // and 60, the cells start at 90 and 170.
    Integer x = Row.left + columns->GetItem(0)->GetWidth();
    // A sub-item past the last column has no column to be drawn in.
    for (Integer i = 1; i < columns->GetCount() && i - 1 < GetSubItemCount(); ++i) {
      const TRect cell{x, caption.top, x + columns->GetItem(i)->GetWidth(), caption.bottom};
      DrawListText(canvas, " " + GetSubItem(i - 1), cell, flags);
      x = cell.right;
    }
  }
  // Comes last, so that the fills and the text do not cover it.
  if (FSelected) canvas->DrawFocusRect(highlight);
}

void TZuSectionItem::DrawCheck(vcl::TCanvas* Canvas, const TRect& R, bool Flat, bool Enabled,
                               TZuCheckState State) {
  const Integer left = (R.left + R.right - 14) / 2, top = (R.top + R.bottom - 14) / 2;
  TRect box{left, top, left + 14, top + 14};
  vcl::TThemeServices& themes = vcl::ThemeServices();
  if (themes.GetThemesEnabled()) {
    // Both tables are indexed by the value of TZuCheckState, so their order must follow the
    // enumeration: unchecked, checked, mixed.
    static constexpr vcl::TThemedButton kNormal[] = {vcl::tbCheckBoxUncheckedNormal,
                                                     vcl::tbCheckBoxCheckedNormal,
                                                     vcl::tbCheckBoxMixedNormal};
    static constexpr vcl::TThemedButton kDisabled[] = {vcl::tbCheckBoxUncheckedDisabled,
                                                       vcl::tbCheckBoxCheckedDisabled,
                                                       vcl::tbCheckBoxMixedDisabled};
    const auto state = std::size_t(State);
    themes.DrawElement(Canvas->GetHandle(),
                       themes.GetElementDetails(Enabled ? kNormal[state] : kDisabled[state]), R);
    return;
  }
  win::UINT style = win::DFCS_BUTTONCHECK;
  if (State == TZuCheckState::Checked) style |= win::DFCS_CHECKED;
  // The classic control shows the mixed state as a checked three-state button, so both flags are
  // needed.
  if (State == TZuCheckState::Mixed) style |= win::DFCS_CHECKED | win::DFCS_BUTTON3STATE;
  if (Flat) style |= win::DFCS_FLAT;
  if (!Enabled) style |= win::DFCS_INACTIVE;
  win::DrawFrameControl(Canvas->GetHandle(), &box, win::DFC_BUTTON, style);
}

// ---- A section header

void TZuSection::Draw(TZuCustomListView* ListView, const TRect& H) {
  vcl::TCanvas* canvas = ListView->GetCanvas();
  TCanvasLock lock(canvas);
  const TZuSections* sections = GetSections();
  canvas->GetBrush()->SetColor(ListView->GetColor());
  canvas->FillRect(H);
  canvas->GetBrush()->SetStyle(vcl::bsClear);
  Integer shift = 0;
  // An empty section has nothing to collapse: it gets no cross, and its caption starts 13 pixels
  // further left.
  if (sections->GetCollapsing() && FItems->GetCount() > 0) {
    const TRect cross = GetCrossImageRect(H);
    vcl::TCustomImageList* crosses = sections->GetCrossImages();
    const Integer frame = FCollapsed ? 1 : 0;
    // The image list may hold fewer than two frames; the space for the cross is kept even then.
    if (frame < crosses->GetCount()) crosses->Draw(canvas, cross.left, cross.top, frame, true);
    shift = 9 + 4;
  }
  const Integer gradientHeight = sections->GetGradientHeight();
  TRect caption = H;
  caption.left = H.left + sections->GetHeaderTextOffset() + shift;
  if (HasImage()) {
    vcl::TImageList* images = ListView->GetSectionImages();
    images->Draw(canvas, caption.left, H.bottom - gradientHeight - images->GetHeight() - 2,
                 FImageIndex, true);
    caption.left += images->GetWidth() + 2;
  }
  // Keeps the caption off the strip at the bottom where the gradient line goes.
  caption.bottom -= gradientHeight;
  canvas->SetFont(sections->GetFont());
  static constexpr win::UINT kVertical[] = {0, win::DT_BOTTOM, win::DT_VCENTER};
  // The alignment indexes the table and must be 0 to 2, for top, bottom and centre. DT_BOTTOM and
  // DT_VCENTER have an effect only together with DT_SINGLELINE.
  DrawListText(canvas, FCaption, caption, win::DT_SINGLELINE | kVertical[sections->GetTextAlign()]);
  // The gradient width is a percentage of the header: 50 on a header 300 wide gives a line of 150.
  // The product is taken in 64 bits and the result clamped, so large values cannot wrap around.
  const TRect line{H.left, vcl::SubtractSaturated(H.bottom, gradientHeight),
                   vcl::ClampToInteger(H.left + std::int64_t(sections->GetGradientWidth()) *
                                                    vcl::RectWidth(H) / 100),
                   H.bottom};
  vcl::TBitmap* gradient = sections->GetGradientBitmap();
  if (!gradient->GetEmpty())
    canvas->CopyRect(line, gradient->GetCanvas(),
                     TRect{0, 0, gradient->GetWidth(), gradient->GetHeight()});
}

}  // namespace zu
