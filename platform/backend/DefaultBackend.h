#pragma once
// Choosing the backend a program runs on.
//
// The environment variable ZU_BACKEND decides: "headless" keeps everything in memory, "sdl" asks
// for real windows. Without it, real windows are used when a display is named (DISPLAY or
// WAYLAND_DISPLAY) and SDL's video starts there; otherwise, and whenever SDL cannot start, the
// program runs headless.

#include <string_view>

#include "platform/user/Backend.h"

namespace win::backend {

enum class BackendChoice { Headless, Sdl };

// What ZU_BACKEND's value and the presence of a display name ask for. An empty or unknown setting
// means automatic.
BackendChoice ChooseBackend(std::string_view setting, bool displayNamed);

// Creates the chosen backend once, installs it and answers it; later calls answer the same one.
// The backend lives until the program ends.
Backend& InstallDefault();

}  // namespace win::backend
