#pragma once
// Between decoded images and 32-bit BGRA bitmaps (blue, green, red, alpha bytes per pixel) whose
// rows may run either way: topRow points at the top row and stride is the signed distance in
// bytes to the row below it, negative for a bottom-up bitmap.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/gdi/codecs/Image.h"

namespace win::codecs {

enum class AlphaForm {
  Straight,       // colour channels independent of alpha
  Premultiplied,  // colour channels already multiplied by alpha / 255
};

// Writes image.Width() x image.Height() pixels; the alpha is Image::AlphaAt.
void CopyToBgra(const Image& image, std::uint8_t* topRow, std::ptrdiff_t stride, AlphaForm form);

// An 8-bit truecolour image (type 2) when alpha is nullopt, else with alpha (type 6) read as the
// given form. Raises EInvalidGraphicOperation for a negative size.
Image ImageFromBgra(int width, int height, const std::uint8_t* topRow, std::ptrdiff_t stride,
                    std::optional<AlphaForm> alpha);

// c * a / 255 and its inverse, both rounded to nearest; unpremultiplying with a = 0 gives 0.
std::uint8_t Premultiply(std::uint8_t colour, std::uint8_t alpha);
std::uint8_t Unpremultiply(std::uint8_t colour, std::uint8_t alpha);

}  // namespace win::codecs
