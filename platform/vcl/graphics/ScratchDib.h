#pragma once
// A top-down 32-bit DIB section with its own memory DC, for composing pixels in memory before
// blending them onto a canvas (PNG images, image lists).

#include <cstdint>

#include "platform/gdi/WinTypes.h"
#include "platform/vcl/graphics/Geometry.h"

namespace vcl {

class TScratchDib {
 public:
  // Width and height of at least 1.
  TScratchDib(Integer Width, Integer Height);
  ~TScratchDib();
  TScratchDib(const TScratchDib&) = delete;
  TScratchDib& operator=(const TScratchDib&) = delete;

  Integer Width() const { return FWidth; }
  Integer Height() const { return FHeight; }
  win::HDC DC() const { return FDC; }
  // Pixels 0xAARRGGBB, row 0 at the top.
  std::uint32_t* Row(Integer Y) { return FBits + std::ptrdiff_t(Y) * FWidth; }
  std::uint8_t* TopRow() { return reinterpret_cast<std::uint8_t*>(FBits); }
  std::ptrdiff_t Stride() const { return std::ptrdiff_t(FWidth) * 4; }

  // Composites the pixels, read as premultiplied alpha, over Dest of the DC (stretched to it by
  // nearest pixel when the sizes differ), through the DC's clip and origin.
  void BlendOnto(win::HDC Dest, const TRect& DestRect) const;

 private:
  Integer FWidth;
  Integer FHeight;
  win::HDC FDC = nullptr;
  win::HBITMAP FBitmap = nullptr;
  win::HGDIOBJ FOldBitmap = nullptr;
  std::uint32_t* FBits = nullptr;
};

}  // namespace vcl
