// SDL events into the window system's input path.
#include <SDL.h>

#include <climits>

#include "platform/backend/sdl/SdlBackend.h"
#include "platform/backend/sdl/SdlKeyMap.h"
#include "platform/user/Messages.h"
#include "platform/user/Painting.h"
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
  FPointer = POINT{view->place.content.left + x, view->place.content.top + y};
  InjectMouse(MouseInput{action, FPointer, button, 0});
}

// The desktop moved or resized the window: the window system takes its content's new place and
// keeps its own frame around it.
void SdlBackend::FollowDesktop(HWND hwnd) {
  View* view = Find(hwnd);
  if (!view) return;
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(view->window, &x, &y);
  SDL_GetWindowSize(view->window, &w, &h);
  const RECT& window = view->place.window;
  const RECT& content = view->place.content;
  const int left = x - (content.left - window.left), top = y - (content.top - window.top);
  const int width = w + (window.right - window.left) - (content.right - content.left);
  const int height = h + (window.bottom - window.top) - (content.bottom - content.top);
  view->following = true;
  SetWindowPos(hwnd, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  view = Find(hwnd);
  if (!view) return;
  view->following = false;
  // The window may have refused the size (its constraints): the desktop takes the window
  // system's.
  MoveTopLevel(hwnd, view->place);
}

void SdlBackend::HandleStateEvent(HWND hwnd, View& view, TopLevelShow show) {
  if (view.show == TopLevelShow::Hidden) return;
  view.show = show;
  switch (show) {
    case TopLevelShow::Minimized:
      ShowWindow(hwnd, SW_SHOWMINNOACTIVE);
      return;
    case TopLevelShow::Maximized:
      ShowWindow(hwnd, SW_SHOWMAXIMIZED);
      break;
    default:
      if (IsIconic(hwnd) || IsZoomed(hwnd)) ShowWindow(hwnd, SW_RESTORE);
      break;
  }
  FollowDesktop(hwnd);
}

// The session asks the program to end: each main window of the program is asked to close, as
// its close button would; a program without one is told to quit.
void SdlBackend::CloseMainWindows() {
  bool asked = false;
  for (const auto& [hwnd, view] : FViews) {
    if (view.show == TopLevelShow::Hidden || !view.frame.caption || GetWindow(hwnd, GW_OWNER))
      continue;
    PostMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    asked = true;
  }
  if (!asked) PostQuitMessage(0);
}

void SdlBackend::HandleWindowEvent(const SDL_Event& event) {
  const HWND hwnd = FindByWindowId(event.window.windowID);
  View* view = Find(hwnd);
  if (!view) return;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
      PresentWhole(*view);
      break;
    case SDL_WINDOWEVENT_MOVED:
      FollowDesktop(hwnd);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      FollowDesktop(hwnd);
      // SDL's buffer of the new size starts empty: everything is painted and presented again.
      RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      HandleStateEvent(hwnd, *view, TopLevelShow::Minimized);
      break;
    case SDL_WINDOWEVENT_MAXIMIZED:
      HandleStateEvent(hwnd, *view, TopLevelShow::Maximized);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      HandleStateEvent(hwnd, *view, TopLevelShow::Normal);
      break;
    case SDL_WINDOWEVENT_LEAVE: {
      // The pointer went somewhere no window of ours is; tell the window system where.
      int x = 0, y = 0;
      SDL_GetGlobalMouseState(&x, &y);
      FPointer = POINT{x, y};
      InjectMouse(MouseInput{MouseAction::Move, FPointer});
      break;
    }
    case SDL_WINDOWEVENT_CLOSE:
      // As the close button of the system's own frame does.
      PostMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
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
    case SDL_QUIT:
      CloseMainWindows();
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

// How long a busy program's changes may wait to be shown.
constexpr std::uint64_t kLongestPresentDelayMs = 16;

void SdlBackend::PollInput() {
  PollEvents();
  if (FClock.Now() - FLastPresent >= kLongestPresentDelayMs) PresentPending();
}

bool SdlBackend::WaitForInput(std::uint32_t timeout) {
  PresentPending();
  SDL_Event event;
  const int wait = timeout > std::uint32_t(INT_MAX) ? -1 : int(timeout);
  if (SDL_WaitEventTimeout(&event, wait)) {
    Handle(event);
    PollEvents();
  }
  return true;
}

}  // namespace win::backend
