#pragma once
// The system colours: one fixed table, the platform's classic "Windows Standard" scheme (button
// face silver 192,192,192; highlight navy 0,0,128). Tests may change colours with SetSysColors
// and put the table back with gdi::ResetSysColors.

#include <functional>

#include "platform/gdi/WinTypes.h"

namespace win {

enum : int {
  COLOR_SCROLLBAR = 0,
  COLOR_BACKGROUND = 1,
  COLOR_DESKTOP = COLOR_BACKGROUND,
  COLOR_ACTIVECAPTION = 2,
  COLOR_INACTIVECAPTION = 3,
  COLOR_MENU = 4,
  COLOR_WINDOW = 5,
  COLOR_WINDOWFRAME = 6,
  COLOR_MENUTEXT = 7,
  COLOR_WINDOWTEXT = 8,
  COLOR_CAPTIONTEXT = 9,
  COLOR_ACTIVEBORDER = 10,
  COLOR_INACTIVEBORDER = 11,
  COLOR_APPWORKSPACE = 12,
  COLOR_HIGHLIGHT = 13,
  COLOR_HIGHLIGHTTEXT = 14,
  COLOR_BTNFACE = 15,
  COLOR_3DFACE = COLOR_BTNFACE,
  COLOR_BTNSHADOW = 16,
  COLOR_3DSHADOW = COLOR_BTNSHADOW,
  COLOR_GRAYTEXT = 17,
  COLOR_BTNTEXT = 18,
  COLOR_INACTIVECAPTIONTEXT = 19,
  COLOR_BTNHIGHLIGHT = 20,
  COLOR_3DHIGHLIGHT = COLOR_BTNHIGHLIGHT,
  COLOR_3DHILIGHT = COLOR_BTNHIGHLIGHT,
  COLOR_BTNHILIGHT = COLOR_BTNHIGHLIGHT,
  COLOR_3DDKSHADOW = 21,
  COLOR_3DLIGHT = 22,
  COLOR_INFOTEXT = 23,
  COLOR_INFOBK = 24,
  COLOR_HOTLIGHT = 26,
  COLOR_GRADIENTACTIVECAPTION = 27,
  COLOR_GRADIENTINACTIVECAPTION = 28,
  COLOR_MENUHILIGHT = 29,
  COLOR_MENUBAR = 30,
};

constexpr int kSysColorCount = 31;

// Answers 0 for an index outside 0..30.
DWORD GetSysColor(int index);
// A brush of the colour that follows later changes of it; never deleted. 0 for a bad index.
HBRUSH GetSysColorBrush(int index);
// Sets `count` colours; indexes outside the table are skipped. Tells the listener once.
BOOL SetSysColors(int count, const INT* indexes, const COLORREF* colours);

namespace gdi {

// Back to the classic table (and tells the listener if anything changed).
void ResetSysColors();
// Called after the colours changed; the window layer sends WM_SYSCOLORCHANGE from it.
void SetSysColorChangeListener(std::function<void()> listener);

}  // namespace gdi
}  // namespace win
