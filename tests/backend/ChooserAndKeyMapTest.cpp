/*
 * Checks two lookups against tables of expected results: the backend chosen from a setting and the
 * presence of a display, and the virtual key for an SDL keycode. Neither needs a window or a
 * running SDL.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/backend/DefaultBackend.h"
#include "platform/backend/sdl/SdlKeyMap.h"
#include "platform/user/VirtualKeys.h"

namespace backendtest {
namespace {

using namespace win;
using backend::BackendChoice;

// Only the exact lower-case names decide. "vulkan" and "SDL" count as no setting, so "SDL" without
// a display gives Headless.
TEST(ChooseBackendTest, TheSettingWinsOverTheDisplay) {
  const struct {
    const char* setting;
    bool display;
    BackendChoice choice;
  } cases[] = {
      {"headless", true, BackendChoice::Headless},
      {"sdl", false, BackendChoice::Sdl},
      {"", true, BackendChoice::Sdl},
      {"", false, BackendChoice::Headless},
      {"vulkan", true, BackendChoice::Sdl},
      {"SDL", false, BackendChoice::Headless},
  };
  for (const auto& c : cases)
    EXPECT_EQ(backend::ChooseBackend(c.setting, c.display), c.choice)
        << "ZU_BACKEND=" << c.setting << " display " << c.display;
}

// Both Enter keys share VK_RETURN, while Shift, Ctrl and Alt keep their side. A key without a
// counterpart, here SDLK_MUTE, gives 0.
TEST(SdlKeyMapTest, MapsKeysToVirtualKeys) {
  const struct {
    SDL_Keycode sdl;
    BYTE vk;
  } cases[] = {
      {SDLK_a, 'A'},
      {SDLK_z, 'Z'},
      {SDLK_0, '0'},
      {SDLK_9, '9'},
      {SDLK_F1, VK_F1},
      {SDLK_F12, VK_F12},
      {SDLK_LEFT, VK_LEFT},
      {SDLK_PAGEDOWN, VK_NEXT},
      {SDLK_RETURN, VK_RETURN},
      {SDLK_KP_ENTER, VK_RETURN},
      {SDLK_KP_5, VK_NUMPAD5},
      {SDLK_KP_PLUS, VK_ADD},
      {SDLK_LSHIFT, VK_LSHIFT},
      {SDLK_RCTRL, VK_RCONTROL},
      {SDLK_LALT, VK_LMENU},
      {SDLK_SEMICOLON, VK_OEM_1},
      {SDLK_QUOTE, VK_OEM_7},
      {SDLK_BACKQUOTE, VK_OEM_3},
      {SDLK_DELETE, VK_DELETE},
      {SDLK_ESCAPE, VK_ESCAPE},
      {SDLK_MUTE, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(backend::VirtualKeyFromSdl(c.sdl), c.vk) << SDL_GetKeyName(c.sdl);
}

}  // namespace
}  // namespace backendtest
