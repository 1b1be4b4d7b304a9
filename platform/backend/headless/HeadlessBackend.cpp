/*
 * Keeps one picture per top-level window in a map keyed by its handle, and turns those pictures
 * into PNG on request. CreateTopLevel adds the entry, Present fills its pixels and DestroyTopLevel
 * drops it; window calls for a handle without an entry change nothing. Until a Present has stored
 * pixels, EncodePng returns nothing and SavePng writes no file.
 */
#include "platform/backend/headless/HeadlessBackend.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "platform/gdi/codecs/PngCodec.h"
#include "platform/user/Window.h"

namespace win::backend {
namespace {

RECT Clamp(const RECT& r, LONG width, LONG height) {
  return RECT{std::clamp<LONG>(r.left, 0, width), std::clamp<LONG>(r.top, 0, height),
              std::clamp<LONG>(r.right, 0, width), std::clamp<LONG>(r.bottom, 0, height)};
}

// Both pictures must have the same size and the area must lie within them, as one offset serves
// both and nothing is checked here.
void CopyRows(WindowPicture& picture, const gdi::Surface& from, const RECT& area) {
  const std::size_t bytes = std::size_t(area.right - area.left) * 4;
  for (LONG y = area.top; y < area.bottom; ++y)
    std::memcpy(picture.Row(y) + area.left, from.Row(y) + area.left, bytes);
}

// The client area within the window rectangle; the whole window for PictureArea::Window.
RECT AreaInWindow(HWND hwnd, const WindowPicture& picture, PictureArea area) {
  const RECT whole{0, 0, picture.width, picture.height};
  if (area == PictureArea::Window) return whole;
  RECT client;
  POINT origin;
  if (!GetClientRect(hwnd, &client) || !ClientToScreen(hwnd, &origin)) return RECT{};
  // Shifts client coordinates to the window's corner: a client origin at screen x 104 in a window
  // at 100 gives dx 4.
  const LONG dx = origin.x - picture.rect.left;
  const LONG dy = origin.y - picture.rect.top;
  // The picture keeps its last presented size while the window may have changed since, so the area
  // is cut to the pixels held.
  return Clamp(RECT{client.left + dx, client.top + dy, client.right + dx, client.bottom + dy},
               picture.width, picture.height);
}

}  // namespace

HeadlessBackend::~HeadlessBackend() {
  if (&Current() == this) Install(nullptr);
}

void HeadlessBackend::CreateTopLevel(HWND hwnd, const TopLevelPlace& place,
                                     const TopLevelFrame& frame) {
  WindowPicture& picture = FPictures[hwnd];
  // Clears whatever an earlier window left under the same handle.
  picture = WindowPicture{};
  picture.rect = place.window;
  picture.frame = frame;
}

void HeadlessBackend::DestroyTopLevel(HWND hwnd) { FPictures.erase(hwnd); }

void HeadlessBackend::MoveTopLevel(HWND hwnd, const TopLevelPlace& place) {
  const auto it = FPictures.find(hwnd);
  // The pixels and their size stay as they were until the next Present.
  if (it != FPictures.end()) it->second.rect = place.window;
}

void HeadlessBackend::FrameTopLevel(HWND hwnd, const TopLevelFrame& frame) {
  const auto it = FPictures.find(hwnd);
  if (it != FPictures.end()) it->second.frame = frame;
}

void HeadlessBackend::ShowTopLevel(HWND hwnd, TopLevelShow show) {
  const auto it = FPictures.find(hwnd);
  if (it != FPictures.end()) it->second.show = show;
}

void HeadlessBackend::Present(HWND hwnd, const gdi::Surface& pixels, const RECT& dirty) {
  const auto it = FPictures.find(hwnd);
  if (it == FPictures.end() || pixels.Empty()) return;
  WindowPicture& picture = it->second;
  RECT area = Clamp(dirty, pixels.width, pixels.height);
  // A resized window brings a surface of the new size: start the picture over from all of it.
  if (picture.width != pixels.width || picture.height != pixels.height) {
    // Frees the old pixels first, so the budget need not hold both sizes at once.
    picture.pixels = gdi::SurfaceBuffer();
    picture.pixels = gdi::SurfaceBuffer::TryAllocate(
        std::size_t(pixels.width) * std::size_t(pixels.height) * 4,
        gdi::PictureDescription("window picture", pixels.width, pixels.height));
    picture.refusal = picture.pixels.empty() ? gdi::LastSurfaceRefusal() : std::string();
    // After a refusal the size is zero, so the next Present finds a mismatch and tries the
    // allocation again.
    picture.width = picture.pixels.empty() ? 0 : pixels.width;
    picture.height = picture.pixels.empty() ? 0 : pixels.height;
    area = RECT{0, 0, picture.width, picture.height};
  }
  // An inverted dirty rectangle would make the byte count in CopyRows wrap, so it stops here.
  if (area.left < area.right && area.top < area.bottom) CopyRows(picture, pixels, area);
}

bool HeadlessBackend::PlaySound(const SoundRequest& request) {
  RecordedSound sound{request.name, request.module, request.flags, request.size, {}};
  if (request.data) sound.data.assign(request.data, request.data + request.size);
  FSounds.push_back(std::move(sound));
  return false;
}

bool HeadlessBackend::WaitForInput(std::uint32_t timeout) {
  if (timeout == 0xFFFFFFFF) return false;
  FClock.Sleep(timeout);
  return true;
}

const WindowPicture* HeadlessBackend::Picture(HWND hwnd) const {
  // The pointer goes into the map: adding other windows leaves it valid, destroying this one does
  // not.
  const auto it = FPictures.find(hwnd);
  return it == FPictures.end() ? nullptr : &it->second;
}

std::vector<std::uint8_t> HeadlessBackend::EncodePng(HWND hwnd, PictureArea area,
                                                     std::optional<codecs::AlphaForm> alpha) const {
  const WindowPicture* picture = Picture(hwnd);
  if (!picture || picture->pixels.empty()) return {};
  const RECT r = AreaInWindow(hwnd, *picture, area);
  if (r.left >= r.right || r.top >= r.bottom) return {};
  // The crop starts at its top left pixel but steps by the whole picture's row: a picture 800
  // pixels wide means 3200 bytes, however narrow the crop.
  const auto* top = reinterpret_cast<const std::uint8_t*>(picture->Row(r.top) + r.left);
  return codecs::EncodePngRgba(r.right - r.left, r.bottom - r.top, top,
                               std::ptrdiff_t(picture->width) * 4, alpha);
}

bool HeadlessBackend::SavePng(HWND hwnd, const std::string& path, PictureArea area,
                              std::optional<codecs::AlphaForm> alpha) const {
  const std::vector<std::uint8_t> png = EncodePng(hwnd, area, alpha);
  // Tested before opening, as opening truncates a file already there.
  if (png.empty()) return false;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  // A failed open or write leaves the stream in a failed state, so this one test reports both.
  return bool(out.flush());
}

}  // namespace win::backend
