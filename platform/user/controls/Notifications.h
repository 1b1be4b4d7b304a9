#pragma once
// What the built-in controls tell their parent: WM_NOTIFY with an NMHDR at the head of a
// structure, and the notification codes every control shares.

#include "platform/user/UserTypes.h"

namespace win {

struct NMHDR {
  HWND hwndFrom = nullptr;
  UINT_PTR idFrom = 0;
  UINT code = 0;
};
using LPNMHDR = NMHDR*;

// Codes count down from 0; each control has its own range below them.
enum : UINT {
  NM_FIRST = 0u,
  NM_OUTOFMEMORY = NM_FIRST - 1,
  NM_CLICK = NM_FIRST - 2,
  NM_DBLCLK = NM_FIRST - 3,
  NM_RETURN = NM_FIRST - 4,
  NM_RCLICK = NM_FIRST - 5,
  NM_RDBLCLK = NM_FIRST - 6,
  NM_SETFOCUS = NM_FIRST - 7,
  NM_KILLFOCUS = NM_FIRST - 8,
  NM_CUSTOMDRAW = NM_FIRST - 12,
  NM_HOVER = NM_FIRST - 13,
  NM_RELEASEDCAPTURE = NM_FIRST - 16,
};

// Fills the header of `note` and sends it to the control's parent; answers the parent's result
// (0 when there is no parent).
LRESULT SendNotify(HWND control, UINT code, NMHDR* note);

}  // namespace win
