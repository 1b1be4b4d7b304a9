#include "platform/gdi/codecs/Image.h"

#include <algorithm>
#include <string>

#include "platform/rtl/Exception.h"

namespace win::codecs {

bool IsValidPngHeader(const PngHeader& header) {
  if (header.Compression != 0 || header.Filter != 0 || header.Interlace > 1) return false;
  const int depth = header.BitDepth;
  switch (header.ColorType) {
    case ctGray:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case ctPalette:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case ctRgb:
    case ctGrayAlpha:
    case ctRgbAlpha:
      return depth == 8 || depth == 16;
    default:
      return false;
  }
}

Image::Image(int width, int height, const PngHeader& header) : FHeader(header) {
  if (width < 0 || height < 0) {
    throw vcl::EInvalidGraphicOperation("Image size " + std::to_string(width) + " x " +
                                        std::to_string(height) + " is negative");
  }
  if (!IsValidPngHeader(header)) {
    throw vcl::EInvalidGraphicOperation("PNG colour type " + std::to_string(header.ColorType) +
                                        " with bit depth " + std::to_string(header.BitDepth) +
                                        " is not a valid combination");
  }
  FWidth = width;
  FHeight = height;
  const std::size_t count = std::size_t(width) * std::size_t(height);
  FPixels.assign(count * 3, 0);
  if (header.ColorType == ctGrayAlpha || header.ColorType == ctRgbAlpha) FAlpha.assign(count, 255);
  if (header.ColorType == ctPalette) FIndices.assign(count, 0);
}

void Image::ApplyPalette() {
  if (!IsPalette()) return;
  std::uint8_t* pixel = FPixels.data();
  for (const std::uint8_t index : FIndices) {
    if (index >= FPalette.size()) {
      throw vcl::EInvalidGraphicOperation("Palette index " + std::to_string(index) +
                                          " is past the palette of " +
                                          std::to_string(FPalette.size()) + " colours");
    }
    const Rgb& colour = FPalette[index];
    pixel[0] = colour.Blue;
    pixel[1] = colour.Green;
    pixel[2] = colour.Red;
    pixel += 3;
  }
}

std::uint8_t Image::AlphaAt(int x, int y) const {
  if (HasAlpha()) return AlphaRow(y)[x];
  if (IsPalette()) {
    const std::uint8_t index = IndexRow(y)[x];
    return index < FPaletteAlpha.size() ? FPaletteAlpha[index] : 255;
  }
  if (FColorKey) {
    const std::uint8_t* pixel = PixelRow(y) + std::size_t(x) * 3;
    const bool keyed =
        pixel[0] == FColorKey->Blue && pixel[1] == FColorKey->Green && pixel[2] == FColorKey->Red;
    return keyed ? 0 : 255;
  }
  return 255;
}

void Image::CreateAlpha() {
  if (Empty()) return;
  if (FHeader.ColorType == ctGray) {
    FHeader.ColorType = ctGrayAlpha;
  } else if (FHeader.ColorType == ctRgb) {
    FHeader.ColorType = ctRgbAlpha;
  } else {
    return;
  }
  FHeader.BitDepth = std::max<std::uint8_t>(FHeader.BitDepth, 8);
  FColorKey.reset();
  FAlpha.assign(std::size_t(FWidth) * std::size_t(FHeight), 255);
}

}  // namespace win::codecs
