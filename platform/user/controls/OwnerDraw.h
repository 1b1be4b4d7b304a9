#pragma once
// Owner drawing: WM_DRAWITEM asks the parent to draw an item of a control, WM_MEASUREITEM for
// its size.

#include "platform/user/UserTypes.h"

namespace win {

enum : UINT {
  ODT_MENU = 1,
  ODT_LISTBOX = 2,
  ODT_COMBOBOX = 3,
  ODT_BUTTON = 4,
  ODT_STATIC = 5,
  ODT_HEADER = 100,
  ODT_TAB = 101,
  ODT_LISTVIEW = 102,
};

// What changed: everything, the selection state, or the focus.
enum : UINT { ODA_DRAWENTIRE = 0x0001, ODA_SELECT = 0x0002, ODA_FOCUS = 0x0004 };

enum : UINT {
  ODS_SELECTED = 0x0001,
  ODS_GRAYED = 0x0002,
  ODS_DISABLED = 0x0004,
  ODS_CHECKED = 0x0008,
  ODS_FOCUS = 0x0010,
  ODS_DEFAULT = 0x0020,
  ODS_HOTLIGHT = 0x0040,
  ODS_INACTIVE = 0x0080,
  ODS_NOACCEL = 0x0100,
  ODS_NOFOCUSRECT = 0x0200,
};

struct DRAWITEMSTRUCT {
  UINT CtlType = 0;
  UINT CtlID = 0;
  UINT itemID = 0;
  UINT itemAction = 0;
  UINT itemState = 0;
  HWND hwndItem = nullptr;
  HDC hDC = nullptr;
  RECT rcItem;
  ULONG_PTR itemData = 0;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

// WM_MEASUREITEM asks the parent for an item's size before it is first drawn.
struct MEASUREITEMSTRUCT {
  UINT CtlType = 0;
  UINT CtlID = 0;
  UINT itemID = 0;
  UINT itemWidth = 0;
  UINT itemHeight = 0;
  ULONG_PTR itemData = 0;
};
using LPMEASUREITEMSTRUCT = MEASUREITEMSTRUCT*;

// Sends WM_DRAWITEM for the item to the control's parent; answers whether the parent drew it.
bool SendDrawItem(HWND control, DRAWITEMSTRUCT& item);

}  // namespace win
