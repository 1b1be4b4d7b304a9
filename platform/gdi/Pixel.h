#pragma once
// 32-bit pixels as the surfaces store them: bytes B, G, R, A, read as one little-endian word
// 0xAARRGGBB. Pens and brushes carry a fourth byte of 0 and raster operations (ROP2 and the
// blits' ternary operations) apply to all four bytes, so plain drawing leaves 0 there, as the
// system does, and a source copy keeps the source's.

#include <cstdint>

#include "platform/gdi/WinTypes.h"

namespace win::gdi {

using Pixel = std::uint32_t;

constexpr Pixel ColorToPixel(COLORREF colour) {
  return (Pixel(GetRValue(colour)) << 16) | (Pixel(GetGValue(colour)) << 8) |
         Pixel(GetBValue(colour));
}

constexpr COLORREF PixelToColor(Pixel pixel) {
  return RGB(BYTE(pixel >> 16), BYTE(pixel >> 8), BYTE(pixel));
}

constexpr Pixel kBlackPixel = 0x000000;
constexpr Pixel kWhitePixel = 0xFFFFFF;

}  // namespace win::gdi
