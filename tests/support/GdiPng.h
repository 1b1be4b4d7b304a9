#pragma once
// Test helper: writes what a bitmap or a DC shows to a PNG file (RGB; the fourth byte of the
// pixels is ignored, as drawing leaves it 0), for looking at a failing picture.

#include <fstream>
#include <string>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/codecs/PngCodec.h"

namespace win::testing {

inline bool SaveSurfacePng(const gdi::Surface& surface, const std::string& path) {
  if (surface.Empty()) return false;
  const std::vector<std::uint8_t> png = codecs::EncodePngRgba(
      surface.width, surface.height, surface.top, surface.stride, std::nullopt);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  return bool(out);
}

inline bool SaveBitmapPng(HBITMAP bitmap, const std::string& path) {
  gdi::BitmapObject* object = gdi::FindBitmap(bitmap);
  if (!object) return false;
  gdi::BitmapAccess access(object, false);
  return SaveSurfacePng(object->surface, path);
}

// The whole surface the DC draws on (the selected bitmap of a memory DC).
inline bool SaveDcPng(HDC dc, const std::string& path) {
  gdi::DeviceContext* context = gdi::FindDC(dc);
  return context && SaveSurfacePng(context->surface, path);
}

}  // namespace win::testing
