#include "platform/backend/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/gdi/SystemMetrics.h"
#include "platform/user/Painting.h"
#include "platform/user/Rect.h"
#include "platform/user/SystemParameters.h"
#include "platform/user/Window.h"

namespace win::backend {
namespace {

int Width(const RECT& r) { return std::max<int>(1, r.right - r.left); }
int Height(const RECT& r) { return std::max<int>(1, r.bottom - r.top); }

SDL_SystemCursor SystemCursorFor(WORD id) {
  switch (id) {
    case 32513:
      return SDL_SYSTEM_CURSOR_IBEAM;
    case 32514:
      return SDL_SYSTEM_CURSOR_WAIT;
    case 32515:
      return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case 32640:
    case 32646:
      return SDL_SYSTEM_CURSOR_SIZEALL;
    case 32642:
      return SDL_SYSTEM_CURSOR_SIZENWSE;
    case 32643:
      return SDL_SYSTEM_CURSOR_SIZENESW;
    case 32644:
      return SDL_SYSTEM_CURSOR_SIZEWE;
    case 32645:
      return SDL_SYSTEM_CURSOR_SIZENS;
    case 32648:
      return SDL_SYSTEM_CURSOR_NO;
    case 32649:
      return SDL_SYSTEM_CURSOR_HAND;
    case 32650:
      return SDL_SYSTEM_CURSOR_WAITARROW;
    default:  // the arrow, and the shapes SDL has no match for (up arrow, icon, help)
      return SDL_SYSTEM_CURSOR_ARROW;
  }
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create() {
  // Ctrl+C must still end the program, and the window system decides when it quits.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // The click that activates a window reaches it, as WM_MOUSEACTIVATE decides; SDL would drop a
  // click that arrives together with the focus.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  const char* renderer = std::getenv("ZU_SDL_RENDERER");
  const bool useRenderer = renderer && *renderer && std::string_view(renderer) != "0";
  // SDL would otherwise back the window surface with a renderer, and so with the GPU driver (a
  // software OpenGL one on machines without a GPU).
  if (!useRenderer) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
  // Characters come from the keys (TranslateMessage), not from an input method.
  SDL_StopTextInput();
  std::unique_ptr<SdlBackend> backend(new SdlBackend());
  backend->FUseRenderer = useRenderer;
  backend->TakeDisplayMetrics();
  return backend;
}

SdlBackend::~SdlBackend() {
  if (&Current() == this) Install(nullptr);
  for (auto& [hwnd, view] : FViews) CloseWindow(view);
  for (auto& [shape, cursor] : FCursors) SDL_FreeCursor(cursor);
  RestoreScreen();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Centring on the screen and maximising use the first display's size and usable area.
void SdlBackend::TakeDisplayMetrics() {
  FSavedScreen.width = GetSystemMetrics(SM_CXSCREEN);
  FSavedScreen.height = GetSystemMetrics(SM_CYSCREEN);
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &FSavedScreen.workArea, 0);
  SDL_Rect bounds, usable;
  if (SDL_GetDisplayBounds(0, &bounds) != 0) return;
  gdi::SetSystemMetric(SM_CXSCREEN, bounds.w);
  gdi::SetSystemMetric(SM_CYSCREEN, bounds.h);
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = bounds;
  RECT work{usable.x, usable.y, usable.x + usable.w, usable.y + usable.h};
  SystemParametersInfoA(SPI_SETWORKAREA, 0, &work, 0);
}

void SdlBackend::RestoreScreen() {
  gdi::SetSystemMetric(SM_CXSCREEN, FSavedScreen.width);
  gdi::SetSystemMetric(SM_CYSCREEN, FSavedScreen.height);
  SystemParametersInfoA(SPI_SETWORKAREA, 0, &FSavedScreen.workArea, 0);
}

SdlBackend::View* SdlBackend::Find(HWND hwnd) {
  const auto it = FViews.find(hwnd);
  return it == FViews.end() ? nullptr : &it->second;
}

HWND SdlBackend::FindByWindowId(std::uint32_t id) const {
  for (const auto& [hwnd, view] : FViews)
    if (SDL_GetWindowID(view.window) == id) return hwnd;
  return nullptr;
}

std::uint32_t SdlBackend::WindowId(HWND hwnd) const {
  const auto it = FViews.find(hwnd);
  return it == FViews.end() ? 0 : SDL_GetWindowID(it->second.window);
}

bool SdlBackend::OpenWindow(View& view) {
  const TopLevelFrame& frame = view.frame;
  Uint32 flags = SDL_WINDOW_HIDDEN;
  if (!frame.caption) flags |= SDL_WINDOW_BORDERLESS;
  if (frame.caption && frame.sizable) flags |= SDL_WINDOW_RESIZABLE;
  if (frame.toolWindow) flags |= SDL_WINDOW_SKIP_TASKBAR;
  // A captionless tool window is a hint or a popup: the desktop neither frames nor focuses it.
  if (frame.toolWindow && !frame.caption) flags |= SDL_WINDOW_TOOLTIP;
  if (frame.topmost) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
  const RECT& content = view.place.content;
  view.window = SDL_CreateWindow(frame.title.c_str(), content.left, content.top, Width(content),
                                 Height(content), flags);
  if (!view.window) return false;
  view.presenter = SdlPresenter::Create(view.window, FUseRenderer);
  if (view.presenter) return true;
  SDL_DestroyWindow(view.window);
  view.window = nullptr;
  return false;
}

void SdlBackend::CloseWindow(View& view) {
  view.presenter.reset();
  if (view.window) SDL_DestroyWindow(view.window);
  view.window = nullptr;
  view.pending.Clear();
}

void SdlBackend::CreateTopLevel(HWND hwnd, const TopLevelPlace& place, const TopLevelFrame& frame) {
  DestroyTopLevel(hwnd);
  View view;
  view.place = place;
  view.frame = frame;
  if (OpenWindow(view)) FViews[hwnd] = std::move(view);
}

void SdlBackend::DestroyTopLevel(HWND hwnd) {
  View* view = Find(hwnd);
  if (!view) return;
  CloseWindow(*view);
  FViews.erase(hwnd);
}

void SdlBackend::MoveTopLevel(HWND hwnd, const TopLevelPlace& place) {
  View* view = Find(hwnd);
  if (!view) return;
  view->place = place;
  // A minimised or maximised window has the place the desktop gave it.
  if (view->following || view->show == TopLevelShow::Minimized ||
      view->show == TopLevelShow::Maximized)
    return;
  const RECT& content = place.content;
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(view->window, &x, &y);
  SDL_GetWindowSize(view->window, &w, &h);
  if (x != content.left || y != content.top)
    SDL_SetWindowPosition(view->window, content.left, content.top);
  if (w != Width(content) || h != Height(content))
    SDL_SetWindowSize(view->window, Width(content), Height(content));
}

void SdlBackend::FrameTopLevel(HWND hwnd, const TopLevelFrame& frame) {
  View* view = Find(hwnd);
  if (!view || view->frame == frame) return;
  const TopLevelFrame old = view->frame;
  view->frame = frame;
  // SDL cannot make a window a tooltip, or stop it being one, once it exists.
  const bool tooltip = frame.toolWindow && !frame.caption;
  if (tooltip != (old.toolWindow && !old.caption) || frame.toolWindow != old.toolWindow) {
    const TopLevelShow show = view->show;
    CloseWindow(*view);
    view->show = TopLevelShow::Hidden;
    if (!OpenWindow(*view)) {
      FViews.erase(hwnd);
      return;
    }
    ShowTopLevel(hwnd, show);
    // The new window's buffer starts empty.
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    return;
  }
  if (frame.title != old.title) SDL_SetWindowTitle(view->window, frame.title.c_str());
  if (frame.caption != old.caption) SDL_SetWindowBordered(view->window, SDL_bool(frame.caption));
  if (frame.sizable != old.sizable || frame.caption != old.caption)
    SDL_SetWindowResizable(view->window, SDL_bool(frame.caption && frame.sizable));
  if (frame.topmost != old.topmost) SDL_SetWindowAlwaysOnTop(view->window, SDL_bool(frame.topmost));
}

void SdlBackend::ShowTopLevel(HWND hwnd, TopLevelShow show) {
  View* view = Find(hwnd);
  if (!view || view->show == show) return;
  const TopLevelShow was = view->show;
  view->show = show;
  switch (show) {
    case TopLevelShow::Hidden:
      SDL_HideWindow(view->window);
      return;
    case TopLevelShow::Normal:
      if (was == TopLevelShow::Hidden) {
        SDL_ShowWindow(view->window);
      } else {
        SDL_RestoreWindow(view->window);
      }
      break;
    case TopLevelShow::Minimized:
      if (was == TopLevelShow::Hidden) SDL_ShowWindow(view->window);
      SDL_MinimizeWindow(view->window);
      break;
    case TopLevelShow::Maximized:
      if (was == TopLevelShow::Hidden) SDL_ShowWindow(view->window);
      SDL_MaximizeWindow(view->window);
      break;
  }
  PresentWhole(*view);
}

void SdlBackend::Present(HWND hwnd, const gdi::Surface& pixels, const RECT& dirty) {
  View* view = Find(hwnd);
  if (!view || pixels.Empty()) return;
  // The content's place in the window's pixels.
  const RECT& window = view->place.window;
  RECT content = view->place.content;
  OffsetRect(&content, -window.left, -window.top);
  const RECT whole{0, 0, pixels.width, pixels.height};
  if (!IntersectRect(&content, &content, &whole)) return;
  RECT area;
  if (view->presenter->Fit(content.right - content.left, content.bottom - content.top)) {
    area = content;
  } else if (!IntersectRect(&area, &dirty, &content)) {
    return;
  }
  OffsetRect(&area, -content.left, -content.top);
  view->presenter->Copy(pixels, POINT{content.left, content.top}, area);
  view->pending |= gdi::Region(area);
}

// Past this many rectangles the display gets their bounds in one.
constexpr std::size_t kMostRectsPerPresent = 32;

void SdlBackend::Present(View& view) {
  if (view.pending.IsEmpty()) return;
  if (view.show == TopLevelShow::Hidden || view.show == TopLevelShow::Minimized) return;
  std::vector<RECT> rects = view.pending.Rects();
  if (rects.size() > kMostRectsPerPresent) rects = {view.pending.Bounds()};
  view.pending.Clear();
  std::vector<SDL_Rect> sdlRects;
  for (const RECT& r : rects)
    sdlRects.push_back(SDL_Rect{r.left, r.top, r.right - r.left, r.bottom - r.top});
  // Without a buffer yet, its first copy brings the whole content anyway.
  if (!view.presenter->Show(sdlRects)) return;
  for (const RECT& r : rects)
    FPresented.pixels += std::uint64_t(r.right - r.left) * std::uint64_t(r.bottom - r.top);
  ++FPresented.presents;
  FPresented.rects += rects.size();
  FPresented.lastRects = std::move(rects);
}

// The desktop lost what the window showed (it was covered, or shown again).
void SdlBackend::PresentWhole(View& view) {
  const RECT& c = view.place.content;
  view.pending |= gdi::Region(RECT{0, 0, c.right - c.left, c.bottom - c.top});
  Present(view);
}

void SdlBackend::PresentPending() {
  FLastPresent = FClock.Now();
  for (auto& [hwnd, view] : FViews) Present(view);
}

std::vector<std::uint32_t> SdlBackend::ReadBack(HWND hwnd, int* width, int* height) {
  View* view = Find(hwnd);
  if (!view) return {};
  Present(*view);
  return view->presenter->ReadBack(width, height);
}

void SdlBackend::SetCursorShape(WORD cursorId) {
  if (cursorId == 0) {
    SDL_ShowCursor(SDL_DISABLE);
    return;
  }
  const SDL_SystemCursor shape = SystemCursorFor(cursorId);
  SDL_Cursor*& cursor = FCursors[int(shape)];
  if (!cursor) cursor = SDL_CreateSystemCursor(shape);
  if (cursor) SDL_SetCursor(cursor);
  SDL_ShowCursor(SDL_ENABLE);
}

}  // namespace win::backend
