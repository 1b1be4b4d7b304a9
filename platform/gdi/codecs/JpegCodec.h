#pragma once
// JPEG files on libjpeg (the version 62 interface). Grey, YCbCr/RGB and CMYK/YCCK files decode to
// BGR (an Adobe marker means inverted CMYK, as Photoshop writes it). Damaged entropy data and
// truncated files raise instead of coming out as grey areas.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/gdi/codecs/DecodeLimits.h"
#include "platform/gdi/codecs/Image.h"

namespace win::codecs {

struct JpegEncodeOptions {
  int Quality = 90;  // 1..100; values outside are clamped
  bool Grayscale = false;
  bool Progressive = false;
};

// An 8-bit image of colour type 0 (grey files) or 2. bytesUsed, when given, receives the length
// of the file up to and including its end-of-image marker. Raises EInvalidGraphic.
Image DecodeJpeg(std::span<const std::uint8_t> data, const DecodeLimits& limits = {},
                 std::size_t* bytesUsed = nullptr);

// Grey when asked or when the image is grey (types 0 and 4); alpha is not kept. Raises
// EInvalidGraphicOperation for an empty image or one over the format's 65500 x 65500.
std::vector<std::uint8_t> EncodeJpeg(const Image& image, const JpegEncodeOptions& options = {});

}  // namespace win::codecs
