#pragma once
// The tab control's measurements. Internal to the tab control's files.

#include "platform/user/UserTypes.h"

namespace win::controls {

namespace tab {
constexpr int kPadAlong = 6;   // on each side of a label, along the row
constexpr int kPadAcross = 3;  // above and below a label
constexpr int kLift = 2;       // how far the selected tab stands out
constexpr int kMargin = 2;     // before the first tab of a row
constexpr int kButtonGap = 3;  // between buttons (TCS_BUTTONS)
constexpr int kImageGap = 3;   // between a tab's image and its text
}  // namespace tab

enum class TabSide { Top, Bottom, Left, Right };
TabSide SideOf(DWORD style);

}  // namespace win::controls
