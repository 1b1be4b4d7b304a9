#pragma once
// SDL key codes as the window system's virtual keys.

#include <cstdint>

#include "platform/gdi/WinTypes.h"

namespace win::backend {

// The virtual key for an SDL_Keycode, 0 for a key that has none. Letters and digits follow the
// symbol the keyboard layout gives the key, so an "A" is VK 'A' wherever the layout puts it.
BYTE VirtualKeyFromSdl(std::int32_t sdlKeycode);

}  // namespace win::backend
