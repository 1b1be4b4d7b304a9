// zu-gallery: shows what the library draws. Without a display it renders headless and writes
// gallery.png into the current folder (or the path given as the first argument).

#include <cstdio>
#include <fstream>
#include <string>

#include "RuntimeShowcase.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DcApi.h"
#include "platform/gdi/ObjectApi.h"
#include "platform/gdi/codecs/PngCodec.h"
#include "platform/gdi/text/Font.h"

namespace {

bool WritePng(win::HBITMAP bitmap, const std::string& path) {
  win::gdi::BitmapObject* object = win::gdi::FindBitmap(bitmap);
  if (!object) return false;
  win::gdi::BitmapAccess access(object, false);
  const win::gdi::Surface& surface = object->surface;
  const std::vector<std::uint8_t> png = win::codecs::EncodePngRgba(
      surface.width, surface.height, surface.top, surface.stride, std::nullopt);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string path = argc > 1 ? argv[1] : "gallery.png";
  win::gdi::text::InitializeText();

  win::HDC dc = win::CreateCompatibleDC(nullptr);
  win::HDC screen = win::CreateCompatibleDC(nullptr);
  win::HBITMAP pixels = nullptr;
  {
    win::BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(win::BITMAPINFOHEADER);
    info.bmiHeader.biWidth = gallery::kShowcaseWidth;
    info.bmiHeader.biHeight = -gallery::kShowcaseHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = win::BI_RGB;
    void* bits = nullptr;
    pixels = win::CreateDIBSection(screen, &info, win::DIB_RGB_COLORS, &bits, nullptr, 0);
  }
  win::HGDIOBJ old = win::SelectObject(dc, pixels);
  gallery::DrawRuntimeShowcase(dc);
  win::SelectObject(dc, old);

  const bool written = WritePng(pixels, path);
  win::DeleteObject(pixels);
  win::DeleteDC(dc);
  win::DeleteDC(screen);
  if (!written) {
    std::fprintf(stderr, "zu-gallery: cannot write %s\n", path.c_str());
    return 1;
  }
  std::printf("zu-gallery: no display in use; the gallery was rendered to %s\n", path.c_str());
  return 0;
}
