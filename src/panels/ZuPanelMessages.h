#pragma once
// The private messages between a group, its panels, their headers, bodies and items. All are
// sent synchronously (Perform). A panel or item pointer travels in wParam.

#include "platform/user/UserTypes.h"

namespace zu {

enum : win::UINT {
  // Header to panel: wParam 0 collapse, 1 expand.
  PM_HEADERCLICK = 0x501,
  // Header to panel: wParam the new edge width; the panel rebuilds its window region.
  PM_HEADEREDGECHANGE = 0x502,
  // Group to panel: wParam the width the panel must take.
  PM_FORCERESIZE = 0x503,
  // Panel to group: re-sort and re-arrange the panels; lParam > 0 forces it.
  PM_PANELMOVED = 0x504,
  // To a panel: wParam > 0 the next item, <= 0 the previous; lParam non-zero clears the focus.
  PM_FOCUSITEM = 0x505,
  // Header to panel: wParam the virtual key; answers 1 when the panel handled it.
  PM_HEADERKEYDOWN = 0x506,
  // Header to panel: answers 1 while the header must keep its size.
  PM_HEADERCANCHANGESIZE = 0x507,
  // Header to panel: wParam the header width, lParam its height.
  PM_HEADERSIZECHANGE = 0x508,
  // Panel to group: the panel starts changing height; answers 1 when it was added.
  PM_PANELSTARTANIMATE = 0x509,
  // Panel to group: the panel stops; answers 1 when it was listed.
  PM_PANELSTOPANIMATE = 0x50A,
  // Panel to group: lParam the signed height delta; answers 1 when the panel was listed.
  PM_PANELANIMATIONSTEP = 0x50B,
  // Panel to header: wParam 1 shows the focused look, 0 hides it.
  PM_HEADERFOCUS = 0x50C,
  // Item to panel: the item moved, changed size or visibility.
  PM_PANELITEMMOVED = 0x601,
  // Item to panel: the item was clicked.
  PM_ITEMCLICK = 0x602,
  // Panel to item: wParam 1 shows the focused look, 0 hides it; answers 0.
  PM_FOCUS = 0x603,
};

// The panel's animation timer.
inline constexpr win::UINT_PTR kPanelAnimationTimer = 1;

}  // namespace zu
