/*
 * Encodes a picture as an uncompressed Windows bitmap at 24 or 4 bits per pixel. Both writers work
 * out the padded row size first, because the headers state the total size of the pixels, and then
 * append the rows from the bottom of the picture up. The 4-bit form also turns each pixel into an
 * index into the colour table that follows its headers.
 */
#include <algorithm>
#include <stdexcept>

#include "LittleEndian.h"
#include "Writers.h"

namespace resgen {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;

// Rows are padded to whole groups of four bytes. Three pixels at 24 bits are 72 bits: (72 + 31) /
// 32 = 3 groups, so 12 bytes, of which 9 hold pixels.
std::uint32_t RowBytes(int width, int bitsPerPixel) {
  return ((std::uint32_t(width) * std::uint32_t(bitsPerPixel) + 31) / 32) * 4;
}

// The headers and colour table; `pixelBytes` is the size of the rows that follow.
Bytes Headers(const Picture& picture, int bitsPerPixel, std::span<const Color> palette,
              std::uint32_t pixelBytes, bool fileHeader) {
  const std::uint32_t tableBytes = std::uint32_t(palette.size()) * 4;
  Bytes out;
  if (fileHeader) {
    // Counted from the start of the file: 14 + 40 + 64 = 118 with 16 colours, 54 with no table.
    const std::uint32_t offBits = kFileHeaderSize + kInfoHeaderSize + tableBytes;
    PutTag(out, "BM");
    Put32(out, offBits + pixelBytes);
    Put32(out, 0);  // reserved
    Put32(out, offBits);
  }
  Put32(out, kInfoHeaderSize);
  Put32(out, std::uint32_t(picture.Width()));
  Put32(out, std::uint32_t(picture.Height()));  // positive: bottom-up
  Put16(out, 1);                                // planes
  Put16(out, std::uint32_t(bitsPerPixel));
  Put32(out, 0);  // BI_RGB
  Put32(out, pixelBytes);
  Put32(out, 2835);  // 72 dots per inch, in pixels per metre
  Put32(out, 2835);
  Put32(out, std::uint32_t(palette.size()));
  Put32(out, 0);  // all colours important
  for (const Color& color : palette) {
    out.push_back(color.b);
    out.push_back(color.g);
    out.push_back(color.r);
    out.push_back(0);
  }
  return out;
}

// Alpha is levelled on both sides, so red, green and blue alone decide the match; of equal entries
// the first wins.
std::uint8_t PaletteIndex(std::span<const Color> palette, Color color) {
  color.a = 255;
  const auto it = std::find_if(palette.begin(), palette.end(), [&](Color entry) {
    entry.a = 255;
    return entry == color;
  });
  if (it == palette.end()) throw std::invalid_argument("a pixel's colour is not in the palette");
  return std::uint8_t(it - palette.begin());
}

}  // namespace

Bytes Bmp24(const Picture& picture, bool fileHeader) {
  const std::uint32_t rowBytes = RowBytes(picture.Width(), 24);
  Bytes out = Headers(picture, 24, {}, rowBytes * std::uint32_t(picture.Height()), fileHeader);
  for (int y = picture.Height() - 1; y >= 0; --y) {
    const std::size_t start = out.size();
    for (int x = 0; x < picture.Width(); ++x) {
      const Color color = picture.At(x, y);
      out.insert(out.end(), {color.b, color.g, color.r});
    }
    out.resize(start + rowBytes, 0);
  }
  return out;
}

Bytes Bmp4(const Picture& picture, std::span<const Color> palette, bool fileHeader) {
  if (palette.empty() || palette.size() > 16)
    throw std::invalid_argument("a 4-bit bitmap has 1 to 16 colours");
  const std::uint32_t rowBytes = RowBytes(picture.Width(), 4);
  Bytes out = Headers(picture, 4, palette, rowBytes * std::uint32_t(picture.Height()), fileHeader);
  for (int y = picture.Height() - 1; y >= 0; --y) {
    // The zero fill provides the row padding and lets the two pixels of a byte be merged with an
    // or.
    Bytes row(rowBytes, 0);
    for (int x = 0; x < picture.Width(); ++x) {
      const std::uint8_t index = PaletteIndex(palette, picture.At(x, y));
      // The left pixel of a pair takes the high four bits: indexes 7 and 9 give 0x79.
      row[std::size_t(x) / 2] |= x % 2 ? index : std::uint8_t(index << 4);
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

}  // namespace resgen
