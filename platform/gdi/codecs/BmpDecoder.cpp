/*
 * Decodes Windows bitmap files in two stages. ReadLayout checks the headers and gathers size,
 * format, masks, colour table and pixel offset into a BmpLayout; ReadBmpFormat stops there, while
 * DecodeBmp goes on to the pixels. Run-length data goes to DecodeRle, everything else to
 * DecodeUncompressedRows. The row loops read without bounds checks and rely on the length checks
 * made before them.
 */
#include <bit>
#include <climits>
#include <string>

#include "platform/gdi/BitmapInfo.h"
#include "platform/gdi/codecs/BmpCodec.h"
#include "platform/gdi/codecs/BmpLayout.h"
#include "platform/gdi/codecs/CodecError.h"
#include "platform/gdi/codecs/LittleEndian.h"

namespace win::codecs {
namespace bmp {
namespace {

// Not in the system's headers of old, but written by some tools: bit fields with an alpha mask
// after a 40-byte header.
constexpr std::uint32_t kAlphaBitFields = 6;
// Header field offsets below count from the end of this file header, while PixelOffset counts from
// the start of the data.
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kCoreHeaderSize = 12;
constexpr std::size_t kInfoHeaderSize = 40;

// Raises unless count bytes are present at offset. Comparing count with the remaining length
// avoids the sum offset + count, which could wrap. With 18 bytes of data, 40 bytes at offset 14
// fail because only 4 remain.
void NeedBytes(std::span<const std::uint8_t> data, std::size_t offset, std::size_t count,
               const char* what) {
  if (offset > data.size() || count > data.size() - offset) {
    RaiseInvalidImage(kFormat, std::string("unexpected end of data in the ") + what, data.size());
  }
}

// Masks of the formats without bit fields: 5-5-5 at 16 bits, 8-8-8 at 32.
void SetDefaultMasks(BmpLayout& layout) {
  // Masks are held in the order red, green, blue, alpha. Other depths leave them untouched, and
  // bit fields read later overwrite them.
  if (layout.BitCount == 16) {
    layout.Masks[0] = 0x7C00;
    layout.Masks[1] = 0x03E0;
    layout.Masks[2] = 0x001F;
  } else if (layout.BitCount == 32) {
    layout.Masks[0] = 0x00FF0000;
    layout.Masks[1] = 0x0000FF00;
    layout.Masks[2] = 0x000000FF;
  }
}

bool UsesBitFields(std::uint32_t compression) {
  return compression == BI_BITFIELDS || compression == kAlphaBitFields;
}

// Accepts only the listed pairs of compression and depth, so the row decoder can treat whatever is
// not palette or 24-bit as masked 16 or 32 bits.
void CheckFormat(const BmpLayout& layout) {
  const int bits = layout.BitCount;
  const std::uint32_t compression = layout.Compression;
  const bool supported =
      (compression == BI_RGB &&
       (bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32)) ||
      (compression == BI_RLE8 && bits == 8) || (compression == BI_RLE4 && bits == 4) ||
      (UsesBitFields(compression) && (bits == 16 || bits == 32));
  if (!supported) {
    RaiseInvalidImage(kFormat, "compression " + std::to_string(compression) + " with " +
                                   std::to_string(bits) + " bits per pixel is not supported");
  }
  if (layout.TopDown && (compression == BI_RLE8 || compression == BI_RLE4)) {
    RaiseInvalidImage(kFormat, "run-length data cannot be top-down");
  }
}

// The headers, masks and colour table; offset is where the colour table starts on return.
void ReadInfoHeader(std::span<const std::uint8_t> data, std::size_t headerSize,
                    const DecodeLimits& limits, BmpLayout& layout, std::size_t& offset) {
  const std::uint8_t* header = data.data() + kFileHeaderSize;
  std::int64_t width = 0;
  std::int64_t height = 0;
  // The core header has unsigned 16-bit sizes and no compression field, so its height is never
  // negative and Compression keeps its initial value.
  if (headerSize == kCoreHeaderSize) {
    width = ReadLe16(header + 4);
    height = ReadLe16(header + 6);
    layout.BitCount = ReadLe16(header + 10);
  } else {
    width = std::int32_t(ReadLe32(header + 4));
    height = std::int32_t(ReadLe32(header + 8));
    layout.BitCount = ReadLe16(header + 14);
    layout.Compression = ReadLe32(header + 16);
  }
  // A negative height marks rows stored top-down. The 64-bit type lets even -2147483648 be
  // negated; the size is checked before it is narrowed to int.
  layout.TopDown = height < 0;
  height = height < 0 ? -height : height;
  CheckImageSize(kFormat, width, height, limits);
  layout.Width = int(width);
  layout.Height = int(height);
  CheckFormat(layout);

  SetDefaultMasks(layout);
  offset = kFileHeaderSize + headerSize;
  if (UsesBitFields(layout.Compression)) {
    const std::size_t maskCount = layout.Compression == kAlphaBitFields ? 4 : 3;
    // Masks lie inside the header if it is long enough, otherwise straight after it. A 52-byte
    // header with BI_BITFIELDS holds three masks (40 + 12), so the alpha mask, which would need 56
    // bytes, becomes 0.
    if (headerSize >= kInfoHeaderSize + 4 * maskCount) {
      for (std::size_t i = 0; i < 4; ++i) {
        const bool inHeader = headerSize >= kInfoHeaderSize + 4 * (i + 1);
        layout.Masks[i] = inHeader ? ReadLe32(header + kInfoHeaderSize + 4 * i) : 0;
      }
    } else {
      NeedBytes(data, offset, 4 * maskCount, "colour masks");
      for (std::size_t i = 0; i < 4; ++i) {
        layout.Masks[i] = i < maskCount ? ReadLe32(data.data() + offset + 4 * i) : 0;
      }
      // Masks stored after the header push the colour table back by 12 or 16 bytes.
      offset += 4 * maskCount;
    }
  }
}

void ReadColourTable(std::span<const std::uint8_t> data, std::size_t headerSize, std::size_t offset,
                     BmpLayout& layout) {
  // Above 8 bits the pixels hold colours themselves, so a table in the file is not read.
  if (layout.BitCount > 8) return;
  const std::uint32_t declared =
      headerSize == kCoreHeaderSize ? 0 : ReadLe32(data.data() + kFileHeaderSize + 32);
  const std::uint32_t maximum = 1u << layout.BitCount;
  if (declared > maximum) {
    RaiseInvalidImage(kFormat, "a colour table of " + std::to_string(declared) +
                                   " entries is too long for " + std::to_string(layout.BitCount) +
                                   " bits per pixel");
  }
  // A declared count of 0 means a full table, for example 16 entries at 4 bits. A shorter table is
  // allowed, which is why SetPaletteColour must check each index.
  const std::uint32_t count = declared == 0 ? maximum : declared;
  // Core header entries have three bytes; the others have a fourth that is skipped. Both store
  // blue first.
  const std::size_t entrySize = headerSize == kCoreHeaderSize ? 3 : 4;
  NeedBytes(data, offset, count * entrySize, "colour table");
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint8_t* entry = data.data() + offset + i * entrySize;
    layout.Palette.push_back(Rgb{entry[2], entry[1], entry[0]});
  }
}

BmpLayout ReadLayout(std::span<const std::uint8_t> data, const DecodeLimits& limits) {
  // Covers the file header and the 4-byte size field behind it, which decides how much more must
  // be present.
  NeedBytes(data, 0, kFileHeaderSize + 4, "file header");
  if (data[0] != 'B' || data[1] != 'M') RaiseInvalidImage(kFormat, "no BM signature", 0);
  const std::size_t headerSize = ReadLe32(data.data() + kFileHeaderSize);
  if (headerSize != kCoreHeaderSize && headerSize < kInfoHeaderSize) {
    RaiseInvalidImage(kFormat, "unknown header size " + std::to_string(headerSize),
                      kFileHeaderSize);
  }
  // Must come before ReadInfoHeader and ReadColourTable, which read header fields without checks
  // of their own.
  NeedBytes(data, kFileHeaderSize, headerSize, "bitmap header");

  BmpLayout layout;
  std::size_t offset = 0;
  ReadInfoHeader(data, headerSize, limits, layout, offset);
  ReadColourTable(data, headerSize, offset, layout);
  layout.PixelOffset = ReadLe32(data.data() + 10);
  // DecodeBmp subtracts this offset from the data size, so it must not exceed it or the unsigned
  // result would wrap.
  if (layout.PixelOffset > data.size()) {
    RaiseInvalidImage(
        kFormat,
        "pixel data offset " + std::to_string(layout.PixelOffset) + " is past the end of the data",
        10);
  }
  return layout;
}

// A mask's field, scaled to 8 bits.
struct Field {
  // Max is the largest value the field can hold. Mask 0x7C00 gives Shift 10 and Max 31, so a field
  // of 16 becomes (16 * 255 + 15) / 31 = 132.
  explicit Field(std::uint32_t mask)
      : Shift(mask ? std::countr_zero(mask) : 0),
        Max(mask ? (std::uint64_t(mask) >> Shift) : 0),
        Mask(mask) {}
  std::uint8_t Of(std::uint32_t value) const {
    // An empty mask yields 0 and would otherwise divide by zero.
    if (Max == 0) return 0;
    // 64 bits are needed because a wide mask times 255 overflows 32.
    const std::uint64_t field = (value & Mask) >> Shift;
    return std::uint8_t((field * 255 + Max / 2) / Max);
  }
  int Shift;
  std::uint64_t Max;
  std::uint32_t Mask;
};

// The caller must have checked that all rows lie within data.
void DecodeUncompressedRows(std::span<const std::uint8_t> data, const BmpLayout& layout,
                            Image& image) {
  const int bits = layout.BitCount;
  // Rows are padded to 4 bytes: 5 pixels at 24 bits are 120 bits, which take 16 bytes.
  const std::size_t rowBytes = (std::size_t(layout.Width) * std::size_t(bits) + 31) / 32 * 4;
  const Field fields[4] = {Field(layout.Masks[0]), Field(layout.Masks[1]), Field(layout.Masks[2]),
                           Field(layout.Masks[3])};
  for (int fileRow = 0; fileRow < layout.Height; ++fileRow) {
    const std::uint8_t* source = data.data() + layout.PixelOffset + std::size_t(fileRow) * rowBytes;
    const int y = layout.TopDown ? fileRow : layout.Height - 1 - fileRow;
    std::uint8_t* pixels = image.PixelRow(y);
    std::uint8_t* alpha = image.AlphaRow(y);
    for (int x = 0; x < layout.Width; ++x, pixels += 3) {
      if (bits <= 8) {
        const std::size_t bit = std::size_t(x) * std::size_t(bits);
        // The leftmost pixel sits in the highest bits. At 4 bits, x = 0 shifts by 4 and x = 1 by
        // 0; at 1 bit, x = 10 reads byte 1 shifted by 5.
        const unsigned index = (source[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
        SetPaletteColour(layout, image, x, fileRow, index);
      } else if (bits == 24) {
        pixels[0] = source[3 * x];
        pixels[1] = source[3 * x + 1];
        pixels[2] = source[3 * x + 2];
      } else {
        const std::uint32_t value =
            bits == 16 ? ReadLe16(source + 2 * x) : ReadLe32(source + 4 * x);
        // Image pixels start with blue while the masks start with red, hence the reversed indexes.
        pixels[0] = fields[2].Of(value);
        pixels[1] = fields[1].Of(value);
        pixels[2] = fields[0].Of(value);
        if (alpha) alpha[x] = fields[3].Of(value);
      }
    }
  }
}

}  // namespace

// Takes the row as stored in the file and flips it itself for bottom-up files, so callers must not
// pass an image row. An index past a short table raises: with 10 entries declared at 4 bits, index
// 12 is an error.
void SetPaletteColour(const BmpLayout& layout, Image& image, int x, int fileRow, unsigned index) {
  const int y = layout.TopDown ? fileRow : layout.Height - 1 - fileRow;
  if (index >= layout.Palette.size()) {
    RaiseInvalidImage(kFormat, "pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                   ") has colour index " + std::to_string(index) +
                                   " past the colour table of " +
                                   std::to_string(layout.Palette.size()) + " entries");
  }
  const Rgb& colour = layout.Palette[index];
  std::uint8_t* pixel = image.PixelRow(y) + std::size_t(x) * 3;
  pixel[0] = colour.Blue;
  pixel[1] = colour.Green;
  pixel[2] = colour.Red;
}

}  // namespace bmp

BmpFormat ReadBmpFormat(std::span<const std::uint8_t> data, const DecodeLimits& limits) {
  const bmp::BmpLayout layout = bmp::ReadLayout(data, limits);
  return BmpFormat{layout.Width, layout.Height, layout.BitCount, layout.Masks[3] != 0};
}

Image DecodeBmp(std::span<const std::uint8_t> data, const DecodeLimits& limits,
                std::size_t* bytesUsed, BmpFourthByte fourthByte) {
  bmp::BmpLayout layout = bmp::ReadLayout(data, limits);
  if (fourthByte == BmpFourthByte::Kept && layout.BitCount == 32 &&
      layout.Compression == BI_RGB) {
    // Set before the header is built, because this mask both selects the colour type with alpha
    // and makes the row decoder fill the alpha plane.
    layout.Masks[3] = 0xFF000000u;
  }
  PngHeader header;
  header.ColorType = layout.Masks[3] ? ctRgbAlpha : ctRgb;

  const auto requirePictureMemory = [&] {
    RequirePictureMemory(bmp::kFormat, layout.Width, layout.Height,
                         Image::BytesFor(layout.Width, layout.Height, header), limits);
  };
  if (layout.Compression == BI_RLE8 || layout.Compression == BI_RLE4) {
    // Run-length data may skip any part of the picture, so a short file can stand for a large
    // black one: the size counts against the budget, and pixels never written cost no memory.
    requirePictureMemory();
    Image image(layout.Width, layout.Height, header);
    const std::size_t end = bmp::DecodeRle(data, layout, image);
    if (bytesUsed) *bytesUsed = end;
    return image;
  }
  // Computed in 64 bits, so that large sizes in the header cannot overflow before the comparison
  // with the real data length.
  const std::uint64_t rowBytes =
      (std::uint64_t(layout.Width) * std::uint64_t(layout.BitCount) + 31) / 32 * 4;
  const std::uint64_t pixelBytes = rowBytes * std::uint64_t(layout.Height);
  // A file cut short is rejected before the budget is consulted or the image is created.
  if (pixelBytes > data.size() - layout.PixelOffset) {
    RaiseInvalidImage(bmp::kFormat,
                      "pixel data of " + std::to_string(pixelBytes) + " bytes is cut short at " +
                          std::to_string(data.size() - layout.PixelOffset),
                      data.size());
  }
  requirePictureMemory();
  Image image(layout.Width, layout.Height, header);
  bmp::DecodeUncompressedRows(data, layout, image);
  // Written only on success; padding of the last row is included, bytes after it are not.
  if (bytesUsed) *bytesUsed = layout.PixelOffset + std::size_t(pixelBytes);
  return image;
}

}  // namespace win::codecs
