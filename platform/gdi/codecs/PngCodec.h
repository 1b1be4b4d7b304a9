#pragma once
// PNG files on libpng. Every colour type and bit depth is read, Adam7 included; gAMA, colour
// profiles, text and every other ancillary chunk but tRNS are ignored, so pixels come out exactly
// as stored. Writing gives a standard PNG of the image's own colour type, bit depth and
// interlacing, with libpng's default filters and zlib level, so the same image always gives the
// same bytes: decode, encode, decode, encode ends with the bytes of the first encode.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/gdi/codecs/BgraConversion.h"
#include "platform/gdi/codecs/DecodeLimits.h"
#include "platform/gdi/codecs/Image.h"

namespace win::codecs {

// Reads one PNG file from the start of data. Raises EInvalidGraphic for anything that is not a
// whole, valid PNG within the limits. bytesUsed, when given, receives the length of the file
// (up to and including IEND), so a caller reading from a stream can skip exactly that much.
Image DecodePng(std::span<const std::uint8_t> data, const DecodeLimits& limits = {},
                std::size_t* bytesUsed = nullptr);

// Raises EInvalidGraphicOperation for an empty image or a palette image whose indices point
// past its palette.
std::vector<std::uint8_t> EncodePng(const Image& image);

// A 32-bit bitmap as an 8-bit PNG: RGB when alpha is nullopt (the fourth byte is ignored),
// otherwise RGBA with the fourth byte read as the given form. topRow points at the top row;
// stride is the signed distance in bytes from one row to the next below it.
std::vector<std::uint8_t> EncodePngRgba(int width, int height, const std::uint8_t* topRow,
                                        std::ptrdiff_t stride, std::optional<AlphaForm> alpha);

}  // namespace win::codecs
