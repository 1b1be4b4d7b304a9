#pragma once
// The system tab control "SysTabControl32": a row of tabs (or buttons) over a body. The parent
// hears of a selection change by the user as TCN_SELCHANGING (a nonzero answer keeps the old
// selection) and then TCN_SELCHANGE, both through WM_NOTIFY with an NMHDR.
//
// Geometry: tabs are one font line plus 6 pixels thick; the selected tab stands 2 pixels out of
// its row. TCM_ADJUSTRECT's display area lies inside the body by 4 pixels on every side when the
// tabs are on top; with the tabs at the bottom, left or right it lies 6 pixels below the body's
// top, 2 pixels from the body's edge on the tab side and 4 on the others. Vertical tabs
// (TCS_VERTICAL) show their text horizontally, so they are as wide as the widest label.

#include "platform/user/UserTypes.h"
#include "platform/user/controls/Notifications.h"

namespace win {

inline constexpr char WC_TABCONTROLA[] = "SysTabControl32";

enum : DWORD {
  TCS_SCROLLOPPOSITE = 0x0001,
  TCS_BOTTOM = 0x0002,
  TCS_RIGHT = 0x0002,  // with TCS_VERTICAL
  TCS_MULTISELECT = 0x0004,
  TCS_FLATBUTTONS = 0x0008,
  TCS_FORCEICONLEFT = 0x0010,
  TCS_FORCELABELLEFT = 0x0020,
  TCS_HOTTRACK = 0x0040,
  TCS_VERTICAL = 0x0080,
  TCS_TABS = 0x0000,
  TCS_BUTTONS = 0x0100,
  TCS_SINGLELINE = 0x0000,
  TCS_MULTILINE = 0x0200,  // tabs wrap into rows; the selected tab's row lies next to the body
  TCS_RIGHTJUSTIFY = 0x0000,
  TCS_FIXEDWIDTH = 0x0400,
  TCS_RAGGEDRIGHT = 0x0800,
  TCS_FOCUSONBUTTONDOWN = 0x1000,
  TCS_OWNERDRAWFIXED = 0x2000,  // the parent draws each tab's contents (WM_DRAWITEM, ODT_TAB)
  TCS_TOOLTIPS = 0x4000,
  TCS_FOCUSNEVER = 0x8000,
};

// TCITEMA::mask.
enum : UINT {
  TCIF_TEXT = 0x0001,
  TCIF_IMAGE = 0x0002,
  TCIF_RTLREADING = 0x0004,
  TCIF_PARAM = 0x0008,
  TCIF_STATE = 0x0010,
};

enum : DWORD { TCIS_BUTTONPRESSED = 0x0001, TCIS_HIGHLIGHTED = 0x0002 };

struct TCITEMA {
  UINT mask = 0;
  DWORD dwState = 0;
  DWORD dwStateMask = 0;
  LPSTR pszText = nullptr;
  int cchTextMax = 0;
  int iImage = -1;
  LPARAM lParam = 0;
};
using LPTCITEMA = TCITEMA*;

enum : UINT {
  TCHT_NOWHERE = 0x0001,
  TCHT_ONITEMICON = 0x0002,
  TCHT_ONITEMLABEL = 0x0004,
  TCHT_ONITEM = TCHT_ONITEMICON | TCHT_ONITEMLABEL,
};

struct TCHITTESTINFO {
  POINT pt;
  UINT flags = 0;
};

enum : UINT {
  TCM_FIRST = 0x1300,
  TCM_GETIMAGELIST = TCM_FIRST + 2,
  TCM_SETIMAGELIST = TCM_FIRST + 3,  // lParam HIMAGELIST -> the previous list
  TCM_GETITEMCOUNT = TCM_FIRST + 4,
  TCM_GETITEMA = TCM_FIRST + 5,     // wParam index, lParam TCITEMA* (mask in) -> BOOL
  TCM_SETITEMA = TCM_FIRST + 6,     // wParam index, lParam TCITEMA* -> BOOL
  TCM_INSERTITEMA = TCM_FIRST + 7,  // wParam index (past the end appends) -> index or -1
  TCM_DELETEITEM = TCM_FIRST + 8,   // wParam index -> BOOL
  TCM_DELETEALLITEMS = TCM_FIRST + 9,
  TCM_GETITEMRECT = TCM_FIRST + 10,  // wParam index, lParam RECT* -> BOOL
  TCM_GETCURSEL = TCM_FIRST + 11,    // -> index or -1
  TCM_SETCURSEL = TCM_FIRST + 12,  // wParam index -> the previous selection or -1; no notifications
  TCM_HITTEST = TCM_FIRST + 13,    // lParam TCHITTESTINFO* -> index or -1
  TCM_ADJUSTRECT = TCM_FIRST + 40,  // wParam FALSE: window -> display area; TRUE: back
  TCM_GETROWCOUNT = TCM_FIRST + 44,
  TCM_GETCURFOCUS = TCM_FIRST + 47,
  TCM_SETCURFOCUS = TCM_FIRST + 48,
};

enum : UINT {
  TCN_FIRST = 0u - 550,
  TCN_KEYDOWN = TCN_FIRST - 0,
  TCN_SELCHANGE = TCN_FIRST - 1,
  TCN_SELCHANGING = TCN_FIRST - 2,
};

}  // namespace win
