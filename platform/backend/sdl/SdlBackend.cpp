#include "platform/backend/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <string>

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
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
  // Characters come from the keys (TranslateMessage), not from an input method.
  SDL_StopTextInput();
  return std::unique_ptr<SdlBackend>(new SdlBackend());
}

SdlBackend::~SdlBackend() {
  if (&Current() == this) Install(nullptr);
  for (auto& [hwnd, view] : FViews) {
    if (view.texture) SDL_DestroyTexture(view.texture);
    if (view.renderer) SDL_DestroyRenderer(view.renderer);
    SDL_DestroyWindow(view.window);
  }
  for (auto& [shape, cursor] : FCursors) SDL_FreeCursor(cursor);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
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

void SdlBackend::CreateTopLevel(HWND hwnd, const RECT& rect) {
  DestroyTopLevel(hwnd);
  View view;
  view.rect = rect;
  view.window = SDL_CreateWindow("", rect.left, rect.top, Width(rect), Height(rect),
                                 SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
  if (!view.window) return;
  view.renderer = SDL_CreateRenderer(view.window, -1, 0);
  if (!view.renderer) {
    SDL_DestroyWindow(view.window);
    return;
  }
  FViews[hwnd] = view;
}

void SdlBackend::DestroyTopLevel(HWND hwnd) {
  View* view = Find(hwnd);
  if (!view) return;
  if (view->texture) SDL_DestroyTexture(view->texture);
  SDL_DestroyRenderer(view->renderer);
  SDL_DestroyWindow(view->window);
  FViews.erase(hwnd);
}

void SdlBackend::MoveTopLevel(HWND hwnd, const RECT& rect) {
  View* view = Find(hwnd);
  if (!view) return;
  view->rect = rect;
  SDL_SetWindowPosition(view->window, rect.left, rect.top);
  int w = 0, h = 0;
  SDL_GetWindowSize(view->window, &w, &h);
  if (w != Width(rect) || h != Height(rect))
    SDL_SetWindowSize(view->window, Width(rect), Height(rect));
}

void SdlBackend::ShowTopLevel(HWND hwnd, bool visible) {
  View* view = Find(hwnd);
  if (!view) return;
  if (!visible) {
    SDL_HideWindow(view->window);
    return;
  }
  char title[256] = {};
  GetWindowTextA(hwnd, title, int(sizeof title));
  SDL_SetWindowTitle(view->window, title);
  SDL_ShowWindow(view->window);
  Render(*view);
}

void SdlBackend::Present(HWND hwnd, const gdi::Surface& pixels, const RECT& dirty) {
  View* view = Find(hwnd);
  if (!view || pixels.Empty()) return;
  RECT area{std::clamp<LONG>(dirty.left, 0, pixels.width),
            std::clamp<LONG>(dirty.top, 0, pixels.height),
            std::clamp<LONG>(dirty.right, 0, pixels.width),
            std::clamp<LONG>(dirty.bottom, 0, pixels.height)};
  if (!view->texture || view->textureWidth != pixels.width ||
      view->textureHeight != pixels.height) {
    if (view->texture) SDL_DestroyTexture(view->texture);
    // The fourth byte of the window's pixels is not alpha: show every pixel opaque.
    view->texture = SDL_CreateTexture(view->renderer, SDL_PIXELFORMAT_RGB888,
                                      SDL_TEXTUREACCESS_STREAMING, pixels.width, pixels.height);
    if (!view->texture) return;
    view->textureWidth = pixels.width;
    view->textureHeight = pixels.height;
    area = RECT{0, 0, pixels.width, pixels.height};
  }
  if (area.left >= area.right || area.top >= area.bottom) return;
  // SDL wants rows that run downwards; a bottom-up surface goes in one row at a time.
  const int rows = pixels.stride > 0 ? area.bottom - area.top : 1;
  for (LONG y = area.top; y < area.bottom; y += rows) {
    const SDL_Rect r{area.left, y, area.right - area.left, rows};
    SDL_UpdateTexture(view->texture, &r, pixels.Row(y) + area.left,
                      int(pixels.stride > 0 ? pixels.stride : -pixels.stride));
  }
  Render(*view);
}

void SdlBackend::Render(View& view) {
  SDL_SetRenderDrawColor(view.renderer, 0, 0, 0, 255);
  SDL_RenderClear(view.renderer);
  if (view.texture) {
    const SDL_Rect whole{0, 0, view.textureWidth, view.textureHeight};
    SDL_RenderCopy(view.renderer, view.texture, nullptr, &whole);
  }
  SDL_RenderPresent(view.renderer);
}

std::vector<std::uint32_t> SdlBackend::ReadBack(HWND hwnd, int* width, int* height) {
  View* view = Find(hwnd);
  if (!view || !view->texture) return {};
  // The back buffer is undefined after a present: draw the picture again and read it before
  // presenting.
  SDL_RenderClear(view->renderer);
  const SDL_Rect whole{0, 0, view->textureWidth, view->textureHeight};
  SDL_RenderCopy(view->renderer, view->texture, nullptr, &whole);
  std::vector<std::uint32_t> pixels(std::size_t(view->textureWidth) * view->textureHeight);
  const int failed = SDL_RenderReadPixels(view->renderer, &whole, SDL_PIXELFORMAT_ARGB8888,
                                          pixels.data(), view->textureWidth * 4);
  SDL_RenderPresent(view->renderer);
  if (failed) return {};
  *width = view->textureWidth;
  *height = view->textureHeight;
  return pixels;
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
