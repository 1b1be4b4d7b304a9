/*
 * Reads an X window dump held in memory and returns the colour of single pixels. Parse checks the
 * header and size and works out where the pixels start; At relies on those results to find a
 * pixel, put its bytes in order and split it by the colour masks.
 */
#include "XwdImage.h"

#include <bit>

namespace backendtest {
namespace {

// The header is 25 big-endian 32-bit fields; these are the ones read here.
enum Field {
  // Values are field positions, not byte offsets: kWidth = 4 means bytes 16 to 19.
  kHeaderSize = 0,
  kPixmapFormat = 2,
  kWidth = 4,
  kHeight = 5,
  kByteOrder = 7,
  kBitsPerPixel = 11,
  kBytesPerLine = 12,
  kVisualClass = 13,
  kRedMask = 14,
  kColours = 19,
  kFieldCount = 25,
};
constexpr std::uint32_t kZPixmap = 2;
constexpr std::uint32_t kTrueColour = 4;
constexpr std::uint32_t kDirectColour = 5;
constexpr std::size_t kColourEntrySize = 12;

std::uint32_t BigEndian32(const std::uint8_t* p) {
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
         p[3];
}

// Scales a channel of any width to 0..255. For pixel 0x123456 and mask 0xFF00 the value is 0x34
// and the top 0xFF, giving 52. An empty mask returns early, as it would lead to a division by
// zero.
int Channel(std::uint32_t pixel, std::uint32_t mask) {
  if (!mask) return 0;
  const std::uint32_t value = (pixel & mask) >> std::countr_zero(mask);
  const std::uint32_t top = mask >> std::countr_zero(mask);
  return int(value * 255 / top);
}

}  // namespace

std::optional<XwdImage> XwdImage::Parse(const std::vector<std::uint8_t>& file) {
  if (file.size() < kFieldCount * 4) return std::nullopt;
  auto field = [&](int i) { return BigEndian32(file.data() + 4 * i); };
  XwdImage image;
  const std::uint32_t visual = field(kVisualClass);
  // Only these visuals are split by masks; the others would need the colour table, which is
  // skipped.
  if (field(kPixmapFormat) != kZPixmap || (visual != kTrueColour && visual != kDirectColour))
    return std::nullopt;
  const std::uint32_t bits = field(kBitsPerPixel);
  if (bits != 24 && bits != 32) return std::nullopt;
  image.FWidth = int(field(kWidth));
  image.FHeight = int(field(kHeight));
  image.FBytesPerLine = int(field(kBytesPerLine));
  image.FBytesPerPixel = int(bits / 8);
  image.FMsbFirst = field(kByteOrder) == 1;
  // The green and blue masks are the two fields right after the red one.
  for (int c = 0; c < 3; ++c) image.FMasks[c] = field(kRedMask + c);
  // The pixels follow the header, whose stated size may exceed the 100 fixed bytes, and the colour
  // table of 12-byte entries.
  image.FPixels = std::size_t(field(kHeaderSize)) + field(kColours) * kColourEntrySize;
  const std::size_t needed =
      image.FPixels + std::size_t(image.FBytesPerLine) * std::size_t(image.FHeight);
  if (image.FWidth <= 0 || image.FHeight <= 0 ||
      image.FBytesPerLine < image.FWidth * image.FBytesPerPixel || file.size() < needed)
    return std::nullopt;
  image.FFile = file;
  return image;
}

// The point must lie inside the image. Rows are stepped by bytes per line, since a row may end in
// padding.
ScreenRgb XwdImage::At(int x, int y) const {
  const std::uint8_t* p =
      FFile.data() + FPixels + std::size_t(y) * FBytesPerLine + std::size_t(x) * FBytesPerPixel;
  std::uint32_t pixel = 0;
  for (int i = 0; i < FBytesPerPixel; ++i) {
    // For 4-byte pixels the shifts run 24, 16, 8, 0 when the high byte comes first, and 0, 8, 16,
    // 24 otherwise.
    const int shift = FMsbFirst ? 8 * (FBytesPerPixel - 1 - i) : 8 * i;
    pixel |= std::uint32_t(p[i]) << shift;
  }
  return ScreenRgb{Channel(pixel, FMasks[0]), Channel(pixel, FMasks[1]), Channel(pixel, FMasks[2])};
}

}  // namespace backendtest
