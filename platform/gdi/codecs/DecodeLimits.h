#pragma once
// How much a decoder accepts before it allocates anything. Outside data states its own size, so
// every decoder checks these first and raises EInvalidGraphic when a picture is over a limit.

#include <cstdint>
#include <string_view>

namespace win::codecs {

struct DecodeLimits {
  int MaxWidth = 16384;
  int MaxHeight = 16384;
  std::int64_t MaxPixels = std::int64_t(1) << 28;
  // The largest single PNG chunk (and decompressed ancillary text or profile) kept in memory.
  std::uint32_t MaxChunkBytes = 8u << 20;
  // The largest decompressed sample data held at once: PNG rows at one byte per sample (two at
  // 16 bits), and libjpeg's own buffers, which for a progressive file hold every coefficient.
  std::uint64_t MaxDecompressedBytes = std::uint64_t(1) << 30;
  // Progressive JPEG files can take a long time with thousands of tiny scans.
  int MaxJpegScans = 1000;
  // Picture memory the caller will take per pixel beside the decoded image (the bitmap it copies
  // the image into), checked against the budget together with the decoding before it starts.
  int CallerBytesPerPixel = 0;
};

// Raises EInvalidGraphic naming the format unless 1 <= width, height and the picture is within
// the limits.
void CheckImageSize(std::string_view format, std::int64_t width, std::int64_t height,
                    const DecodeLimits& limits);

// Raises EOutOfResources "a W x H <format> image needs N MB of picture memory, over the budget..."
// unless the picture memory budget can hold `decodingBytes` (the image and whatever else the
// decoder keeps) and the caller's share of the picture.
void RequirePictureMemory(std::string_view format, std::int64_t width, std::int64_t height,
                          std::uint64_t decodingBytes, const DecodeLimits& limits);

// Raises EInvalidGraphic: "<format> image is too large: <what>".
[[noreturn]] void RaiseTooLarge(std::string_view format, std::string_view what);

}  // namespace win::codecs
