/*
 * Allocates the planes of an image, checks its header and answers alpha from whichever store the
 * image uses. The colour type decides which planes exist: BGR pixels in every case, plus either an
 * alpha plane or palette indices. ApplyPalette rewrites the pixels from the indices, and
 * CreateAlpha changes the type and adds the plane, so type and planes have to stay in step.
 */
#include "platform/gdi/codecs/Image.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/rtl/Exception.h"

namespace win::codecs {
namespace {

bool HasAlphaPlane(const PngHeader& header) {
  return header.ColorType == ctGrayAlpha || header.ColorType == ctRgbAlpha;
}

}  // namespace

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
  const std::size_t count = std::size_t(width) * std::size_t(height);
  const std::string what = gdi::PictureDescription("image", width, height);
  // The budget is asked for all planes together before the first is allocated, so an image that
  // cannot fit fails without taking part of its memory.
  gdi::RequireSurfaceMemory(BytesFor(width, height, header), what);
  FPixels = gdi::SurfaceBuffer(count * 3, what);
  if (HasAlphaPlane(header)) {
    FAlpha = gdi::SurfaceBuffer(count, what);
    std::memset(FAlpha.data(), 255, count);
  }
  if (header.ColorType == ctPalette) FIndices = gdi::SurfaceBuffer(count, what);
  FWidth = width;
  FHeight = height;
}

std::uint64_t Image::BytesFor(std::int64_t width, std::int64_t height, const PngHeader& header) {
  // Negative sides count as 0, so they give 0 bytes and do not wrap to a huge unsigned number.
  const std::uint64_t count = std::uint64_t(std::max<std::int64_t>(width, 0)) *
                              std::uint64_t(std::max<std::int64_t>(height, 0));
  // Alpha and indices each cost one byte beside the three of BGR and never occur together: 10 x 10
  // takes 400 bytes with either, 300 without.
  const std::uint64_t planes =
      HasAlphaPlane(header) || header.ColorType == ctPalette ? 4 : 3;
  return count * planes;
}

void Image::ApplyPalette() {
  if (!IsPalette()) return;
  std::uint8_t* pixel = FPixels.data();
  for (std::size_t i = 0; i < FIndices.size(); ++i) {
    const std::uint8_t index = FIndices.data()[i];
    // The check runs pixel by pixel, so when it throws, the pixels before the bad index already
    // have their new colours.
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
  // The alpha plane wins over the other sources; the palette is asked next, and a colour key
  // counts only for an image with neither.
  if (HasAlpha()) return AlphaRow(y)[x];
  if (IsPalette()) {
    const std::uint8_t index = IndexRow(y)[x];
    // The alpha list may be shorter than the palette: with 2 entries, index 5 answers 255.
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
  // PNG allows the alpha types only at 8 or 16 bits, so a 4-bit grey becomes 8 while 16 stays 16.
  FHeader.BitDepth = std::max<std::uint8_t>(FHeader.BitDepth, 8);
  FColorKey.reset();
  const std::size_t count = std::size_t(FWidth) * std::size_t(FHeight);
  FAlpha = gdi::SurfaceBuffer(count, gdi::PictureDescription("alpha plane", FWidth, FHeight));
  std::memset(FAlpha.data(), 255, count);
}

}  // namespace win::codecs
