#pragma once
// The window classes the system provides: "SysHeader32" (Header.h), "SysTabControl32"
// (TabControl.h) and "BUTTON" (Button.h).

namespace win {

// Registers the classes; the library's start-up calls it once after the window system is up.
// Calling it again registers nothing twice.
void RegisterBuiltinClasses();

}  // namespace win
