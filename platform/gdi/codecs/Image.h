#pragma once
// A decoded picture as the codecs hand it over: 8-bit BGR rows, a separate 8-bit alpha plane when
// the picture has one, and the facts of the PNG header it came from (or will be written with).
// Rows are top-down and tightly packed: row y of the pixels starts at y * Width * 3.
//
// Samples are held at 8 bits. Smaller PNG bit depths are scaled up exactly (a 4-bit grey 15 is
// 255), so writing at the header's depth gives the original samples back. 16-bit samples keep
// their high byte and are written back as v * 257: a 16-bit file stays 16-bit and re-encodes to
// the same bytes, but its precision beyond 8 bits is not kept.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/gdi/SurfaceMemory.h"

namespace win::codecs {

enum PngColorType : std::uint8_t {
  ctGray = 0,
  ctRgb = 2,
  ctPalette = 3,
  ctGrayAlpha = 4,
  ctRgbAlpha = 6,
};

struct PngHeader {
  std::uint8_t BitDepth = 8;
  std::uint8_t ColorType = ctRgb;
  std::uint8_t Compression = 0;
  std::uint8_t Filter = 0;
  std::uint8_t Interlace = 0;  // 0 none, 1 Adam7
  friend bool operator==(const PngHeader&, const PngHeader&) = default;
};

// Whether the PNG format allows this bit depth with this colour type (and methods 0, interlace
// 0/1).
bool IsValidPngHeader(const PngHeader& header);

// The grey a colour is written as in a grey file; equal components stay exact.
constexpr std::uint8_t GrayOf(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return std::uint8_t((red * 77u + green * 150u + blue * 29u + 128u) >> 8);
}

struct Rgb {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

class Image {
 public:
  // The empty image: 0 x 0, colour type 2, 8 bits.
  Image() = default;
  // A black image; with alpha (types 4 and 6) fully opaque; a palette image has index 0
  // everywhere and an empty palette. Raises EInvalidGraphicOperation for a negative size or a
  // header the PNG format does not allow, and EOutOfResources when the picture memory budget
  // cannot hold it.
  Image(int width, int height, const PngHeader& header);

  // The bytes an image of this size and header holds, for checking a budget before decoding.
  static std::uint64_t BytesFor(std::int64_t width, std::int64_t height, const PngHeader& header);

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  bool Empty() const { return FWidth == 0 || FHeight == 0; }
  const PngHeader& Header() const { return FHeader; }

  // Row y (0 = top) as Width blue-green-red triples.
  std::uint8_t* PixelRow(int y) { return FPixels.data() + RowOffset(y, 3); }
  const std::uint8_t* PixelRow(int y) const { return FPixels.data() + RowOffset(y, 3); }

  // Types 4 and 6 carry one alpha byte per pixel (0 transparent, 255 opaque); others answer
  // nullptr.
  bool HasAlpha() const { return !FAlpha.empty(); }
  std::uint8_t* AlphaRow(int y) { return HasAlpha() ? FAlpha.data() + RowOffset(y, 1) : nullptr; }
  const std::uint8_t* AlphaRow(int y) const {
    return HasAlpha() ? FAlpha.data() + RowOffset(y, 1) : nullptr;
  }

  // Colour type 3 keeps the palette index of every pixel: it is what the encoder writes. The
  // pixel rows hold the looked-up colours; ApplyPalette refreshes them after the indices or the
  // palette changed. Other types answer nullptr.
  std::uint8_t* IndexRow(int y) {
    return IsPalette() ? FIndices.data() + RowOffset(y, 1) : nullptr;
  }
  const std::uint8_t* IndexRow(int y) const {
    return IsPalette() ? FIndices.data() + RowOffset(y, 1) : nullptr;
  }
  bool IsPalette() const { return FHeader.ColorType == ctPalette; }
  std::vector<Rgb>& Palette() { return FPalette; }
  const std::vector<Rgb>& Palette() const { return FPalette; }
  // The alpha of the first palette entries (PNG tRNS for type 3); entries past its end are opaque.
  std::vector<std::uint8_t>& PaletteAlpha() { return FPaletteAlpha; }
  const std::vector<std::uint8_t>& PaletteAlpha() const { return FPaletteAlpha; }
  // Raises EInvalidGraphicOperation when an index points past the palette.
  void ApplyPalette();

  // PNG tRNS for types 0 and 2: pixels of exactly this colour are transparent (grey keys have
  // equal components). Compared at 8 bits, like the pixels.
  std::optional<Rgb>& ColorKey() { return FColorKey; }
  const std::optional<Rgb>& ColorKey() const { return FColorKey; }

  // Whether AlphaAt can answer anything but 255: an alpha plane, palette alpha or a colour key.
  bool HasTransparency() const { return HasAlpha() || !FPaletteAlpha.empty() || FColorKey; }

  // The alpha of pixel (x, y) whatever the image keeps it in: the alpha plane, the palette's
  // alpha or the colour key; 255 when the image has no transparency.
  std::uint8_t AlphaAt(int x, int y) const;

  // Turns grey (0) into grey with alpha (4) and truecolour (2) into truecolour with alpha (6)
  // with every pixel opaque; bit depths below 8 become 8. The colour key is dropped: the image
  // becomes fully opaque. Does nothing for the other types or an empty image.
  void CreateAlpha();

  friend bool operator==(const Image&, const Image&) = default;

 private:
  std::size_t RowOffset(int y, int bytesPerPixel) const {
    return std::size_t(y) * std::size_t(FWidth) * std::size_t(bytesPerPixel);
  }

  int FWidth = 0;
  int FHeight = 0;
  PngHeader FHeader;
  gdi::SurfaceBuffer FPixels;
  gdi::SurfaceBuffer FAlpha;
  gdi::SurfaceBuffer FIndices;
  std::vector<Rgb> FPalette;
  std::vector<std::uint8_t> FPaletteAlpha;
  std::optional<Rgb> FColorKey;
};

}  // namespace win::codecs
