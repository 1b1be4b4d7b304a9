/*
 * Creates solid, hatched, hollow and pattern brushes, each described by a LOGBRUSH and registered
 * to obtain its handle. CreateBrushIndirect picks the creator from the style field. A pattern
 * brush also carries its own copy of the bitmap's pixels.
 */
#include "platform/gdi/Brush.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/Bitmap.h"

namespace win {
namespace gdi {

// A null buffer asks for the size needed. A short buffer receives only the leading bytes, and a
// zero or negative size copies nothing and returns 0.
int BrushObject::GetObjectInfo(int size, void* buffer) const {
  if (!buffer) return int(sizeof(LOGBRUSH));
  const int count = std::min<int>(size, sizeof(LOGBRUSH));
  if (count <= 0) return 0;
  std::memcpy(buffer, &info, std::size_t(count));
  return count;
}

BrushObject* FindBrush(HBRUSH brush) { return FindObjectAs<BrushObject>(brush); }

}  // namespace gdi

namespace {

// Ownership moves into the object table here, so a brush must be completely filled in before this
// call.
HBRUSH Register(std::unique_ptr<gdi::BrushObject> brush) {
  return static_cast<HBRUSH>(gdi::RegisterObject(std::move(brush)));
}

}  // namespace

HBRUSH CreateSolidBrush(COLORREF colour) {
  auto brush = std::make_unique<gdi::BrushObject>();
  // Keeps the three colour bytes and drops the top byte.
  brush->info = {BS_SOLID, colour & 0xFFFFFF, 0};
  return Register(std::move(brush));
}

HBRUSH CreateHatchBrush(int hatch, COLORREF colour) {
  if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) return nullptr;
  auto brush = std::make_unique<gdi::BrushObject>();
  brush->info = {BS_HATCHED, colour & 0xFFFFFF, std::uintptr_t(hatch)};
  return Register(std::move(brush));
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
  gdi::BitmapObject* source = gdi::FindBitmap(bitmap);
  if (!source) return nullptr;
  gdi::BitmapAccess access(source, false);
  auto brush = std::make_unique<gdi::BrushObject>();
  brush->info = {BS_PATTERN, 0, reinterpret_cast<std::uintptr_t>(bitmap)};
  brush->patternWidth = source->width;
  brush->patternHeight = source->height;
  brush->patternMonochrome = source->bitsPerPixel == 1;
  // Pixels are stored row by row without padding, so (x, y) is at y * patternWidth + x. Being a
  // copy, they don't follow later drawing on the bitmap, although lbHatch still records its
  // handle.
  brush->pattern.reserve(std::size_t(source->width) * std::size_t(source->height));
  for (LONG y = 0; y < source->height; ++y) {
    const std::uint32_t* row = source->surface.Row(y);
    for (LONG x = 0; x < source->width; ++x) brush->pattern.push_back(row[x] & 0xFFFFFF);
  }
  return Register(std::move(brush));
}

// The meaning of lbHatch depends on the style: a hatch number for BS_HATCHED, a bitmap handle for
// the pattern styles. BS_PATTERN8X8 ends up recorded as BS_PATTERN, and an unknown style gives
// null.
HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
  if (!brush) return nullptr;
  switch (brush->lbStyle) {
    case BS_SOLID:
      return CreateSolidBrush(brush->lbColor);
    case BS_NULL: {
      auto hollow = std::make_unique<gdi::BrushObject>();
      hollow->info = {BS_NULL, 0, 0};
      return Register(std::move(hollow));
    }
    case BS_HATCHED:
      return CreateHatchBrush(int(brush->lbHatch), brush->lbColor);
    case BS_PATTERN:
    case BS_PATTERN8X8:
      return CreatePatternBrush(reinterpret_cast<HBITMAP>(brush->lbHatch));
    default:
      return nullptr;
  }
}

}  // namespace win
