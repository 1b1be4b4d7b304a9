#pragma once
// Windows bitmap files: the OS/2 core header and the info header with its V2 to V5 extensions;
// 1, 4 and 8 bits with a colour table, 16, 24 and 32 bits; BI_RGB, BI_BITFIELDS (and
// BI_ALPHABITFIELDS), BI_RLE8 and BI_RLE4; rows bottom-up or top-down. Only bit fields with an
// alpha mask give an alpha plane: the fourth byte of a 32-bit BI_RGB file is unused, as the
// system has it, unless the caller keeps it. Pixels an RLE file skips are black.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/gdi/codecs/DecodeLimits.h"
#include "platform/gdi/codecs/Image.h"

namespace win::codecs {

// The fourth byte of a 32-bit BI_RGB file: unused (the system's reading), or kept as the alpha
// plane so that a bitmap can hold the file's bytes and write them back.
enum class BmpFourthByte { Unused, Kept };

// What the headers of a file say, read without decoding. Raises as DecodeBmp does for headers
// that are damaged or over the limits.
struct BmpFormat {
  int Width = 0;
  int Height = 0;
  int BitCount = 0;
  bool AlphaMask = false;  // bit fields with an alpha mask
};
BmpFormat ReadBmpFormat(std::span<const std::uint8_t> data, const DecodeLimits& limits = {});

// An 8-bit image of colour type 2, or 6 when the file has an alpha mask (or a kept fourth byte).
// bytesUsed, when given, receives the length of the file up to the end of its pixel data. Raises
// EInvalidGraphic, and EOutOfResources when the picture memory budget cannot hold the image.
Image DecodeBmp(std::span<const std::uint8_t> data, const DecodeLimits& limits = {},
                std::size_t* bytesUsed = nullptr,
                BmpFourthByte fourthByte = BmpFourthByte::Unused);

// A bottom-up file of 24 or 32 bits per pixel. At 32 bits an image with any transparency gets a
// V5 header with an alpha mask (straight alpha), otherwise the fourth byte is 255; with the
// fourth byte kept, the alpha plane is written as the fourth byte of a file without alpha mask.
// Raises EInvalidGraphicOperation for another bit count or an empty image.
std::vector<std::uint8_t> EncodeBmp(const Image& image, int bitCount,
                                    BmpFourthByte fourthByte = BmpFourthByte::Unused);

}  // namespace win::codecs
