/*
 * Picks the window system's backend from the environment, creates it on first use and installs it.
 * The setting and the display variables go through a pure decision function, and its answer is
 * then tried. If SDL does not start, the headless backend takes its place, so a caller always gets
 * a backend.
 */
#include "platform/backend/DefaultBackend.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/sdl/SdlBackend.h"

namespace win::backend {
namespace {

// An unset variable reads as an empty one, so callers can build a view or read the first character
// without a null check.
const char* Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

Backend* CreateChosen() {
  const std::string_view setting = Environment("ZU_BACKEND");
  if (!setting.empty() && setting != "headless" && setting != "sdl")
    std::fprintf(stderr, "ZU_BACKEND=%.*s is neither headless nor sdl; choosing by display\n",
                 int(setting.size()), setting.data());
  const bool displayNamed = *Environment("DISPLAY") || *Environment("WAYLAND_DISPLAY");
  if (ChooseBackend(setting, displayNamed) == BackendChoice::Sdl) {
    if (std::unique_ptr<SdlBackend> sdl = SdlBackend::Create()) return sdl.release();
    // Only an explicit request for SDL is reported as failed; the automatic choice falls back
    // silently.
    if (setting == "sdl")
      std::fprintf(stderr, "ZU_BACKEND=sdl: SDL video does not start (%s); running headless\n",
                   displayNamed ? "display refused" : "no display");
  }
  return new HeadlessBackend();
}

}  // namespace

// The match is exact, so "SDL" counts as unknown and the display decides.
BackendChoice ChooseBackend(std::string_view setting, bool displayNamed) {
  if (setting == "headless") return BackendChoice::Headless;
  if (setting == "sdl") return BackendChoice::Sdl;
  return displayNamed ? BackendChoice::Sdl : BackendChoice::Headless;
}

Backend& InstallDefault() {
  // Never destroyed: windows that outlive main still tell their backend they go.
  static Backend* const chosen = CreateChosen();
  // Runs on every call, so a later call puts this backend back if another was installed meanwhile.
  Install(chosen);
  return *chosen;
}

}  // namespace win::backend
