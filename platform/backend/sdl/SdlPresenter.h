#pragma once
// How the pixels of one SDL window reach the screen. The window surface is the default: SDL
// keeps a buffer of the window's size in the program's memory and sends the display only the
// rectangles asked for, without a GPU driver. A renderer (a streaming texture copied whole at
// every present) is there for a setting that asks for one.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gdi/DeviceContext.h"

namespace win::backend {

class SdlPresenter {
 public:
  // The window surface, or a renderer when `renderer` is true; nullptr when SDL refuses.
  static std::unique_ptr<SdlPresenter> Create(SDL_Window* window, bool renderer);
  virtual ~SdlPresenter() = default;

  // Makes the buffer the window's content size (the window surface takes the SDL window's);
  // true when it is new (a resize loses what the buffer held), so the whole content must be
  // copied in.
  virtual bool Fit(int width, int height) = 0;
  // Copies `area` (buffer coordinates) from `pixels`, where the buffer's top left is at `origin`.
  virtual void Copy(const gdi::Surface& pixels, POINT origin, const RECT& area) = 0;
  // Shows the rectangles of the buffer that changed since the last present; false when there is
  // no buffer yet.
  virtual bool Show(const std::vector<SDL_Rect>& rects) = 0;
  // What the buffer holds, as 0xAARRGGBB values row by row; empty when there is none.
  virtual std::vector<std::uint32_t> ReadBack(int* width, int* height) = 0;
};

}  // namespace win::backend
