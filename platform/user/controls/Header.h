#pragma once
// The system header window "SysHeader32": a row of column items that can be clicked, resized by
// their dividers and reordered by dragging. Items have an index (the order they were inserted
// in) and an order (where they show, left to right); messages address items by index.

#include "platform/user/UserTypes.h"
#include "platform/user/controls/Notifications.h"

namespace win {

inline constexpr char WC_HEADERA[] = "SysHeader32";

enum : DWORD {
  HDS_HORZ = 0x0000,
  HDS_BUTTONS = 0x0002,   // items press and send HDN_ITEMCLICK
  HDS_HOTTRACK = 0x0004,  // the item under the pointer is highlighted
  HDS_HIDDEN = 0x0008,    // HDM_LAYOUT gives the header no height
  HDS_DRAGDROP = 0x0040,  // items can be dragged to another order
  HDS_FULLDRAG = 0x0080,  // the item resizes while its divider moves
};

// HDITEMA::mask.
enum : UINT {
  HDI_WIDTH = 0x0001,
  HDI_HEIGHT = HDI_WIDTH,
  HDI_TEXT = 0x0002,
  HDI_FORMAT = 0x0004,
  HDI_LPARAM = 0x0008,
  HDI_BITMAP = 0x0010,
  HDI_IMAGE = 0x0020,
  HDI_ORDER = 0x0080,
};

// HDITEMA::fmt.
enum : int {
  HDF_LEFT = 0x0000,
  HDF_RIGHT = 0x0001,
  HDF_CENTER = 0x0002,
  HDF_JUSTIFYMASK = 0x0003,
  HDF_RTLREADING = 0x0004,
  HDF_SORTDOWN = 0x0200,
  HDF_SORTUP = 0x0400,
  HDF_IMAGE = 0x0800,
  HDF_BITMAP_ON_RIGHT = 0x1000,
  HDF_BITMAP = 0x2000,
  HDF_STRING = 0x4000,
  HDF_OWNERDRAW = 0x8000,
};

struct HDITEMA {
  UINT mask = 0;
  int cxy = 0;
  LPSTR pszText = nullptr;
  HBITMAP hbm = nullptr;
  int cchTextMax = 0;
  int fmt = 0;
  LPARAM lParam = 0;
  int iImage = 0;
  int iOrder = 0;
};
using LPHDITEMA = HDITEMA*;

// HDM_LAYOUT: on entry `prc` is the rectangle the header may take its row from; on return the
// header's place is in `pwpos` and `prc` is what is left below it.
struct HDLAYOUT {
  RECT* prc = nullptr;
  WINDOWPOS* pwpos = nullptr;
};

enum : UINT {
  HHT_NOWHERE = 0x0001,  // in the client area but right of the last item
  HHT_ONHEADER = 0x0002,
  HHT_ONDIVIDER = 0x0004,
  HHT_ONDIVOPEN = 0x0008,  // on the divider of a zero-width item hidden under a neighbour's
  HHT_ABOVE = 0x0100,
  HHT_BELOW = 0x0200,
  HHT_TORIGHT = 0x0400,
  HHT_TOLEFT = 0x0800,
};

struct HDHITTESTINFO {
  POINT pt;
  UINT flags = 0;
  int iItem = -1;
};

enum : WPARAM { HDSIL_NORMAL = 0 };

// Messages. HDM_INSERTITEMA: wParam the index (past the end appends), lParam the HDITEMA;
// answers the new item's index, or -1.
enum : UINT {
  HDM_FIRST = 0x1200,
  HDM_GETITEMCOUNT = HDM_FIRST + 0,  // -> count
  HDM_INSERTITEMA = HDM_FIRST + 1,
  HDM_DELETEITEM = HDM_FIRST + 2,      // wParam index -> BOOL
  HDM_GETITEMA = HDM_FIRST + 3,        // wParam index, lParam HDITEMA* (mask in) -> BOOL
  HDM_SETITEMA = HDM_FIRST + 4,        // wParam index, lParam HDITEMA* -> BOOL
  HDM_LAYOUT = HDM_FIRST + 5,          // lParam HDLAYOUT* -> BOOL
  HDM_HITTEST = HDM_FIRST + 6,         // lParam HDHITTESTINFO* -> item index or -1
  HDM_GETITEMRECT = HDM_FIRST + 7,     // wParam index, lParam RECT* -> BOOL
  HDM_SETIMAGELIST = HDM_FIRST + 8,    // lParam HIMAGELIST -> the previous list
  HDM_GETIMAGELIST = HDM_FIRST + 9,    // -> HIMAGELIST
  HDM_ORDERTOINDEX = HDM_FIRST + 15,   // wParam order -> index, or -1
  HDM_GETORDERARRAY = HDM_FIRST + 17,  // wParam count, lParam int[count] -> BOOL
  HDM_SETORDERARRAY = HDM_FIRST + 18,  // wParam count, lParam int[count] of indexes -> BOOL
};

// Notification codes (NMHEADERA).
enum : UINT {
  HDN_FIRST = 0u - 300,
  HDN_ITEMCHANGINGA = HDN_FIRST - 0,  // nonzero answer refuses the change
  HDN_ITEMCHANGEDA = HDN_FIRST - 1,
  HDN_ITEMCLICKA = HDN_FIRST - 2,
  HDN_ITEMDBLCLICKA = HDN_FIRST - 3,
  HDN_DIVIDERDBLCLICKA = HDN_FIRST - 5,
  HDN_BEGINTRACKA = HDN_FIRST - 6,  // nonzero answer refuses the track
  HDN_ENDTRACKA = HDN_FIRST - 7,    // pitem->cxy may be rewritten: the width applied
  HDN_TRACKA = HDN_FIRST - 8,       // pitem->cxy may be rewritten; nonzero answer ends the track
  HDN_BEGINDRAG = HDN_FIRST - 10,   // nonzero answer: no drag
  HDN_ENDDRAG =
      HDN_FIRST - 11,  // pitem->iOrder proposed; nonzero answer: the header keeps its order
};

struct NMHEADERA {
  NMHDR hdr;
  int iItem = -1;
  int iButton = 0;  // 0 left, 1 right, 2 middle
  HDITEMA* pitem = nullptr;
};
using LPNMHEADERA = NMHEADERA*;

// The geometry the header uses, for callers that need to hit its zones.
namespace header {
// The pointer is on an item's divider within this distance of its right edge (less on the left
// for a narrow item: at most half its width).
constexpr int kDividerZone = 4;
// The room between an item's edge and its contents.
constexpr int kContentPadding = 6;
}  // namespace header

}  // namespace win
