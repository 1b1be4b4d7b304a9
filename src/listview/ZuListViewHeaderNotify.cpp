// TZuListViewHeaderControl: the window's notifications, owner drawing, divider tracking, drag
// reordering, automatic widths and flipping.
#include <algorithm>
#include <vector>

#include "platform/gdi/DcApi.h"
#include "platform/user/Messages.h"
#include "platform/user/Input.h"
#include "platform/user/SystemParameters.h"
#include "platform/user/controls/OwnerDraw.h"
#include "src/listview/ZuListViewHeader.h"

namespace zu {

using vcl::Integer;

namespace {

bool FullWindowDragging() {
  win::BOOL full = win::FALSE;
  return win::SystemParametersInfoA(win::SPI_GETDRAGFULLWINDOWS, 0, &full, 0) && full;
}

}  // namespace

void TZuListViewHeaderControl::Dispatch(vcl::TMessage& Message) {
  switch (Message.Msg) {
    case vcl::CN_NOTIFY:
      return CNNotify(Message);
    case vcl::CN_DRAWITEM:
      return CNDrawItem(Message);
    default:
      return vcl::TWinControl::Dispatch(Message);
  }
}

Integer TZuListViewHeaderControl::MessageCursorX() {
  const win::DWORD pos = win::GetMessagePos();
  const vcl::TPoint screen{win::GET_X_LPARAM(win::LPARAM(pos)), win::GET_Y_LPARAM(win::LPARAM(pos))};
  return ScreenToClient(screen).x;
}

// ---- Owner drawing

void TZuListViewHeaderControl::CNDrawItem(vcl::TMessage& Message) {
  const auto* item = reinterpret_cast<const win::DRAWITEMSTRUCT*>(Message.LParam);
  TZuListViewHeaderSection* section = item ? SectionAt(Integer(item->itemID)) : nullptr;
  if (!section) return;
  const int saved = win::SaveDC(item->hDC);
  {
    vcl::TCanvasPaintScope scope(FCanvas, item->hDC);
    FCanvas->SetFont(GetFont());
    FCanvas->GetBrush()->SetColor(vcl::clBtnFace);
    FCanvas->GetBrush()->SetStyle(vcl::bsSolid);
    DrawSection(section, item->rcItem, (item->itemState & win::ODS_SELECTED) != 0);
  }
  win::RestoreDC(item->hDC, saved);
  Message.Result = 1;
}

// ---- Notifications

void TZuListViewHeaderControl::CNNotify(vcl::TMessage& Message) {
  const auto* note = reinterpret_cast<const win::NMHDR*>(Message.LParam);
  if (!note) return;
  const auto& header = *reinterpret_cast<const win::NMHEADERA*>(Message.LParam);
  switch (note->code) {
    case win::HDN_ITEMCLICKA:
      if (TZuListViewHeaderSection* section = SectionAt(header.iItem)) SectionClick(section);
      break;
    case win::HDN_ITEMCHANGEDA:
      if (header.pitem && (header.pitem->mask & win::HDI_WIDTH)) {
        TZuListViewHeaderSection* section = SectionAt(header.iItem);
        // The window shows the width already: it is stored without writing the item back,
        // which would also drop the sort mark the list view set on it.
        if (section && header.pitem->cxy != section->GetWidth()) {
          section->StoreWidth(header.pitem->cxy);
          SectionResize(section);
        }
      }
      break;
    case win::HDN_BEGINTRACKA:
      NotifyTrack(header, vcl::tsTrackBegin);
      break;
    case win::HDN_TRACKA:
      NotifyTrack(header, vcl::tsTrackMove);
      break;
    case win::HDN_ENDTRACKA:
      NotifyTrack(header, vcl::tsTrackEnd);
      break;
    case win::HDN_ENDDRAG:
      Message.Result = NotifyEndDrag(header);
      break;
    case win::NM_RELEASEDCAPTURE:
      if (FDragAllowed) ApplyDragReorder();
      break;
    default:
      break;
  }
}

void TZuListViewHeaderControl::NotifyTrack(const win::NMHEADERA& Note,
                                           vcl::TSectionTrackState State) {
  TZuListViewHeaderSection* section = SectionAt(Note.iItem);
  if (!section || !Note.pitem) return;
  if (State == vcl::tsTrackEnd) {
    FTrackSection = nullptr;
  } else {
    FTrackSection = section;
    FTrackStartWidth = section->GetWidth();
    FTrackStartX = MessageCursorX();
  }
  // The window applies the width written back here.
  Note.pitem->cxy = std::clamp(Note.pitem->cxy, section->GetMinWidth(), section->GetMaxWidth());
  SectionTrack(section, Note.pitem->cxy, State);
}

win::LRESULT TZuListViewHeaderControl::NotifyEndDrag(const win::NMHEADERA& Note) {
  const Integer last = FSections->GetCount() - 1;
  win::HDHITTESTINFO hit;
  hit.pt = win::POINT{MessageCursorX(), GetClientHeight() / 2};
  win::SendMessageA(GetHandle(), win::HDM_HITTEST, 0, reinterpret_cast<win::LPARAM>(&hit));
  // A drop on an item, or on one of its dividers, goes to that item's place; left of all items
  // to the first place; anywhere else to the last.
  Integer target = last;
  if ((hit.flags & (win::HHT_ONHEADER | win::HHT_ONDIVIDER | win::HHT_ONDIVOPEN)) &&
      hit.iItem >= 0) {
    win::HDITEMA item;
    item.mask = win::HDI_ORDER;
    if (win::SendMessageA(GetHandle(), win::HDM_GETITEMA, win::WPARAM(hit.iItem),
                          reinterpret_cast<win::LPARAM>(&item)))
      target = item.iOrder;
  } else if (hit.flags & win::HHT_TOLEFT) {
    target = 0;
  }
  // The items are written in collection order, so an item's order is its index.
  FDragFrom = Note.iItem;
  FDragTo = std::clamp(target, Integer(0), last);
  TZuListViewHeaderSection* from = SectionAt(FDragFrom);
  TZuListViewHeaderSection* to = SectionAt(FDragTo);
  bool allow = from != nullptr && to != nullptr;
  if (allow) SectionDrag(from, to, allow);
  FDragAllowed = allow;
  // A refused drag leaves the window's order alone too, so that it stays the collection's.
  return allow ? 0 : 1;
}

void TZuListViewHeaderControl::ApplyDragReorder() {
  FDragAllowed = false;
  TZuListViewHeaderSection* from = SectionAt(FDragFrom);
  if (!from) return;
  FReordering = true;
  try {
    from->SetIndex(FDragTo);
  } catch (...) {
    FReordering = false;
    throw;
  }
  FReordering = false;
  // The window moved the item itself; writing the items again in collection order keeps each
  // item's index its section's.
  UpdateSections();
  SectionEndDrag();
}

// ---- The mouse before the window sees it

void TZuListViewHeaderControl::WndProc(vcl::TMessage& Message) {
  if (Message.Msg == win::WM_MOUSEMOVE) TrackWithPointer(Message);
  if (Message.Msg == win::WM_LBUTTONDOWN && !LetPressThrough(Message)) return;
  vcl::TWinControl::WndProc(Message);
}

void TZuListViewHeaderControl::TrackWithPointer(vcl::TMessage& Message) {
  if (!FFullDrag || !FTrackSection || !HandleAllocated() || win::GetCapture() != GetHandle() ||
      !FullWindowDragging())
    return;
  const Integer x = win::GET_X_LPARAM(Message.LParam);
  Integer width = FTrackStartWidth + (x - FTrackStartX);
  const Integer limited =
      std::clamp(width, FTrackSection->GetMinWidth(), FTrackSection->GetMaxWidth());
  if (limited != width) {
    // The window sees a pointer that stops at the limit.
    Message.LParam = win::MAKELPARAM(win::WORD(x + limited - width),
                                     win::WORD(win::GET_Y_LPARAM(Message.LParam)));
    width = limited;
  }
  SectionTrack(FTrackSection, width, vcl::tsTrackMove);
}

bool TZuListViewHeaderControl::LetPressThrough(const vcl::TMessage& Message) {
  if (!HandleAllocated()) return true;
  win::HDHITTESTINFO hit;
  hit.pt = win::POINT{win::GET_X_LPARAM(Message.LParam), win::GET_Y_LPARAM(Message.LParam)};
  win::SendMessageA(GetHandle(), win::HDM_HITTEST, 0, reinterpret_cast<win::LPARAM>(&hit));
  const TZuListViewHeaderSection* section = SectionAt(hit.iItem);
  return !((hit.flags & win::HHT_ONHEADER) && section && !section->GetAllowClick());
}

// ---- Automatic widths

void TZuListViewHeaderControl::WMSize(vcl::TMessage& Message) {
  vcl::TWinControl::WMSize(Message);
  if (HandleAllocated() && !GetComponentState().Contains(vcl::csReading)) SpreadAutoWidths();
}

void TZuListViewHeaderControl::SpreadAutoWidths() {
  std::vector<TZuListViewHeaderSection*> shared;
  Integer remaining = GetClientWidth();
  for (Integer i = 0; i < FSections->GetCount(); ++i) {
    TZuListViewHeaderSection* section = FSections->GetItem(i);
    if (section->GetAutoSize())
      shared.push_back(section);
    else
      remaining -= section->GetWidth();
  }
  if (shared.empty()) return;
  FSections->BeginUpdate();
  try {
    // A section its limits keep from its share leaves the sharing with the width it got.
    bool someoneLeft = true;
    while (!shared.empty() && someoneLeft) {
      const Integer n = Integer(shared.size());
      std::vector<TZuListViewHeaderSection*> still;
      for (Integer k = 0; k < n; ++k) {
        const Integer share = remaining / n + (k == 0 ? remaining % n : 0);
        shared[std::size_t(k)]->SetWidth(share);
        if (shared[std::size_t(k)]->GetWidth() == share) still.push_back(shared[std::size_t(k)]);
      }
      someoneLeft = still.size() != shared.size();
      for (TZuListViewHeaderSection* section : shared)
        if (std::find(still.begin(), still.end(), section) == still.end())
          remaining -= section->GetWidth();
      shared.swap(still);
    }
  } catch (...) {
    FSections->EndUpdate();
    throw;
  }
  FSections->EndUpdate();
}

// ---- Right to left

void TZuListViewHeaderControl::CMBiDiModeChanged(vcl::TMessage& Message) {
  vcl::TWinControl::CMBiDiModeChanged(Message);
  for (Integer i = 0; i < FSections->GetCount(); ++i) FSections->GetItem(i)->ParentBiDiModeChanged();
}

void TZuListViewHeaderControl::FlipChildren(bool) {
  const Integer count = FSections->GetCount();
  if (!HandleAllocated() || count == 0) return;
  vcl::THeaderSections copies(nullptr);
  for (Integer i = 0; i < count; ++i) copies.Add()->Assign(FSections->GetItem(i));
  FSections->BeginUpdate();
  try {
    for (Integer i = 0; i < count; ++i)
      FSections->GetItem(i)->vcl::THeaderSection::Assign(copies.GetItem(count - 1 - i));
    if (count > 1) {
      FSections->GetItem(count - 1)->SetWidth(copies.GetItem(0)->GetWidth());
      Integer first = GetClientWidth();
      for (Integer i = 0; i < count - 1; ++i) first -= copies.GetItem(i)->GetWidth();
      // Sections wider than the control together leave no room: the first keeps its width.
      if (first >= 0) FSections->GetItem(0)->SetWidth(first);
    }
  } catch (...) {
    FSections->EndUpdate();
    throw;
  }
  FSections->EndUpdate();
}

}  // namespace zu
