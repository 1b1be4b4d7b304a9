/*
 * Carries a window's drawn pixels to the screen in one of two ways, chosen once in Create: through
 * SDL's window surface or through a renderer with a streaming texture. Both expect the same order
 * of calls: Fit obtains the buffer, Copy converts changed areas into it, and Show presents it.
 * Until Fit has obtained a buffer, Copy does nothing, Show answers false and ReadBack is empty.
 * When Fit answers true the old contents are gone, and the caller has to copy everything again.
 */
#include "platform/backend/sdl/SdlPresenter.h"

#include <algorithm>

namespace win::backend {
namespace {

// The window system's pixels: blue, green, red and a fourth byte that is not alpha.
constexpr Uint32 kSourceFormat = SDL_PIXELFORMAT_RGB888;

// Copies `area` of `pixels` (with the buffer's top left at `origin`) into a buffer of `format`.
// SDL wants rows that run downwards; a bottom-up surface goes in one row at a time.
void ConvertInto(const gdi::Surface& pixels, POINT origin, const RECT& area, Uint32 format,
                 void* buffer, int pitch) {
  const int width = area.right - area.left;
  const int bytesPerPixel = SDL_BYTESPERPIXEL(format);
  // A positive stride lets one SDL call take the whole area, so the loop runs once. Otherwise each
  // pass converts a single row, and Row() finds where that row starts.
  const int rows = pixels.stride > 0 ? area.bottom - area.top : 1;
  for (LONG y = area.top; y < area.bottom; y += rows) {
    const std::uint32_t* from = pixels.Row(origin.y + y) + origin.x + area.left;
    // The target offset is in bytes: with a pitch of 3200 and 4 bytes per pixel, left 10 and top
    // 20 give 20 * 3200 + 10 * 4 = 64040. The area must already lie inside the buffer, as nothing
    // is clipped here.
    auto* to = static_cast<std::uint8_t*>(buffer) + std::ptrdiff_t(y) * pitch +
               std::ptrdiff_t(area.left) * bytesPerPixel;
    SDL_ConvertPixels(width, rows, kSourceFormat, from,
                      int(pixels.stride > 0 ? pixels.stride : -pixels.stride), format, to, pitch);
  }
}

class SurfacePresenter final : public SdlPresenter {
 public:
  explicit SurfacePresenter(SDL_Window* window) : FWindow(window) {}

  // The requested size is ignored because the surface always has the window's own size. Call this
  // before Copy and Show after a resize, since they use the surface pointer remembered here.
  bool Fit(int, int) override {
    // SDL makes the surface again after a resize; the old one is gone then.
    SDL_Surface* surface = SDL_GetWindowSurface(FWindow);
    // The pointer alone does not prove that the surface is the same one, as a new surface may be
    // allocated at the old address; size and pixel memory are compared too.
    const bool fresh = surface != FSurface || !surface || surface->w != FWidth ||
                       surface->h != FHeight || surface->pixels != FPixels;
    FSurface = surface;
    FWidth = surface ? surface->w : 0;
    FHeight = surface ? surface->h : 0;
    FPixels = surface ? surface->pixels : nullptr;
    return fresh && surface;
  }
  void Copy(const gdi::Surface& pixels, POINT origin, const RECT& area) override {
    if (!FSurface) return;
    // The surface may be smaller than the content. With a surface 800 wide, an area from 700 to
    // 900 is cut to 700 to 800; the origin stays as it is because the clipped area is still in
    // buffer coordinates.
    const RECT clipped{std::max<LONG>(area.left, 0), std::max<LONG>(area.top, 0),
                       std::min<LONG>(area.right, FWidth), std::min<LONG>(area.bottom, FHeight)};
    if (clipped.left >= clipped.right || clipped.top >= clipped.bottom) return;
    ConvertInto(pixels, origin, clipped, FSurface->format->format, FSurface->pixels,
                FSurface->pitch);
  }
  bool Show(const std::vector<SDL_Rect>& rects) override {
    return FSurface && SDL_UpdateWindowSurfaceRects(FWindow, rects.data(), int(rects.size())) == 0;
  }
  std::vector<std::uint32_t> ReadBack(int* width, int* height) override {
    // Width and height are written only on success, so a caller must test for an empty result
    // before using them.
    if (!FSurface) return {};
    std::vector<std::uint32_t> pixels(std::size_t(FWidth) * FHeight);
    if (SDL_ConvertPixels(FWidth, FHeight, FSurface->format->format, FSurface->pixels,
                          FSurface->pitch, SDL_PIXELFORMAT_ARGB8888, pixels.data(), FWidth * 4))
      return {};
    *width = FWidth;
    *height = FHeight;
    return pixels;
  }

 private:
  SDL_Window* FWindow;
  // Belongs to the SDL window and is not freed here.
  SDL_Surface* FSurface = nullptr;
  void* FPixels = nullptr;
  int FWidth = 0;
  int FHeight = 0;
};

class RendererPresenter final : public SdlPresenter {
 public:
  explicit RendererPresenter(SDL_Renderer* renderer) : FRenderer(renderer) {}
  // The texture goes first: destroying the renderer also frees its textures, and the pointer would
  // then be dangling.
  ~RendererPresenter() override {
    if (FTexture) SDL_DestroyTexture(FTexture);
    SDL_DestroyRenderer(FRenderer);
  }

  bool Fit(int width, int height) override {
    if (FTexture && FWidth == width && FHeight == height) return false;
    if (FTexture) SDL_DestroyTexture(FTexture);
    FTexture =
        SDL_CreateTexture(FRenderer, kSourceFormat, SDL_TEXTUREACCESS_STREAMING, width, height);
    FWidth = FTexture ? width : 0;
    FHeight = FTexture ? height : 0;
    return FTexture != nullptr;
  }
  void Copy(const gdi::Surface& pixels, POINT origin, const RECT& area) override {
    if (!FTexture || area.left >= area.right || area.top >= area.bottom) return;
    void* buffer = nullptr;
    int pitch = 0;
    const SDL_Rect r{area.left, area.top, area.right - area.left, area.bottom - area.top};
    // Locked texture memory is for writing only and need not hold the old pixels, so the
    // conversion has to fill the whole rectangle.
    if (SDL_LockTexture(FTexture, &r, &buffer, &pitch) != 0) return;
    // The locked buffer starts at the rectangle's top left.
    const RECT local{0, 0, r.w, r.h};
    // The area's offset moves into the origin because the target now starts at 0,0. With origin.x
    // 5 and area.left 10, reading starts at source column 15, just as in the surface version.
    ConvertInto(pixels, POINT{origin.x + area.left, origin.y + area.top}, local, kSourceFormat,
                buffer, pitch);
    SDL_UnlockTexture(FTexture);
  }
  // A renderer's back buffer is undefined after a present: the whole picture goes every time.
  bool Show(const std::vector<SDL_Rect>&) override {
    if (!FTexture) return false;
    Draw();
    SDL_RenderPresent(FRenderer);
    return true;
  }
  std::vector<std::uint32_t> ReadBack(int* width, int* height) override {
    if (!FTexture) return {};
    Draw();
    std::vector<std::uint32_t> pixels(std::size_t(FWidth) * FHeight);
    const SDL_Rect whole{0, 0, FWidth, FHeight};
    // The picture is drawn again and read before the present, after which the back buffer's
    // contents can no longer be relied on.
    const int failed = SDL_RenderReadPixels(FRenderer, &whole, SDL_PIXELFORMAT_ARGB8888,
                                            pixels.data(), FWidth * 4);
    SDL_RenderPresent(FRenderer);
    if (failed) return {};
    *width = FWidth;
    *height = FHeight;
    return pixels;
  }

 private:
  void Draw() {
    SDL_SetRenderDrawColor(FRenderer, 0, 0, 0, 255);
    SDL_RenderClear(FRenderer);
    // Without rectangles the whole texture is stretched over the whole output.
    if (FTexture) SDL_RenderCopy(FRenderer, FTexture, nullptr, nullptr);
  }

  SDL_Renderer* FRenderer;
  SDL_Texture* FTexture = nullptr;
  int FWidth = 0;
  int FHeight = 0;
};

}  // namespace

// The presenter takes ownership of the renderer but not of the window, which must outlive it.
std::unique_ptr<SdlPresenter> SdlPresenter::Create(SDL_Window* window, bool renderer) {
  if (!renderer) return std::make_unique<SurfacePresenter>(window);
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, 0);
  if (!r) return nullptr;
  return std::make_unique<RendererPresenter>(r);
}

}  // namespace win::backend
