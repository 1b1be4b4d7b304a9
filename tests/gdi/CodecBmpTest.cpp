/*
 * Checks the BMP decoder and encoder on files built in memory. BmpFile lays out headers, colour
 * table and pixel bytes from plain fields, and the small factories fill it for indexed,
 * direct-colour and run-length data, so a test can describe a valid file or a damaged one. Decoded
 * images are compared as lists of colours, failures by the text of the exception. Rows are stored
 * bottom first unless the height is negative, so in most tables the first bytes belong to the last
 * expected colours.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/BitmapInfo.h"
#include "platform/gdi/codecs/BmpCodec.h"
#include "platform/rtl/Exception.h"

using namespace win;
using namespace win::codecs;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Only the low 16 bits are kept, low byte first; Le32 relies on this to write its upper half.
void Le16(Bytes& out, std::uint32_t value) {
  out.push_back(std::uint8_t(value));
  out.push_back(std::uint8_t(value >> 8));
}
void Le32(Bytes& out, std::uint32_t value) {
  Le16(out, value & 0xFFFF);
  Le16(out, value >> 16);
}

// A bitmap file as a writer of the given header would lay it out.
struct BmpFile {
  std::uint32_t HeaderSize = 40;
  std::int32_t Width = 3;
  std::int32_t Height = 2;
  int Bits = 24;
  std::uint32_t Compression = BI_RGB;
  std::uint32_t ColoursUsed = 0;
  std::vector<std::uint32_t> Palette;  // 0xRRGGBB
  std::vector<std::uint32_t> Masks;    // red, green, blue (, alpha)
  Bytes Pixels;

  // The header block, including masks and colour table, is built first because the file header in
  // front of it needs its length. Nothing is checked against the fields, which is what lets a test
  // declare a wrong header size, colour count or compression.
  Bytes Get() const {
    Bytes header;
    // The 12-byte core header has 16-bit dimensions and no fields for compression or number of
    // colours.
    if (HeaderSize == 12) {
      Le32(header, 12);
      Le16(header, std::uint32_t(Width));
      Le16(header, std::uint32_t(Height));
      Le16(header, 1);
      Le16(header, std::uint32_t(Bits));
    } else {
      Le32(header, HeaderSize);
      Le32(header, std::uint32_t(Width));
      Le32(header, std::uint32_t(Height));
      Le16(header, 1);
      Le16(header, std::uint32_t(Bits));
      Le32(header, Compression);
      // This is the size of the bytes really supplied, not one computed from width and height.
      Le32(header, std::uint32_t(Pixels.size()));
      Le32(header, 0);
      Le32(header, 0);
      Le32(header, ColoursUsed);
      Le32(header, 0);
      // Larger headers hold the masks inside themselves, from offset 40, and are filled with zeros
      // up to their declared size. With a 40-byte header the masks follow it and push the pixel
      // data further back.
      if (HeaderSize > 40) {
        for (std::uint32_t mask : Masks) Le32(header, mask);
        header.resize(HeaderSize, 0);
      } else {
        for (std::uint32_t mask : Masks) Le32(header, mask);
      }
    }
    for (std::uint32_t colour : Palette) {
      // Colour table entries are stored blue first; a fourth, zero byte follows except after a
      // core header, which uses three-byte entries.
      header.insert(header.end(),
                    {std::uint8_t(colour), std::uint8_t(colour >> 8), std::uint8_t(colour >> 16)});
      if (HeaderSize != 12) header.push_back(0);
    }
    Bytes file;
    Le16(file, 0x4D42);
    Le32(file, std::uint32_t(14 + header.size() + Pixels.size()));
    Le32(file, 0);
    // The pixel data starts after the 14-byte file header and the whole header block, colour table
    // included.
    Le32(file, std::uint32_t(14 + header.size()));
    file.insert(file.end(), header.begin(), header.end());
    file.insert(file.end(), Pixels.begin(), Pixels.end());
    return file;
  }
};

// Pixels as 0xRRGGBB, top row first.
std::vector<std::uint32_t> Colours(const Image& image) {
  std::vector<std::uint32_t> colours;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      // An image row has three bytes per pixel, blue first. Alpha lies in a separate plane and is
      // not part of this comparison.
      const std::uint8_t* pixel = image.PixelRow(y) + 3 * x;
      colours.push_back(std::uint32_t(pixel[2]) << 16 | std::uint32_t(pixel[1]) << 8 | pixel[0]);
    }
  }
  return colours;
}

// Turns a decoding failure into its message. If nothing is raised, the text "decoded" matches none
// of the expected fragments and so fails the comparison readably.
std::string DecodeError(const Bytes& bytes, const DecodeLimits& limits = {}) {
  try {
    DecodeBmp(bytes, limits);
  } catch (const vcl::EInvalidGraphic& error) {
    return error.Message();
  }
  return "decoded";
}

constexpr std::uint32_t R = 0xFF0000, G = 0x00FF00, B = 0x0000FF, W = 0xFFFFFF, K = 0;
const std::vector<std::uint32_t> kPalette = {K, R, G, B};

// Wraps pixel bytes in a 3 x 2 image with four colours, or with black and white alone at one bit,
// where an index cannot go past 1.
BmpFile Indexed(int bits, Bytes pixels) {
  BmpFile file;
  file.Bits = bits;
  file.ColoursUsed = 4;
  file.Palette = kPalette;
  file.Pixels = std::move(pixels);
  if (bits == 1) {
    file.ColoursUsed = 2;
    file.Palette = {K, W};
  }
  return file;
}

BmpFile Core8Bit() {
  // A core header cannot state how many colours follow, so the table is filled up to 256 entries.
  // The filler is grey, which no expected image contains, so a wrong index into it shows.
  BmpFile file = Indexed(8, {0, 1, 2, 0, 1, 2, 3, 0});
  file.HeaderSize = 12;
  file.Palette.resize(256, 0x808080);
  return file;
}

// A negative height makes the rows top-down.
BmpFile Direct(int bits, std::uint32_t headerSize, std::uint32_t compression,
               std::vector<std::uint32_t> masks, Bytes pixels, std::int32_t height = 2) {
  BmpFile file;
  file.Bits = bits;
  file.HeaderSize = headerSize;
  file.Compression = compression;
  file.Masks = std::move(masks);
  file.Pixels = std::move(pixels);
  file.Height = height;
  return file;
}

BmpFile Rle(int bits, Bytes data) {
  BmpFile file = Indexed(bits, std::move(data));
  file.Compression = bits == 8 ? BI_RLE8 : BI_RLE4;
  return file;
}

}  // namespace

TEST(CodecBmp, DecodesEveryHeaderDepthAndCompression) {
  struct Case {
    const char* Name;
    BmpFile File;
    std::vector<std::uint32_t> Expected;
  };
  const std::vector<std::uint32_t> rgbw = {R, G, B, G, B, W};
  // Channels are widened to the full byte range: 16 of 31 gives 0x84, while green with six bits,
  // 32 of 63, gives 0x82. In run-length data a count and a value form a run; after a zero, 0 ends
  // the line, 1 ends the bitmap, 2 jumps and larger numbers count literals. The jump case paints
  // index 2 at the bottom left, moves one right and one up, and paints index 3 at the top right;
  // skipped pixels stay black.
  const Case cases[] = {
      {"1 bit", Indexed(1, {0x60, 0, 0, 0, 0xA0, 0, 0, 0}), {W, K, W, K, W, W}},
      {"4 bits", Indexed(4, {0x01, 0x20, 0, 0, 0x12, 0x30, 0, 0}), {R, G, B, K, R, G}},
      {"8 bits", Indexed(8, {0, 1, 2, 0, 1, 2, 3, 0}), {R, G, B, K, R, G}},
      {"core header", Core8Bit(), {R, G, B, K, R, G}},
      {"16 bits 5-5-5",
       Direct(16, 40, BI_RGB, {},
              {0xE0, 0x03, 0x1F, 0x00, 0x10, 0x42, 0, 0,  //
               0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0, 0}),
       {R, G, B, G, B, 0x848484}},
      {"16 bits 5-6-5 masks after the header",
       Direct(16, 40, BI_BITFIELDS, {0xF800, 0x07E0, 0x001F},
              {0xE0, 0x07, 0x1F, 0x00, 0x10, 0x84, 0, 0, 0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0, 0}),
       {R, G, B, G, B, 0x848284}},
      {"16 bits V4 masks in the header",
       Direct(16, 108, BI_BITFIELDS, {0xF800, 0x07E0, 0x001F, 0},
              {0xE0, 0x07, 0x1F, 0x00, 0x10, 0x84, 0, 0, 0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0, 0}),
       {R, G, B, G, B, 0x848284}},
      {"24 bits top-down",
       Direct(24, 40, BI_RGB, {}, {0, 0,   255, 0,   255, 0, 255, 0,   0,   0, 0, 0,
                                   0, 255, 0,   255, 0,   0, 255, 255, 255, 0, 0, 0},
              -2),
       rgbw},
      {"32 bits, fourth byte unused",
       Direct(32, 40, BI_RGB, {}, {0, 255, 0,   9, 255, 0,   0, 9, 255, 255, 255, 9,
                                   0, 0,   255, 9, 0,   255, 0, 9, 255, 0,   0,   9}),
       rgbw},
      {"RLE8 runs and literals", Rle(8, {3, 1, 0, 0, 0, 3, 1, 2, 3, 0, 0, 1}), {R, G, B, R, R, R}},
      {"RLE8 jump leaves black", Rle(8, {1, 2, 0, 2, 1, 1, 1, 3, 0, 1}), {K, K, B, G, K, K}},
      {"RLE4 runs and literals",
       Rle(4, {3, 0x12, 0, 0, 0, 3, 0x31, 0x20, 0, 1}),
       {B, R, G, R, G, R}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const Image image = DecodeBmp(c.File.Get());
    // Without an alpha mask the result has no alpha plane, even at 32 bits.
    EXPECT_EQ(image.Header().ColorType, ctRgb);
    EXPECT_EQ(Colours(image), c.Expected);
  }
}

TEST(CodecBmp, AlphaMaskGivesAnAlphaPlane) {
  const BmpFile file = Direct(32, 124, BI_BITFIELDS, {0xFF0000, 0xFF00, 0xFF, 0xFF000000},
                              {1, 2, 3, 0x80, 4, 5, 6, 0xFF, 7, 8, 9, 0,  //
                               1, 2, 3, 0x10, 4, 5, 6, 0x20, 7, 8, 9, 0x30},
                              -2);
  const Image image = DecodeBmp(file.Get());
  EXPECT_EQ(image.Header().ColorType, ctRgbAlpha);
  EXPECT_EQ(image.AlphaRow(0)[0], 0x80);
  EXPECT_EQ(image.AlphaRow(1)[2], 0x30);
  // The second pixel's blue is at byte 3, so colour rows keep three bytes per pixel when there is
  // alpha.
  EXPECT_EQ(image.PixelRow(0)[3], 4);
}

TEST(CodecBmp, WritesTwentyFourAndThirtyTwoBitFilesThatReadBack) {
  PngHeader rgbHeader;
  // Five pixels take 15 bytes, so 24-bit rows need a padding byte. The values reach at most 14 *
  // 17 + 2 * 5 = 248 and do not wrap.
  Image rgb(5, 3, rgbHeader);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 15; ++x) rgb.PixelRow(y)[x] = std::uint8_t(x * 17 + y * 5);
  }
  for (int bits : {24, 32}) {
    const Image back = DecodeBmp(EncodeBmp(rgb, bits));
    EXPECT_EQ(back.Header().ColorType, ctRgb) << bits;
    EXPECT_EQ(Colours(back), Colours(rgb)) << bits;
  }

  PngHeader alphaHeader;
  alphaHeader.ColorType = ctRgbAlpha;
  Image alpha(5, 3, alphaHeader);
  for (int x = 0; x < 5; ++x) alpha.AlphaRow(1)[x] = std::uint8_t(x * 60);
  const Bytes file = EncodeBmp(alpha, 32);
  // Byte 14 is the low byte of the header size, right after the file header. Alpha needs a header
  // that can carry an alpha mask.
  EXPECT_EQ(file[14], 124);  // a V5 header
  const Image back = DecodeBmp(file);
  EXPECT_TRUE(back == alpha);

  // Depths other than those written above, such as 16, and an image without pixels are refused.
  EXPECT_THROW(EncodeBmp(rgb, 16), vcl::EInvalidGraphicOperation);
  EXPECT_THROW(EncodeBmp(Image(), 24), vcl::EInvalidGraphicOperation);
}

TEST(CodecBmp, AKeptFourthByteRoundTripsThroughAFileWithoutAlphaMask) {
  PngHeader header;
  header.ColorType = ctRgbAlpha;
  Image image(4, 2, header);
  for (int x = 0; x < 4; ++x) image.AlphaRow(0)[x] = std::uint8_t(0x11 * x);
  const Bytes file = EncodeBmp(image, 32, BmpFourthByte::Kept);
  EXPECT_EQ(file[14], 40);  // an info header: BI_RGB
  EXPECT_EQ(file[14 + 16], 0);
  // A row takes 4 * 4 = 16 bytes, so the top row starts at 14 + 40 + 16 = 70, and the fourth bytes
  // of its first two pixels are at 73 and 77.
  EXPECT_EQ(file[14 + 40 + 4 * 4 + 3], 0x00);  // bottom-up: the top row comes second
  EXPECT_EQ(file[14 + 40 + 4 * 4 + 7], 0x11);
  // The file itself does not say that the fourth byte matters, so the reader ignores it by default
  // and keeps it only when asked.
  EXPECT_EQ(DecodeBmp(file).Header().ColorType, ctRgb);
  EXPECT_TRUE(DecodeBmp(file, {}, nullptr, BmpFourthByte::Kept) == image);
  EXPECT_FALSE(ReadBmpFormat(file).AlphaMask);
  EXPECT_TRUE(ReadBmpFormat(EncodeBmp(image, 32)).AlphaMask);
}

TEST(CodecBmp, ReportsTheLengthOfThePixelData) {
  Bytes file = Indexed(8, {0, 1, 2, 0, 1, 2, 3, 0}).Get();
  const std::size_t length = file.size();
  // The seven bytes after the pixel data must not be counted; the reported length runs from the
  // start of the file to the end of the pixels.
  file.insert(file.end(), 7, 0xEE);
  std::size_t used = 0;
  DecodeBmp(file, {}, &used);
  EXPECT_EQ(used, length);
}

TEST(CodecBmp, DamagedFilesRaiseWithWhatWasWrong) {
  Bytes badSignature = Indexed(8, {0, 1, 2, 0, 1, 2, 3, 0}).Get();
  badSignature[0] = 'X';
  BmpFile oddHeader = Direct(24, 20, BI_RGB, {}, Bytes(24));
  BmpFile jpeg = Direct(24, 40, BI_JPEG, {}, Bytes(24));
  BmpFile topDownRle = Rle(8, {3, 1, 0, 1});
  topDownRle.Height = -2;
  BmpFile longTable = Indexed(8, Bytes(8));
  longTable.ColoursUsed = 300;
  // The file has no pixel data at all, so the expected size message shows that the dimensions are
  // checked before the pixels are looked at.
  BmpFile huge = Direct(24, 40, BI_RGB, {}, {});
  huge.Width = 100000;
  huge.Height = 100000;
  struct Case {
    const char* Name;
    Bytes File;
    const char* Expected;
  };
  // Pixel positions in messages count rows from the top: the bad index is third in the first
  // stored row, which is the bottom one, hence (2, 1). The short file needs two rows of three
  // bytes padded to four, 8 bytes, and has 5.
  const Case cases[] = {
      {"signature", badSignature, "invalid: no BM signature (offset 0)"},
      {"header size", oddHeader.Get(), "unknown header size 20"},
      {"compression", jpeg.Get(), "compression 4 with 24 bits per pixel is not supported"},
      {"top-down RLE", topDownRle.Get(), "run-length data cannot be top-down"},
      {"colour table", longTable.Get(), "colour table of 300 entries"},
      {"index past the table", Indexed(8, {0, 1, 7, 0, 1, 2, 3, 0}).Get(),
       "pixel (2, 1) has colour index 7 past the colour table of 4 entries"},
      {"RLE without end", Rle(8, {3, 1, 0, 0}).Get(), "ends before the end-of-bitmap code"},
      {"short pixel data", Indexed(8, {0, 1, 2, 0, 1}).Get(), "pixel data of 8 bytes is cut short"},
      {"over the limits", huge.Get(), "Bitmap image is too large: 100000 x 100000"},
  };
  for (const Case& c : cases) {
    const std::string message = DecodeError(c.File);
    EXPECT_NE(message.find(c.Expected), std::string::npos) << c.Name << ": " << message;
  }
}

TEST(CodecBmp, EveryTruncationRaises) {
  // One file has a length known from its header, the other ends only at its end-of-bitmap code.
  // The first also ends in padding, so losing bytes that carry no pixel must raise too.
  for (const BmpFile& source : {Indexed(4, {0x01, 0x20, 0, 0, 0x12, 0x30, 0, 0}),
                                Rle(4, {3, 0x12, 0, 0, 0, 3, 0x31, 0x20, 0, 1})}) {
    const Bytes file = source.Get();
    // Starts with an empty file and stops one byte short of the complete one.
    for (std::size_t cut = 0; cut < file.size(); ++cut) {
      const Bytes part(file.begin(), file.begin() + std::ptrdiff_t(cut));
      EXPECT_THROW(DecodeBmp(part), vcl::EInvalidGraphic) << "cut at " << cut;
    }
  }
}
