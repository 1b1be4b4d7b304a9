// TZuCustomListView: the virtual size, scroll messages, the wheel and ShowItem.
#include <algorithm>
#include <cstdlib>

#include "platform/gdi/SystemMetrics.h"
#include "platform/user/Messages.h"
#include "platform/user/Rect.h"
#include "platform/user/ScrollBar.h"
#include "platform/user/Window.h"
#include "platform/user/WindowStyles.h"
#include "src/listview/ZuListView.h"
#include "platform/rtl/Saturate.h"

namespace zu {

using vcl::Integer;
using vcl::TRect;

namespace {

constexpr Integer kShowItemMargin = 10;
constexpr Integer kWheelFallback = 16;

}  // namespace

Integer TZuCustomListView::GetTotalHeight() const {
  Integer height = FSections->GetTotalHeight();
  const TZuControlScrollBar* horizontal = GetHorzScrollBar();
  if (horizontal->IsScrollBarVisible() && GetClientWidth() < horizontal->GetRange())
    height = vcl::AddSaturated(height, win::GetSystemMetrics(win::SM_CYHSCROLL));
  return height;
}

Integer TZuCustomListView::GetTotalHeaderWidth() const {
  const TZuListViewHeaderSections* sections = FHeaderControl->GetSections();
  Integer width = 0;
  for (Integer i = 0; i < sections->GetCount(); ++i)
    if (!sections->GetItem(i)->GetAutoSize()) {
      width = vcl::AddSaturated(width, sections->GetItem(i)->GetWidth());
    }
  return width;
}

void TZuCustomListView::SetVirtualSize(Integer W, Integer H) {
  // Setting a range updates both window bars: a range that stays is not set again.
  auto setRange = [this](TZuControlScrollBar* bar, Integer range) {
    if (bar->GetRange() != range || !IsRangeExplicit()) bar->SetRange(range);
  };
  // Ranges stop at the end of the Integer range, however tall and wide the contents.
  if (H >= 0)
    setRange(GetVertScrollBar(),
             vcl::ClampToInteger(std::int64_t(H) + (IsHeadered() ? FHeaderControl->GetHeight() : 0) +
                                 FSections->GetItemHeight() / 2));
  if (W >= 0) {
    const bool vertical = HandleAllocated() &&
                          (win::GetWindowLongA(GetHandle(), win::GWL_STYLE) & win::WS_VSCROLL);
    setRange(GetHorzScrollBar(),
             vcl::AddSaturated(W, vertical ? win::GetSystemMetrics(win::SM_CXVSCROLL) : 0));
  }
}

void TZuCustomListView::UpdateVerticalRange() {
  if (GetAutoScroll() && !IsBeingDestroyed()) SetVirtualSize(-1, GetTotalHeight());
}

// ---- ShowItem

void TZuCustomListView::ShowItem(TZuSectionItem* Item) {
  const TRect row = GetItemRect(Item);
  if (win::IsRectEmpty(&row)) return;
  TRect client = GetClientRect();
  const TZuControlScrollBar* horizontal = GetHorzScrollBar();
  if (horizontal->IsScrollBarVisible() && horizontal->GetRange() > client.right)
    client.bottom -= win::GetSystemMetrics(win::SM_CYHSCROLL);
  TRect common;
  if (win::IntersectRect(&common, &row, &client) &&
      common.bottom - common.top == row.bottom - row.top)
    return;
  TZuControlScrollBar* vertical = GetVertScrollBar();
  if (std::abs(row.bottom - client.bottom) < std::abs(row.top - client.top))
    vertical->SetPosition(vertical->GetPosition() + row.bottom - client.bottom + kShowItemMargin);
  else
    vertical->SetPosition(vertical->GetPosition() + row.top - client.top - kShowItemMargin);
}

// ---- Scroll messages

// The header's own drawing is held while the rows scroll, and given back (which repaints the
// header) after every message, whatever the message was.
void TZuCustomListView::SetHeaderRedraw(bool On) {
  if (FHeaderControl->HandleAllocated())
    win::SendMessageA(FHeaderControl->GetHandle(), win::WM_SETREDRAW, On ? 1 : 0, 0);
}

void TZuCustomListView::WMHScroll(vcl::TMessage& Message) {
  GetFocused();
  TZuScrollingWinControl::WMHScroll(Message);
  FHeaderControl->SetLeft(-GetHorzScrollBar()->GetPosition());
  FHeaderControl->Invalidate();
}

void TZuCustomListView::WMVScroll(vcl::TMessage& Message) {
  GetFocused();
  if (win::LOWORD(win::DWORD(Message.WParam)) != win::SB_ENDSCROLL) SetHeaderRedraw(false);
  try {
    TZuScrollingWinControl::WMVScroll(Message);
  } catch (...) {
    SetHeaderRedraw(true);
    throw;
  }
  SetHeaderRedraw(true);
}

void TZuCustomListView::WMMouseWheel(vcl::TMessage& Message) {
  SetHeaderRedraw(false);
  try {
    // The wheel events; the rows scroll here, not in the parent.
    vcl::TMessage wheel{vcl::CM_MOUSEWHEEL, Message.WParam, Message.LParam, 0};
    CMMouseWheel(wheel);
    const Integer delta = win::GET_WHEEL_DELTA_WPARAM(Message.WParam);
    if (delta != 0) {
      const Integer step = WheelStep(delta < 0);
      TZuControlScrollBar* vertical = GetVertScrollBar();
      vertical->SetPosition(vertical->GetPosition() - step * (delta > 0 ? 1 : -1));
    }
  } catch (...) {
    SetHeaderRedraw(true);
    throw;
  }
  SetHeaderRedraw(true);
  Message.Result = 1;
}

// One notch moves to the next row boundary: the whole row at the first visible line is
// measured (not only its caption), so a view aligned to a row scrolls exactly ItemHeight.
Integer TZuCustomListView::WheelStep(bool Down) const {
  const Integer top = RowsTop();
  const Integer itemHeight = FSections->GetItemHeight();
  if (TZuSectionItem* item = GetItemAtXY(0, top, true)) {
    const TRect row = GetItemRect(item);
    const Integer distance = Down ? row.bottom - top : std::abs(top - row.top);
    return distance != 0 ? distance : itemHeight;
  }
  if (TZuSection* section = GetSectionAtXY(0, top)) {
    TRect header = GetSectionRect(section);
    header.bottom += 4;
    if (Down) return header.bottom - top != 0 ? header.bottom - top : itemHeight;
    const Integer previous = section->GetIndex() - 1;
    if (previous >= 0 && FSections->GetItem(previous)->GetItems()->GetCount() > 0)
      return itemHeight + 4;
    const Integer distance = std::abs(top - header.top);
    return distance != 0 ? distance : FSections->GetHeaderHeight() + 4;
  }
  return kWheelFallback;
}

}  // namespace zu
