// SDL events into the window system's input path.
#include <SDL.h>

#include <climits>

#include "platform/backend/sdl/SdlBackend.h"
#include "platform/backend/sdl/SdlKeyMap.h"
#include "platform/user/Messages.h"
#include "platform/user/Window.h"

namespace win::backend {
namespace {

bool ButtonOf(std::uint8_t sdlButton, MouseButton* button) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      *button = MouseButton::Left;
      return true;
    case SDL_BUTTON_RIGHT:
      *button = MouseButton::Right;
      return true;
    case SDL_BUTTON_MIDDLE:
      *button = MouseButton::Middle;
      return true;
    default:
      return false;
  }
}

}  // namespace

void SdlBackend::InjectPointer(HWND hwnd, int x, int y, MouseAction action, MouseButton button) {
  const View* view = Find(hwnd);
  if (!view) return;
  FPointer = POINT{view->rect.left + x, view->rect.top + y};
  InjectMouse(MouseInput{action, FPointer, button, 0});
}

void SdlBackend::HandleWindowEvent(const SDL_Event& event) {
  const HWND hwnd = FindByWindowId(event.window.windowID);
  View* view = Find(hwnd);
  if (!view) return;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
      Render(*view);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      // Someone else (the desktop) resized the window: the window system follows.
      const int w = event.window.data1, h = event.window.data2;
      if (w != view->rect.right - view->rect.left || h != view->rect.bottom - view->rect.top)
        SetWindowPos(hwnd, nullptr, 0, 0, w, h, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      if (View* still = Find(hwnd)) Render(*still);
      break;
    }
    case SDL_WINDOWEVENT_LEAVE: {
      // The pointer went somewhere no window of ours is; tell the window system where.
      int x = 0, y = 0;
      SDL_GetGlobalMouseState(&x, &y);
      FPointer = POINT{x, y};
      InjectMouse(MouseInput{MouseAction::Move, FPointer});
      break;
    }
    case SDL_WINDOWEVENT_CLOSE:
      PostMessageA(hwnd, WM_CLOSE, 0, 0);
      break;
    default:
      break;
  }
}

void SdlBackend::Handle(const SDL_Event& event) {
  MouseButton button = MouseButton::Left;
  switch (event.type) {
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event);
      break;
    case SDL_MOUSEMOTION:
      InjectPointer(FindByWindowId(event.motion.windowID), event.motion.x, event.motion.y,
                    MouseAction::Move, button);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (!ButtonOf(event.button.button, &button)) break;
      InjectPointer(
          FindByWindowId(event.button.windowID), event.button.x, event.button.y,
          event.type == SDL_MOUSEBUTTONDOWN ? MouseAction::ButtonDown : MouseAction::ButtonUp,
          button);
      break;
    case SDL_MOUSEWHEEL: {
      const int flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
      if (event.wheel.y)
        InjectMouse(
            MouseInput{MouseAction::Wheel, FPointer, button, flip * event.wheel.y * WHEEL_DELTA});
      if (event.wheel.x)
        InjectMouse(MouseInput{MouseAction::HorizontalWheel, FPointer, button,
                               flip * event.wheel.x * WHEEL_DELTA});
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const BYTE vk = VirtualKeyFromSdl(event.key.keysym.sym))
        InjectKey(vk, event.type == SDL_KEYDOWN);
      break;
    default:
      break;
  }
}

void SdlBackend::PollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
}

bool SdlBackend::WaitForInput(std::uint32_t timeout) {
  SDL_Event event;
  const int wait = timeout > std::uint32_t(INT_MAX) ? -1 : int(timeout);
  if (SDL_WaitEventTimeout(&event, wait)) {
    Handle(event);
    PollEvents();
  }
  return true;
}

}  // namespace win::backend
