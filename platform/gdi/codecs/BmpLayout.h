#pragma once
// What the BMP decoder learns from the headers before it touches pixel data.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/gdi/codecs/Image.h"

namespace win::codecs::bmp {

inline constexpr const char* kFormat = "Bitmap";

struct BmpLayout {
  int Width = 0;
  int Height = 0;
  bool TopDown = false;
  int BitCount = 0;
  std::uint32_t Compression = 0;
  // Red, green, blue and alpha masks for 16 and 32 bits; alpha 0 means no alpha plane.
  std::uint32_t Masks[4] = {};
  std::vector<Rgb> Palette;
  std::size_t PixelOffset = 0;
};

// Fills the image from run-length data (BI_RLE8 or BI_RLE4) and answers where the data ended.
std::size_t DecodeRle(std::span<const std::uint8_t> data, const BmpLayout& layout, Image& image);

// Sets pixel (x, y) of a bottom-up or top-down file to palette entry index, checked.
void SetPaletteColour(const BmpLayout& layout, Image& image, int x, int fileRow, unsigned index);

}  // namespace win::codecs::bmp
