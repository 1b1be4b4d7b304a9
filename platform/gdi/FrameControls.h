#pragma once
// The system's classic 3-D drawing helpers: focus rectangles, edges and frame controls, in the
// colours of the system colour table.

#include "platform/gdi/WinTypes.h"

namespace win {

enum : UINT {
  BDR_RAISEDOUTER = 0x0001,
  BDR_SUNKENOUTER = 0x0002,
  BDR_RAISEDINNER = 0x0004,
  BDR_SUNKENINNER = 0x0008,
  BDR_OUTER = BDR_RAISEDOUTER | BDR_SUNKENOUTER,
  BDR_INNER = BDR_RAISEDINNER | BDR_SUNKENINNER,
  EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER,
  EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER,
  EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER,
  EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER,
};

enum : UINT {
  BF_LEFT = 0x0001,
  BF_TOP = 0x0002,
  BF_RIGHT = 0x0004,
  BF_BOTTOM = 0x0008,
  BF_TOPLEFT = BF_TOP | BF_LEFT,
  BF_TOPRIGHT = BF_TOP | BF_RIGHT,
  BF_BOTTOMLEFT = BF_BOTTOM | BF_LEFT,
  BF_BOTTOMRIGHT = BF_BOTTOM | BF_RIGHT,
  BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM,
  BF_MIDDLE = 0x0800,
  BF_SOFT = 0x1000,
  BF_ADJUST = 0x2000,
  BF_FLAT = 0x4000,
  BF_MONO = 0x8000,
};

enum : UINT {
  DFC_CAPTION = 1,
  DFC_MENU = 2,
  DFC_SCROLL = 3,
  DFC_BUTTON = 4,
};

enum : UINT {
  DFCS_CAPTIONCLOSE = 0x0000,
  DFCS_CAPTIONMIN = 0x0001,
  DFCS_CAPTIONMAX = 0x0002,
  DFCS_CAPTIONRESTORE = 0x0003,
  DFCS_SCROLLUP = 0x0000,
  DFCS_SCROLLDOWN = 0x0001,
  DFCS_SCROLLLEFT = 0x0002,
  DFCS_SCROLLRIGHT = 0x0003,
  DFCS_BUTTONCHECK = 0x0000,
  DFCS_BUTTONRADIOIMAGE = 0x0001,
  DFCS_BUTTONRADIOMASK = 0x0002,
  DFCS_BUTTONRADIO = 0x0004,
  DFCS_BUTTON3STATE = 0x0008,
  DFCS_BUTTONPUSH = 0x0010,
  DFCS_INACTIVE = 0x0100,
  DFCS_PUSHED = 0x0200,
  DFCS_CHECKED = 0x0400,
  DFCS_TRANSPARENT = 0x0800,
  DFCS_HOT = 0x1000,
  DFCS_ADJUSTRECT = 0x2000,
  DFCS_FLAT = 0x4000,
  DFCS_MONO = 0x8000,
};

// XORs every other pixel of the rectangle's one-pixel frame with white, starting at its top-left
// corner, so drawing it twice restores the pixels.
BOOL DrawFocusRect(HDC dc, const RECT* rect);

// Lines of the outer border, then the inner one, one pixel each. Where a right or bottom line
// is drawn, the top and left lines stop one pixel short of it: the far corners are dark. Colours,
// light and dark side: raised outer 3DLIGHT / 3DDKSHADOW, raised inner BTNHIGHLIGHT / BTNSHADOW,
// sunken outer BTNSHADOW / BTNHIGHLIGHT, sunken inner 3DDKSHADOW / 3DLIGHT; BF_SOFT swaps the
// outer and inner light (raised) or dark (sunken) colours; BF_FLAT draws the outer border in
// BTNSHADOW and the inner in BTNFACE, BF_MONO the outer in WINDOWFRAME and the inner in WINDOW.
// BF_MIDDLE fills the inside with BTNFACE (WINDOW for BF_MONO); BF_ADJUST shrinks `rect` by the
// borders drawn.
BOOL DrawEdge(HDC dc, RECT* rect, UINT edge, UINT flags);

// DFC_BUTTON push buttons (raised, or sunken when pushed or checked; DFCS_ADJUSTRECT leaves the
// face in `rect`) and check boxes (a square with a sunken edge, WINDOW inside, or BTNFACE when
// inactive or pushed, and a check mark in WINDOWTEXT, GRAYTEXT when inactive); DFC_SCROLL
// arrow buttons; DFC_CAPTION close, minimise, maximise and restore buttons.
BOOL DrawFrameControl(HDC dc, RECT* rect, UINT type, UINT state);

}  // namespace win
