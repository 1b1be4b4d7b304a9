/*
 * Turns left-button and pointer messages into one gesture at a time: a press on an item, a divider
 * track or an item drag. HeaderButtonDown starts a press or a track, a move can turn the press
 * into a drag, and HeaderButtonUp finishes whichever is running. The gesture and its item live in
 * HeaderState, which painting reads too, so changes are followed by a repaint. Notifications run
 * parent code that may alter or destroy the header, which is why Gone, the item index and the
 * gesture are looked at again after many of them.
 */
#include <cstdlib>

#include "platform/gdi/SystemMetrics.h"
#include "platform/user/Input.h"
#include "platform/user/Painting.h"
#include "platform/user/controls/ControlSupport.h"
#include "platform/user/controls/HeaderState.h"

namespace win::controls {
namespace {

bool Has(const HeaderState& s, DWORD style) { return (s.Style() & style) != 0; }

void Repaint(const HeaderState& s) { InvalidateRect(s.Window(), nullptr, TRUE); }

void ShowSizingCursor() { SetCursor(LoadCursorA(nullptr, IDC_SIZEWE)); }

// Ends the gesture's hold on the mouse; the parent hears of it after the gesture's own
// notifications.
void ReleaseMouse(HeaderState& s) {
  // The parent may have moved the capture to another window during a notification; then it is no
  // longer the header's to release.
  if (GetCapture() == s.Window()) ReleaseCapture();
  NMHDR note;
  SendNotify(s.Window(), NM_RELEASEDCAPTURE, &note);
}

void Begin(HeaderState& s, HeaderGesture gesture, int index, POINT p) {
  s.gesture = gesture;
  s.item = index;
  s.pressedAt = p;
  s.inside = true;
  SetCapture(s.Window());
  Repaint(s);
}

void BeginTrack(HeaderState& s, int index, POINT p) {
  HDITEMA item;
  item.mask = HDI_WIDTH;
  item.cxy = s.items[std::size_t(index)].width;
  if (HeaderNotify(s, HDN_BEGINTRACKA, index, &item) || s.Gone()) return;
  if (!s.ValidIndex(WPARAM(index))) return;
  // Keeps the edge from jumping to the pointer. With the right edge at 100 and a press at 97 the
  // offset is 3, so a pointer at 120 puts the edge at 123.
  s.trackOffset = HeaderItemRect(s, index).right - p.x;
  s.trackWidth = s.items[std::size_t(index)].width;
  Begin(s, HeaderGesture::Track, index, p);
  ShowSizingCursor();
}

void FinishTrack(HeaderState& s) {
  const int index = s.item;
  // Cleared before the capture goes, so the WM_CAPTURECHANGED that ReleaseCapture causes finds no
  // gesture left to cancel.
  s.gesture = HeaderGesture::None;
  Repaint(s);
  HDITEMA item;
  item.mask = HDI_WIDTH;
  item.cxy = Has(s, HDS_FULLDRAG) ? s.items[std::size_t(index)].width : s.trackWidth;
  HeaderNotify(s, HDN_ENDTRACKA, index, &item);
  if (s.Gone()) return;
  // cxy is read back after the notification, so a width the parent wrote there counts. Under
  // HDS_FULLDRAG the width was applied during the moves, and only such a rewrite makes a
  // difference here.
  if (s.ValidIndex(WPARAM(index)) && item.cxy != s.items[std::size_t(index)].width) {
    HeaderChangeWidth(s, index, item.cxy);
    if (s.Gone()) return;
  }
  ReleaseMouse(s);
}

void Track(HeaderState& s, POINT p) {
  const int index = s.item;
  ShowSizingCursor();
  // Dragging left past the item's own left edge stops at width 0.
  const int width = std::max(0, p.x + s.trackOffset - HeaderItemRect(s, index).left);
  if (Has(s, HDS_FULLDRAG)) {
    if (width != s.items[std::size_t(index)].width) HeaderChangeWidth(s, index, width);
    return;
  }
  HDITEMA item;
  item.mask = HDI_WIDTH;
  item.cxy = width;
  const bool stop = HeaderNotify(s, HDN_TRACKA, index, &item) != 0;
  // The parent's handler may have ended the track, for example by taking the capture.
  if (s.Gone() || s.gesture != HeaderGesture::Track) return;
  s.trackWidth = std::max(0, item.cxy);
  Repaint(s);
  // Runs after trackWidth is stored, because FinishTrack reports that width.
  if (stop) FinishTrack(s);
}

void BeginDrag(HeaderState& s) {
  HDITEMA item;
  item.mask = HDI_ORDER;
  item.iOrder = s.OrderOf(s.item);
  if (HeaderNotify(s, HDN_BEGINDRAG, s.item, &item)) {
    // The parent runs the drag itself: the press is over.
    s.gesture = HeaderGesture::None;
    Repaint(s);
    ReleaseMouse(s);
    return;
  }
  // Only a press that survived the notification becomes a drag; a lost capture has already reset
  // it.
  if (s.Gone() || s.gesture != HeaderGesture::Press) return;
  s.gesture = HeaderGesture::Drag;
  Repaint(s);
}

// Either axis is enough, and the distance must be exceeded: with SM_CXDRAG at 4, a move of 4
// pixels is still a press and 5 starts the drag.
bool MovedPastDragThreshold(const HeaderState& s, POINT p) {
  return std::abs(p.x - s.pressedAt.x) > GetSystemMetrics(SM_CXDRAG) ||
         std::abs(p.y - s.pressedAt.y) > GetSystemMetrics(SM_CYDRAG);
}

// Divider zones answer with other flags, so a pointer over the item's own edge zone counts as off
// the item.
bool OnPressedItem(const HeaderState& s, POINT p) {
  const HDHITTESTINFO hit = HeaderHitTest(s, p);
  return (hit.flags & HHT_ONHEADER) && hit.iItem == s.item;
}

void MovePress(HeaderState& s, POINT p) {
  if (Has(s, HDS_DRAGDROP) && MovedPastDragThreshold(s, p)) {
    s.dragX = p.x;
    BeginDrag(s);
    return;
  }
  const bool inside = OnPressedItem(s, p);
  if (inside == s.inside) return;
  s.inside = inside;
  Repaint(s);
}

void FinishPress(HeaderState& s, POINT p) {
  const int index = s.item;
  const bool click = Has(s, HDS_BUTTONS) && OnPressedItem(s, p);
  s.gesture = HeaderGesture::None;
  Repaint(s);
  if (click) {
    HeaderNotify(s, HDN_ITEMCLICKA, index, nullptr);
    if (s.Gone()) return;
  }
  ReleaseMouse(s);
}

void FinishDrag(HeaderState& s, POINT p) {
  const int index = s.item;
  s.gesture = HeaderGesture::None;
  Repaint(s);
  HDITEMA item;
  item.mask = HDI_ORDER;
  item.iOrder = HeaderDropOrder(s, p.x);
  const bool keep = HeaderNotify(s, HDN_ENDDRAG, index, &item) != 0;
  if (s.Gone()) return;
  // A nonzero answer to HDN_ENDDRAG keeps the old order. Otherwise the item goes to iOrder as it
  // stands after the notification.
  if (!keep && s.ValidIndex(WPARAM(index))) HeaderMoveToOrder(s, index, item.iOrder);
  ReleaseMouse(s);
}

void HotTrack(HeaderState& s, POINT p) {
  const HDHITTESTINFO hit = HeaderHitTest(s, p);
  const int hot = (hit.flags & HHT_ONHEADER) ? hit.iItem : -1;
  if (hot == s.hot) return;
  s.hot = hot;
  Repaint(s);
  // A leave request is used up by one WM_MOUSELEAVE, so it is made again whenever the hot item
  // changes.
  TRACKMOUSEEVENT leave;
  leave.dwFlags = TME_LEAVE;
  leave.hwndTrack = s.Window();
  TrackMouseEvent(&leave);
}

}  // namespace

void HeaderButtonDown(HeaderState& s, POINT p, bool doubleClick) {
  if (s.gesture != HeaderGesture::None) return;
  const HDHITTESTINFO hit = HeaderHitTest(s, p);
  if (hit.flags & (HHT_ONDIVIDER | HHT_ONDIVOPEN)) {
    if (doubleClick)
      HeaderNotify(s, HDN_DIVIDERDBLCLICKA, hit.iItem, nullptr);
    else
      BeginTrack(s, hit.iItem, p);
    return;
  }
  if (!(hit.flags & HHT_ONHEADER)) return;
  if (doubleClick) {
    HeaderNotify(s, HDN_ITEMDBLCLICKA, hit.iItem, nullptr);
    if (s.Gone() || !s.ValidIndex(WPARAM(hit.iItem))) return;
  }
  // Either style suffices. After a double click this also starts a press, so the second release
  // can send a click of its own.
  if (Has(s, HDS_BUTTONS | HDS_DRAGDROP)) Begin(s, HeaderGesture::Press, hit.iItem, p);
}

void HeaderMouseMove(HeaderState& s, POINT p) {
  switch (s.gesture) {
    case HeaderGesture::Track:
      Track(s, p);
      break;
    case HeaderGesture::Press:
      MovePress(s, p);
      break;
    case HeaderGesture::Drag:
      s.dragX = p.x;
      Repaint(s);
      break;
    case HeaderGesture::None:
      if (Has(s, HDS_HOTTRACK)) HotTrack(s, p);
      break;
  }
}

void HeaderButtonUp(HeaderState& s, POINT p) {
  switch (s.gesture) {
    case HeaderGesture::Track:
      FinishTrack(s);
      break;
    case HeaderGesture::Press:
      FinishPress(s, p);
      break;
    case HeaderGesture::Drag:
      FinishDrag(s, p);
      break;
    case HeaderGesture::None:
      break;
  }
}

// Cancels without telling the parent. Widths already applied under HDS_FULLDRAG stay; a track
// without that style leaves the item's width as it was.
void HeaderCaptureLost(HeaderState& s) {
  if (s.gesture == HeaderGesture::None) return;
  s.gesture = HeaderGesture::None;
  Repaint(s);
}

void HeaderMouseLeave(HeaderState& s) {
  if (s.hot < 0) return;
  s.hot = -1;
  Repaint(s);
}

bool HeaderSetCursor(HeaderState& s) {
  const HDHITTESTINFO hit = HeaderHitTest(s, CursorInClient(s.Window()));
  if (!(hit.flags & (HHT_ONDIVIDER | HHT_ONDIVOPEN))) return false;
  ShowSizingCursor();
  return true;
}

}  // namespace win::controls
