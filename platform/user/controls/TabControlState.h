#pragma once
// The state behind a tab control window. Internal to the tab control's files.

#include <string>
#include <vector>

#include "platform/user/controls/ControlState.h"
#include "platform/user/controls/TabControl.h"

namespace win::controls {

struct TabItem {
  std::string text;
  int image = -1;
  LPARAM data = 0;
  DWORD state = 0;
};

struct TabControlState : ControlState {
  using ControlState::ControlState;

  std::vector<TabItem> items;
  int selected = -1;
  int focusItem = -1;
  HIMAGELIST images = nullptr;
  bool focused = false;

  DWORD Style() const { return DWORD(GetWindowLongA(Window(), GWL_STYLE)); }
  int Count() const { return int(items.size()); }
  bool ValidIndex(WPARAM index) const { return index < items.size(); }
};

// Where everything lies for a control occupying `area`.
struct TabLayout {
  std::vector<RECT> tabs;  // each tab as it shows unselected
  int rows = 0;
  RECT body;     // the frame around the pages
  RECT display;  // the pages' area inside the frame
};
TabLayout LayoutTabs(const TabControlState& s, const RECT& area);
// The selected tab stands out of its row.
RECT SelectedTabRect(const TabControlState& s, const RECT& tab);
// TCM_ADJUSTRECT from the display area back to the window.
RECT WindowRectForDisplay(const TabControlState& s, const RECT& display);
int TabAt(const TabControlState& s, POINT p, UINT* flags);

void TabControlPaint(TabControlState& s, WPARAM wParam);

}  // namespace win::controls
