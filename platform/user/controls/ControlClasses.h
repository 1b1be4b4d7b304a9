#pragma once
// Registration of the built-in classes. Internal to platform/user/controls.

#include "platform/user/UserTypes.h"

namespace win::controls {

// Registers a class whose windows keep a ControlState; nothing when the name is taken.
void RegisterControlClass(LPCSTR name, WNDPROC proc, UINT style, int backgroundColour);

void RegisterHeaderClass();
void RegisterTabControlClass();
void RegisterButtonClass();

}  // namespace win::controls
