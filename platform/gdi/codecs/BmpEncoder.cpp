/*
 * Writes an image as a complete BMP file in memory. EncodeBmp first refuses unsupported depths,
 * empty images and oversized results, then chooses the header and the row stride. The append
 * helpers share one output vector and only add to its end, so the order of the calls is the layout
 * of the file: file header, info header, the V5 fields when they are used, then pixel rows.
 */
#include <string>

#include "platform/gdi/BitmapInfo.h"
#include "platform/gdi/codecs/BmpCodec.h"
#include "platform/gdi/codecs/LittleEndian.h"
#include "platform/rtl/Exception.h"

namespace win::codecs {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;

void AppendFileHeader(std::vector<std::uint8_t>& out, std::uint32_t headerSize,
                      std::uint32_t pixelBytes) {
  // The pixels follow the headers directly: at 14 + 40 = 54 with the plain info header, at 14 +
  // 124 = 138 with the V5 one.
  const std::uint32_t pixelOffset = kFileHeaderSize + headerSize;
  AppendLe16(out, 0x4D42);  // "BM"
  AppendLe32(out, pixelOffset + pixelBytes);
  AppendLe32(out, 0);  // both reserved words
  AppendLe32(out, pixelOffset);
}

// The BITMAPINFOHEADER fields, which every later header starts with.
void AppendInfoHeader(std::vector<std::uint8_t>& out, const Image& image, std::uint32_t headerSize,
                      int bitCount, std::uint32_t compression, std::uint32_t pixelBytes) {
  AppendLe32(out, headerSize);
  AppendLe32(out, std::uint32_t(image.Width()));
  AppendLe32(out, std::uint32_t(image.Height()));  // positive: bottom-up
  AppendLe16(out, 1);
  AppendLe16(out, std::uint32_t(bitCount));
  AppendLe32(out, compression);
  AppendLe32(out, pixelBytes);
  for (int i = 0; i < 4; ++i) AppendLe32(out, 0);  // resolution and colour counts
}

// The V5 fields after the info header: masks of B, G, R, A bytes and the sRGB colour space.
void AppendV5Extension(std::vector<std::uint8_t>& out) {
  AppendLe32(out, 0x00FF0000);
  AppendLe32(out, 0x0000FF00);
  AppendLe32(out, 0x000000FF);
  AppendLe32(out, 0xFF000000);
  AppendLe32(out, LCS_sRGB);
  // The appends here have to total 84 bytes, the 124 of the V5 header less the 40 already written:
  // 16 + 4 + 48 + 4 + 12.
  out.insert(out.end(), sizeof(CIEXYZTRIPLE) + 3 * 4, 0);  // end points and gamma
  AppendLe32(out, 4);                                      // intent: LCS_GM_IMAGES
  for (int i = 0; i < 3; ++i) AppendLe32(out, 0);          // profile data, profile size, reserved
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp(const Image& image, int bitCount, BmpFourthByte fourthByte) {
  if (bitCount != 24 && bitCount != 32) {
    throw vcl::EInvalidGraphicOperation("Cannot write a bitmap of " + std::to_string(bitCount) +
                                        " bits per pixel");
  }
  if (image.Empty()) throw vcl::EInvalidGraphicOperation("Cannot write an empty bitmap");

  // A kept fourth byte carries the alpha values under the plain BI_RGB header, so it rules out the
  // V5 header even for a transparent image.
  const bool keptFourthByte = bitCount == 32 && fourthByte == BmpFourthByte::Kept;
  const bool withAlpha = bitCount == 32 && !keptFourthByte && image.HasTransparency();
  const std::uint32_t headerSize = withAlpha ? sizeof(BITMAPV5HEADER) : sizeof(BITMAPINFOHEADER);
  // Rows are padded to whole 32-bit units: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32 = 4
  // units, so 16 bytes with 1 of padding.
  const std::size_t rowBytes = (std::size_t(image.Width()) * std::size_t(bitCount) + 31) / 32 * 4;
  const std::size_t pixelBytes = rowBytes * std::size_t(image.Height());
  // The file header stores the total size in 32 bits, so a larger one must be refused before the
  // narrowing casts below.
  if (kFileHeaderSize + headerSize + pixelBytes > UINT32_MAX) {
    throw vcl::EInvalidGraphicOperation("The image is too large for a bitmap file");
  }

  std::vector<std::uint8_t> out;
  out.reserve(kFileHeaderSize + headerSize + pixelBytes);
  AppendFileHeader(out, headerSize, std::uint32_t(pixelBytes));
  AppendInfoHeader(out, image, headerSize, bitCount, withAlpha ? BI_BITFIELDS : BI_RGB,
                   std::uint32_t(pixelBytes));
  if (withAlpha) AppendV5Extension(out);

  for (int y = image.Height() - 1; y >= 0; --y) {
    const std::size_t rowStart = out.size();
    const std::uint8_t* pixels = image.PixelRow(y);
    for (int x = 0; x < image.Width(); ++x, pixels += 3) {
      out.insert(out.end(), pixels, pixels + 3);
      if (bitCount == 32) out.push_back(withAlpha || keptFourthByte ? image.AlphaAt(x, y) : 255);
    }
    // Zero-fills up to the stride; at 32 bits the row is already full and nothing is added.
    out.resize(rowStart + rowBytes, 0);
  }
  return out;
}

}  // namespace win::codecs
