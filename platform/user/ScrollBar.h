#pragma once
// The standard scroll bars of a window's non-client area (WS_HSCROLL, WS_VSCROLL).
//
// Setting a range that is larger than the page shows the bar (the style bit is set and the client
// area shrinks, with WM_SIZE); a range that fits hides it again, unless SIF_DISABLENOSCROLL asks
// for a disabled bar instead. Dragging the thumb, clicking the arrows and the page areas send
// WM_HSCROLL/WM_VSCROLL to the window, repeating while the button is held.

#include "platform/user/UserTypes.h"

namespace win {

enum : int { SB_HORZ = 0, SB_VERT = 1, SB_CTL = 2, SB_BOTH = 3 };

// Scroll request codes (low word of WM_HSCROLL/WM_VSCROLL's wParam).
enum : WORD {
  SB_LINEUP = 0,
  SB_LINELEFT = 0,
  SB_LINEDOWN = 1,
  SB_LINERIGHT = 1,
  SB_PAGEUP = 2,
  SB_PAGELEFT = 2,
  SB_PAGEDOWN = 3,
  SB_PAGERIGHT = 3,
  SB_THUMBPOSITION = 4,
  SB_THUMBTRACK = 5,
  SB_TOP = 6,
  SB_LEFT = 6,
  SB_BOTTOM = 7,
  SB_RIGHT = 7,
  SB_ENDSCROLL = 8,
};

enum : UINT {
  SIF_RANGE = 0x0001,
  SIF_PAGE = 0x0002,
  SIF_POS = 0x0004,
  SIF_DISABLENOSCROLL = 0x0008,
  SIF_TRACKPOS = 0x0010,
  SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS,
};

enum : UINT {
  ESB_ENABLE_BOTH = 0x0000,
  ESB_DISABLE_LEFT = 0x0001,
  ESB_DISABLE_UP = 0x0001,
  ESB_DISABLE_RIGHT = 0x0002,
  ESB_DISABLE_DOWN = 0x0002,
  ESB_DISABLE_BOTH = 0x0003,
};

// Answers the new position.
int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw);
BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info);
// Answers the previous position.
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw);
int GetScrollPos(HWND hwnd, int bar);
BOOL SetScrollRange(HWND hwnd, int bar, int min, int max, BOOL redraw);
BOOL GetScrollRange(HWND hwnd, int bar, int* min, int* max);
BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show);
BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows);

}  // namespace win
