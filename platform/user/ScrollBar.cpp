/*
 * Keeps, draws and drives the horizontal and vertical bars in a window's frame. Measure turns the
 * stored range, page and position into rectangles, and painting, hit testing and dragging all
 * start from it, so what is drawn and what is hit agree. A press enters at ScrollBarNcMouse, which
 * records the pressed part in one shared Tracking and captures the mouse; TrackScrollMessage then
 * handles moves and the release, while a timer repeats arrow and page requests. These paths only
 * send requests: the stored position changes in SetScrollInfo alone, so the window has to call it
 * in answer.
 */
#include "platform/user/ScrollBar.h"

#include <algorithm>

#include "platform/gdi/Draw.h"
#include "platform/gdi/SystemColors.h"
#include "platform/gdi/SystemMetrics.h"
#include "platform/rtl/Saturate.h"
#include "platform/user/Input.h"
#include "platform/user/Messages.h"
#include "platform/user/Painting.h"
#include "platform/user/Rect.h"
#include "platform/user/Timers.h"
#include "platform/user/UserInternal.h"
#include "platform/user/Window.h"

namespace win::user {
namespace {

// Milliseconds before the first repeat; after that, Repeat arms itself with the shorter interval.
constexpr UINT kRepeatDelay = 400;
constexpr UINT kRepeatInterval = 50;
// The shortest thumb, and also the shortest track that gets a thumb at all.
constexpr int kMinThumb = 8;

enum class Part { None, ArrowBack, PageBack, Thumb, PageForward, ArrowForward };

// All rectangles are relative to the window's top left corner, as in the layout; WindowPoint
// brings the cursor into the same coordinates. Start and lengths run along the bar.
struct Geometry {
  RECT bar;
  RECT backArrow;
  RECT forwardArrow;
  RECT thumb;  // empty when there is no thumb
  int trackStart = 0;
  int trackLength = 0;
  int thumbLength = 0;
};

// The one press in progress; a null hwnd means there is none. It holds a handle rather than a
// pointer, so a window that has gone is noticed when FindWindow no longer finds it.
struct Tracking {
  HWND hwnd = nullptr;
  int bar = SB_VERT;
  Part part = Part::None;
  int grabOffset = 0;  // pointer to thumb start, along the bar
  UINT_PTR timer = 0;
};

Tracking& Track() {
  static Tracking tracking;
  return tracking;
}

DWORD BarStyle(int bar) { return bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL; }

// The last position that still shows a full page: range 0..99 with page 10 gives 90. Pages 0 and 1
// both give max itself, and the result never drops below min.
int MaxPos(const ScrollBarState& s) {
  return std::max(s.min, s.max - std::max<int>(int(s.page) - 1, 0));
}

// Both ends of the range count, so 0..99 holds 100 units and a page of 100 leaves nothing to
// scroll. The sum is done in 64 bits because a range across all of int would overflow.
bool Scrollable(const ScrollBarState& s) {
  if (s.page == 0) return s.max > s.min;
  return std::int64_t(s.max) - s.min + 1 > std::int64_t(s.page);
}

int Along(POINT p, int bar) { return bar == SB_VERT ? p.y : p.x; }

Geometry Measure(const Window* w, int bar, const NonClientLayout& layout) {
  Geometry g;
  g.bar = bar == SB_VERT ? layout.vertical : layout.horizontal;
  const bool vertical = bar == SB_VERT;
  const int length = vertical ? g.bar.bottom - g.bar.top : g.bar.right - g.bar.left;
  // On a short bar the arrows share the room and the track vanishes: with length 20 and a 16 pixel
  // arrow, each arrow gets 10.
  const int arrow = std::min(
      vertical ? GetSystemMetrics(SM_CYVSCROLL) : GetSystemMetrics(SM_CXHSCROLL), length / 2);
  if (vertical) {
    g.backArrow = RECT{g.bar.left, g.bar.top, g.bar.right, g.bar.top + arrow};
    g.forwardArrow = RECT{g.bar.left, g.bar.bottom - arrow, g.bar.right, g.bar.bottom};
  } else {
    g.backArrow = RECT{g.bar.left, g.bar.top, g.bar.left + arrow, g.bar.bottom};
    g.forwardArrow = RECT{g.bar.right - arrow, g.bar.top, g.bar.right, g.bar.bottom};
  }
  g.trackStart = (vertical ? g.bar.top : g.bar.left) + arrow;
  g.trackLength = length - 2 * arrow;
  const ScrollBarState& s = w->scroll[bar];
  // Returning here leaves the thumb empty, which PartAt and PaintScrollBars take as "no thumb". It
  // also guarantees that the clamp below has a lower bound no greater than its upper one.
  if (!Scrollable(s) || s.disabledArrows == ESB_DISABLE_BOTH || g.trackLength < kMinThumb) return g;
  const std::int64_t range = std::int64_t(s.max) - s.min + 1;
  // The thumb takes the page's share of the track: 200 pixels, 100 units and a page of 10 give 20
  // pixels.
  g.thumbLength = s.page ? int(std::int64_t(g.trackLength) * s.page / range)
                         : GetSystemMetrics(vertical ? SM_CYVTHUMB : SM_CXHTHUMB);
  g.thumbLength = std::clamp(g.thumbLength, kMinThumb, g.trackLength);
  // During a drag the thumb follows the pointer's position, even if the window has not accepted it
  // as the real one yet.
  const int pos = s.tracking ? s.trackPos : s.pos;
  const int span = MaxPos(s) - s.min;
  // Spreads the positions over the room the thumb leaves: track 200, thumb 20 and position 45 of
  // 90 give 180 * 45 / 90 = 90 pixels.
  const int offset =
      span > 0 ? int(std::int64_t(g.trackLength - g.thumbLength) * (pos - s.min) / span) : 0;
  const int start = g.trackStart + offset;
  g.thumb = vertical ? RECT{g.bar.left, start, g.bar.right, start + g.thumbLength}
                     : RECT{start, g.bar.top, start + g.thumbLength, g.bar.bottom};
  return g;
}

// Without a thumb the track answers None, so a click there starts nothing; the arrows are tested
// before that and still answer.
Part PartAt(const Geometry& g, POINT p, int bar) {
  if (!PtInRect(&g.bar, p)) return Part::None;
  if (PtInRect(&g.backArrow, p)) return Part::ArrowBack;
  if (PtInRect(&g.forwardArrow, p)) return Part::ArrowForward;
  if (IsRectEmpty(&g.thumb)) return Part::None;
  if (PtInRect(&g.thumb, p)) return Part::Thumb;
  const int thumbStart = bar == SB_VERT ? g.thumb.top : g.thumb.left;
  return Along(p, bar) < thumbStart ? Part::PageBack : Part::PageForward;
}

// The left and right codes have the same values as up and down, so one mapping serves both bars.
WORD RequestFor(Part part) {
  switch (part) {
    case Part::ArrowBack:
      return SB_LINEUP;
    case Part::ArrowForward:
      return SB_LINEDOWN;
    case Part::PageBack:
      return SB_PAGEUP;
    case Part::PageForward:
      return SB_PAGEDOWN;
    default:
      return SB_ENDSCROLL;
  }
}

// The position is cut to 16 bits in the message: 70000 arrives as 4464. During a drag,
// GetScrollInfo with SIF_TRACKPOS gives the full value.
void Notify(Window* w, int bar, WORD code, int pos) {
  Send(w, bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, WORD(pos)), 0);
}

// Only the bars: the client area keeps what it shows (a ScrollWindow may just have moved it).
void RedrawBars(Window* w) {
  const NonClientLayout layout = LayoutNonClient(w, w->Width(), w->Height());
  gdi::Region bars(layout.vertical);
  bars |= gdi::Region(layout.horizontal);
  bars |= gdi::Region(layout.sizeBox);
  if (bars.IsEmpty()) return;
  // The layout is in window coordinates, while Invalidate works in client coordinates, where the
  // bars may lie at negative positions or past the client's edge.
  bars.Offset(-w->client.left, -w->client.top);
  Invalidate(w, &bars, RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN);
}

// Position, size and order are all kept; the call is there to have the frame worked out again
// after a style bit changed.
void ApplyFrameChange(Window* w) {
  SetWindowPos(w->handle, nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SetBarShown(Window* w, int bar, bool shown) {
  const DWORD bit = BarStyle(bar);
  if (((w->style & bit) != 0) == shown) return;
  w->style = shown ? (w->style | bit) : (w->style & ~bit);
  ApplyFrameChange(w);
}

POINT WindowPoint(const Window* w, POINT screen) {
  RECT wr;
  GetWindowRect(w->handle, &wr);
  return POINT{screen.x - wr.left, screen.y - wr.top};
}

void StopTracking() {
  Tracking& t = Track();
  if (t.timer) KillTimer(nullptr, t.timer);
  Window* w = FindWindow(t.hwnd);
  const Part part = t.part;
  const int bar = t.bar;
  // Cleared before any message goes out, so a handler that runs during Notify finds no press in
  // progress and may begin another.
  t = Tracking{};
  if (!w) return;
  WindowGuard guard;
  ScrollBarState& s = w->scroll[bar];
  if (part == Part::Thumb) {
    s.tracking = false;
    Notify(w, bar, SB_THUMBPOSITION, s.trackPos);
  }
  // The handler of the thumb message may have destroyed the window, so this is checked again
  // before each later step that sends or draws.
  if (!w->destroyed) Notify(w, bar, SB_ENDSCROLL, 0);
  if (GetCapture() == w->handle) ReleaseCapture();
  // If the window did not take over the dragged position, the thumb drops back to the stored one
  // here.
  if (!w->destroyed) RedrawBars(w);
}

// Repeats the request only while the cursor is over the part first pressed: moving off pauses it
// and moving back resumes it. Paging also pauses once the thumb has arrived under the cursor,
// since PartAt then answers Thumb.
void Repeat(HWND, UINT, UINT_PTR, DWORD) {
  Tracking& t = Track();
  Window* w = FindWindow(t.hwnd);
  if (!w) return StopTracking();
  KillTimer(nullptr, t.timer);
  // A thread timer set with id 0 gets a new id, so the old timer is killed first and the new id
  // kept for the next round.
  t.timer = SetTimer(nullptr, 0, kRepeatInterval, Repeat);
  POINT cursor;
  GetCursorPos(&cursor);
  const Geometry g = Measure(w, t.bar, LayoutNonClient(w, w->Width(), w->Height()));
  if (PartAt(g, WindowPoint(w, cursor), t.bar) == t.part) Notify(w, t.bar, RequestFor(t.part), 0);
}

// The reverse of Measure's offset: pixels along the track become a position.
void DragThumb(Window* w, POINT screen) {
  Tracking& t = Track();
  ScrollBarState& s = w->scroll[t.bar];
  const Geometry g = Measure(w, t.bar, LayoutNonClient(w, w->Width(), w->Height()));
  const int room = g.trackLength - g.thumbLength;
  // Taking off the grab offset keeps the thumb from jumping to the pointer when it was not gripped
  // at its very start.
  const int start = Along(WindowPoint(w, screen), t.bar) - t.grabOffset - g.trackStart;
  const int span = MaxPos(s) - s.min;
  // Clamping holds a pointer beyond the track at the first or last position, and adding half the
  // room rounds to the nearest. With room 180, span 90 and start 91 this is (8190 + 90) / 180 =
  // 46.
  const int pos =
      room > 0 ? s.min + int((std::int64_t(std::clamp(start, 0, room)) * span + room / 2) / room)
               : s.min;
  // Many pixels can map to one position; the window hears only of changes.
  if (pos == s.trackPos) return;
  s.trackPos = pos;
  Notify(w, t.bar, SB_THUMBTRACK, pos);
  if (!w->destroyed) RedrawBars(w);
}

void Fill(HDC dc, const RECT& r, int colour) {
  if (!IsRectEmpty(&r)) FillRect(dc, &r, GetSysColorBrush(colour));
}

// A raised button face: light top and left, dark bottom and right.
void PaintButton(HDC dc, const RECT& r) {
  if (IsRectEmpty(&r)) return;
  Fill(dc, r, COLOR_BTNFACE);
  Fill(dc, RECT{r.left, r.top, r.right - 1, r.top + 1}, COLOR_BTNHIGHLIGHT);
  Fill(dc, RECT{r.left, r.top, r.left + 1, r.bottom - 1}, COLOR_BTNHIGHLIGHT);
  // The dark edges come last and run the full length, so they own the corners where the light
  // lines stop one pixel short.
  Fill(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, COLOR_3DDKSHADOW);
  Fill(dc, RECT{r.right - 1, r.top, r.right, r.bottom}, COLOR_3DDKSHADOW);
}

// A small solid triangle in the middle of the box, pointing along the bar.
void PaintArrow(HDC dc, const RECT& box, int bar, bool forward, bool disabled) {
  if (IsRectEmpty(&box)) return;
  // In 64 bits, clamped where drawn: a box may lie anywhere in the coordinate range.
  using Wide = std::int64_t;
  // A quarter of the shorter side, but at least one row: a 16 by 16 box gives 4 rows, 1, 3, 5 and
  // 7 pixels wide.
  const Wide size = std::max<Wide>(
      1, std::min(Wide(box.right) - box.left, Wide(box.bottom) - box.top) / 4);
  const Wide cx = (Wide(box.left) + box.right) / 2, cy = (Wide(box.top) + box.bottom) / 2;
  const int colour = disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT;
  const auto fill = [&](Wide left, Wide top, Wide right, Wide bottom) {
    Fill(dc,
         RECT{vcl::ClampToInteger(left), vcl::ClampToInteger(top), vcl::ClampToInteger(right),
              vcl::ClampToInteger(bottom)},
         colour);
  };
  for (Wide i = 0; i < size; ++i) {
    // Row i across the bar: the tip (half width 0) points back or forward.
    const Wide along = i - size / 2;
    const Wide half = forward ? size - 1 - i : i;
    if (bar == SB_VERT) {
      fill(cx - half, cy + along, cx + half + 1, cy + along + 1);
    } else {
      fill(cx + along, cy - half, cx + along + 1, cy + half + 1);
    }
  }
}

}  // namespace

void PaintScrollBars(HDC dc, Window* w, const NonClientLayout& layout) {
  for (int bar : {SB_HORZ, SB_VERT}) {
    const Geometry g = Measure(w, bar, layout);
    // A bar that is not shown has an empty rectangle in the layout.
    if (IsRectEmpty(&g.bar)) continue;
    FillRect(dc, &g.bar, GetSysColorBrush(COLOR_SCROLLBAR));
    const UINT disabled = w->scroll[bar].disabledArrows;
    PaintButton(dc, g.backArrow);
    PaintArrow(dc, g.backArrow, bar, false, (disabled & ESB_DISABLE_UP) != 0);
    PaintButton(dc, g.forwardArrow);
    PaintArrow(dc, g.forwardArrow, bar, true, (disabled & ESB_DISABLE_DOWN) != 0);
    if (!IsRectEmpty(&g.thumb)) PaintButton(dc, g.thumb);
  }
}

// Answers true when the message was used up. During a press that covers every mouse move and left
// release, even moves that do nothing because an arrow or page area is held; other messages pass
// through.
bool TrackScrollMessage(const MSG& msg) {
  Tracking& t = Track();
  if (!t.hwnd) return false;
  Window* w = FindWindow(t.hwnd);
  if (!w) {
    t = Tracking{};
    return false;
  }
  const bool move = msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE;
  const bool up = msg.message == WM_LBUTTONUP || msg.message == WM_NCLBUTTONUP;
  if (!move && !up) return false;
  if (move && t.part == Part::Thumb) DragThumb(w, msg.pt);
  if (up) StopTracking();
  return true;
}

LRESULT ScrollBarNcMouse(Window* w, UINT, WPARAM hitTest, POINT screen) {
  if (hitTest != HTVSCROLL && hitTest != HTHSCROLL) return 0;
  const int bar = hitTest == HTVSCROLL ? SB_VERT : SB_HORZ;
  const Geometry g = Measure(w, bar, LayoutNonClient(w, w->Width(), w->Height()));
  const POINT p = WindowPoint(w, screen);
  const Part part = PartAt(g, p, bar);
  ScrollBarState& s = w->scroll[bar];
  if (part == Part::None) return 0;
  if ((part == Part::ArrowBack && (s.disabledArrows & ESB_DISABLE_UP)) ||
      (part == Part::ArrowForward && (s.disabledArrows & ESB_DISABLE_DOWN)))
    return 0;
  WindowGuard guard;
  Tracking& t = Track();
  // Recorded before SetCapture and Notify, so whatever those calls run already sees this press.
  t = Tracking{w->handle, bar, part, 0, 0};
  SetCapture(w->handle);
  if (part == Part::Thumb) {
    t.grabOffset = Along(p, bar) - (bar == SB_VERT ? g.thumb.top : g.thumb.left);
    s.tracking = true;
    // DragThumb compares with this value, so pressing the thumb without moving it along the bar
    // sends no tracking request.
    s.trackPos = s.pos;
    return 0;
  }
  Notify(w, bar, RequestFor(part), 0);
  // The handler may have run long enough for the button to be released and the press ended; a
  // timer armed then would repeat with nothing held.
  if (Track().hwnd == w->handle) t.timer = SetTimer(nullptr, 0, kRepeatDelay, Repeat);
  return 0;
}

}  // namespace win::user

namespace win {

// The steps build on each other: the page is limited by the new range, and the position by both. A
// refused call answers 0, which may also be a real position.
int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw) {
  user::Window* w = user::FindWindow(hwnd);
  if (!w || !info || (bar != SB_HORZ && bar != SB_VERT)) return 0;
  user::WindowGuard guard;
  user::ScrollBarState& s = w->scroll[bar];
  if (info->fMask & SIF_RANGE) {
    s.min = info->nMin;
    // A maximum below the minimum is raised to it, leaving a range of one unit.
    s.max = std::max(info->nMin, info->nMax);
  }
  // A page never exceeds the range: 50 on 0..9 is stored as 10.
  if (info->fMask & SIF_PAGE)
    s.page = UINT(std::min<std::int64_t>(info->nPage, std::int64_t(s.max) - s.min + 1));
  if (info->fMask & SIF_POS) s.pos = info->nPos;
  // Done even when no position was passed, since a smaller range can strand the old one: 90
  // becomes 40 when the range shrinks to 0..49 with page 10.
  s.pos = std::clamp(s.pos, s.min, user::MaxPos(s));
  if (info->fMask & (SIF_RANGE | SIF_PAGE)) {
    const bool needed = user::Scrollable(s);
    const bool keepDisabled = (info->fMask & SIF_DISABLENOSCROLL) && !needed;
    // Setting a range or page thus also replaces whatever EnableScrollBar stored for this bar.
    s.disabledArrows = keepDisabled ? ESB_DISABLE_BOTH : ESB_ENABLE_BOTH;
    const bool shownBefore = (w->style & user::BarStyle(bar)) != 0;
    user::SetBarShown(w, bar, needed || keepDisabled);
    // Showing or hiding resizes the client area, and the window's own code may destroy it in
    // answer.
    if (w->destroyed) return 0;
    // A bar that appeared or vanished has been through the frame change; only one that stayed as
    // it was needs a redraw here.
    if (shownBefore == ((w->style & user::BarStyle(bar)) != 0) && redraw) user::RedrawBars(w);
  } else if (redraw) {
    user::RedrawBars(w);
  }
  return s.pos;
}

// Writes just the fields the mask asks for and leaves the others as the caller had them.
BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info) {
  user::Window* w = user::FindWindow(hwnd);
  if (!w || !info || (bar != SB_HORZ && bar != SB_VERT)) return FALSE;
  const user::ScrollBarState& s = w->scroll[bar];
  if (info->fMask & SIF_RANGE) {
    info->nMin = s.min;
    info->nMax = s.max;
  }
  if (info->fMask & SIF_PAGE) info->nPage = s.page;
  if (info->fMask & SIF_POS) info->nPos = s.pos;
  if (info->fMask & SIF_TRACKPOS) info->nTrackPos = s.tracking ? s.trackPos : s.pos;
  return TRUE;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
  // Read before the update below overwrites it; 0 when the window or bar is not valid.
  const int previous = GetScrollPos(hwnd, bar);
  SCROLLINFO info;
  info.fMask = SIF_POS;
  info.nPos = pos;
  SetScrollInfo(hwnd, bar, &info, redraw);
  return previous;
}

int GetScrollPos(HWND hwnd, int bar) {
  SCROLLINFO info;
  info.fMask = SIF_POS;
  return GetScrollInfo(hwnd, bar, &info) ? info.nPos : 0;
}

BOOL SetScrollRange(HWND hwnd, int bar, int min, int max, BOOL redraw) {
  // Checked here because the 0 that SetScrollInfo answers on failure cannot be told from a
  // position.
  if (!user::FindWindow(hwnd)) return FALSE;
  SCROLLINFO info;
  info.fMask = SIF_RANGE;
  info.nMin = min;
  info.nMax = max;
  SetScrollInfo(hwnd, bar, &info, redraw);
  return TRUE;
}

BOOL GetScrollRange(HWND hwnd, int bar, int* min, int* max) {
  SCROLLINFO info;
  info.fMask = SIF_RANGE;
  if (!GetScrollInfo(hwnd, bar, &info)) return FALSE;
  if (min) *min = info.nMin;
  if (max) *max = info.nMax;
  return TRUE;
}

// Changes only the style, not the range or page, so a later SetScrollInfo with either of those
// decides anew whether the bar shows. Both bars change in one frame change, and a style that
// already fits answers TRUE without one.
BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show) {
  user::Window* w = user::FindWindow(hwnd);
  if (!w || bar < SB_HORZ || bar > SB_BOTH || bar == SB_CTL) return FALSE;
  user::WindowGuard guard;
  const DWORD bits = bar == SB_BOTH ? (WS_HSCROLL | WS_VSCROLL) : user::BarStyle(bar);
  const DWORD style = show ? (w->style | bits) : (w->style & ~bits);
  if (style == w->style) return TRUE;
  w->style = style;
  user::ApplyFrameChange(w);
  return TRUE;
}

// Answers TRUE when at least one chosen bar's state differed from the request, and FALSE both for
// no change and for a refused bar.
BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows) {
  user::Window* w = user::FindWindow(hwnd);
  if (!w || bar > SB_BOTH || bar == SB_CTL) return FALSE;
  bool changed = false;
  for (int b : {SB_HORZ, SB_VERT}) {
    if (bar != SB_BOTH && int(bar) != b) continue;
    changed = changed || w->scroll[b].disabledArrows != arrows;
    w->scroll[b].disabledArrows = arrows & ESB_DISABLE_BOTH;
  }
  if (changed) user::RedrawBars(w);
  return changed ? TRUE : FALSE;
}

}  // namespace win
