#pragma once
// The window classes the system provides: "SysHeader32" (Header.h), "SysTabControl32"
// (TabControl.h) and "BUTTON" (Button.h).

#include "platform/gdi/WinTypes.h"

namespace win {

struct INITCOMMONCONTROLSEX {
  DWORD dwSize = sizeof(INITCOMMONCONTROLSEX);
  DWORD dwICC = 0;
};

// INITCOMMONCONTROLSEX::dwICC: the families of classes to register.
enum : DWORD {
  ICC_LISTVIEW_CLASSES = 0x0001,  // the header ("SysHeader32")
  ICC_TREEVIEW_CLASSES = 0x0002,
  ICC_BAR_CLASSES = 0x0004,
  ICC_TAB_CLASSES = 0x0008,  // the tab control ("SysTabControl32")
  ICC_UPDOWN_CLASS = 0x0010,
  ICC_PROGRESS_CLASS = 0x0020,
  ICC_HOTKEY_CLASS = 0x0040,
  ICC_ANIMATE_CLASS = 0x0080,
  ICC_WIN95_CLASSES = 0x00FF,
  ICC_STANDARD_CLASSES = 0x4000,  // "BUTTON"
};

// Registers the classes of the families asked for. Answers FALSE (after registering what it
// has) when a family asked for is not provided here, or when Init is missing or has the wrong
// dwSize.
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* Init);

// Registers the classes; the library's start-up calls it once after the window system is up.
// Calling it again registers nothing twice.
void RegisterBuiltinClasses();

}  // namespace win
