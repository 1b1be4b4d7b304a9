/*
 * Checks the PNG codec from two sides: pictures built in memory are encoded and decoded again, and
 * hand-built files supply what the encoder does not produce, such as wrong depths, missing
 * palettes and short data. The pattern pictures use only sample values that survive at the chosen
 * bit depth, which allows exact comparison. Failure tests read the decoder's message, so they
 * check the reason as well as the refusal. The last tests cover what the encoder refuses and how
 * bitmap memory is saved.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "platform/gdi/codecs/PngCodec.h"
#include "platform/rtl/Exception.h"

using namespace win::codecs;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds PNG files chunk by chunk, so tests can make what our encoder never writes.
class PngFile {
 public:
  // The eight bytes are the PNG signature, which has to come before the first chunk.
  PngFile() : FBytes{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A} {}

  // Appends length, type, data and CRC, and returns the object so calls can be chained in file
  // order. Neither content nor order is checked, which lets a test write a faulty file with
  // correct CRCs. The type must point to at least four characters.
  PngFile& Chunk(const char* type, const Bytes& data) {
    AppendBe32(FBytes, std::uint32_t(data.size()));
    // The CRC covers the type and the data but not the length, so the start is noted after the
    // length has been written.
    const std::size_t start = FBytes.size();
    FBytes.insert(FBytes.end(), type, type + 4);
    FBytes.insert(FBytes.end(), data.begin(), data.end());
    AppendBe32(FBytes, std::uint32_t(crc32(0, FBytes.data() + start, uInt(FBytes.size() - start))));
    return *this;
  }
  PngFile& Header(std::uint32_t width, std::uint32_t height, int depth, int colorType) {
    Bytes data;
    AppendBe32(data, width);
    AppendBe32(data, height);
    // The three zeros are the compression method, the filter method and no interlacing, which
    // completes the 13 bytes of IHDR.
    data.insert(data.end(), {std::uint8_t(depth), std::uint8_t(colorType), 0, 0, 0});
    return Chunk("IHDR", data);
  }
  // Rows of raw samples, each given with its filter byte.
  PngFile& Data(const Bytes& filteredRows) {
    // compressBound gives the worst case, so compress has room enough. The call then replaces size
    // with the real length, and the vector is cut to it so that no padding ends up in the chunk.
    uLongf size = compressBound(uLong(filteredRows.size()));
    Bytes packed(size);
    compress(packed.data(), &size, filteredRows.data(), uLong(filteredRows.size()));
    packed.resize(size);
    return Chunk("IDAT", packed);
  }
  PngFile& End() { return Chunk("IEND", {}); }
  const Bytes& Get() const { return FBytes; }

  // Writes the highest byte first: 0x1234 becomes 00 00 12 34.
  static void AppendBe32(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(value >> shift));
  }

 private:
  Bytes FBytes;
};

// Gives the decoder's message, or "decoded" if it accepted the bytes, so one text search covers
// both a missing error and a wrong one.
std::string DecodeError(const Bytes& bytes, const DecodeLimits& limits = {}) {
  try {
    DecodePng(bytes, limits);
  } catch (const vcl::EInvalidGraphic& error) {
    return error.Message();
  }
  return "decoded";
}

// A picture whose samples are all representable at the header's depth, with a palette, palette
// alpha or a colour key where the colour type has them.
Image PatternImage(PngHeader header, int width = 7, int height = 5) {
  Image image(width, height, header);
  // Images keep 8 bits per sample, so depth 16 is also held to 256 levels.
  const int levels = header.BitDepth < 8 ? 1 << header.BitDepth : 256;
  if (image.IsPalette()) {
    for (int i = 0; i < levels; ++i) {
      // Blue equals the index, so no two entries are alike even where red wraps past 255.
      image.Palette().push_back(Rgb{std::uint8_t(i * 37), std::uint8_t(255 - i), std::uint8_t(i)});
    }
    // Just two alpha entries, so even the 1-bit palette of two colours can hold them; higher
    // indices have none and count as opaque.
    image.PaletteAlpha() = {0, 128};
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int value = (x * 31 + y * 17) % levels;
      // Spreads the levels over 0 to 255. At depth 2 the values 0, 1, 2, 3 become 0, 85, 170, 255.
      // The divisors 1, 3 and 15 all divide 255, so nothing is lost to rounding.
      const std::uint8_t level = std::uint8_t(levels == 256 ? value : value * 255 / (levels - 1));
      std::uint8_t* pixel = image.PixelRow(y) + 3 * x;
      const bool gray = header.ColorType == ctGray || header.ColorType == ctGrayAlpha;
      pixel[0] = level;
      pixel[1] = gray ? level : std::uint8_t(x * 40);
      pixel[2] = gray ? level : std::uint8_t(y * 50);
      if (image.IsPalette()) image.IndexRow(y)[x] = std::uint8_t(value);
      if (image.HasAlpha()) image.AlphaRow(y)[x] = std::uint8_t(x * 36 + y);
    }
  }
  // Replaces the samples written in the loop with the palette's colours, so pixels and indices
  // describe the same picture. It needs both the palette and the indices to be filled in first.
  if (image.IsPalette()) image.ApplyPalette();
  if (header.ColorType == ctGray) {
    const std::uint8_t key = image.PixelRow(0)[0];
    image.ColorKey() = Rgb{key, key, key};
  }
  if (header.ColorType == ctRgb) {
    const std::uint8_t* first = image.PixelRow(0);
    // Rgb lists red first while pixel rows start with blue, hence the reversed order.
    image.ColorKey() = Rgb{first[2], first[1], first[0]};
  }
  return image;
}

struct Format {
  int ColorType;
  int Depth;
};

// These are all the pairs of colour type and bit depth that PNG allows.
const Format kFormats[] = {{0, 1}, {0, 2}, {0, 4}, {0, 8}, {0, 16}, {2, 8}, {2, 16}, {3, 1},
                           {3, 2}, {3, 4}, {3, 8}, {4, 8}, {4, 16}, {6, 8}, {6, 16}};

}  // namespace

TEST(CodecPng, EveryFormatRoundTripsExactlyAndReencodesToTheSameBytes) {
  for (const Format& format : kFormats) {
    for (std::uint8_t interlace : {0, 1}) {
      SCOPED_TRACE("colour type " + std::to_string(format.ColorType) + ", depth " +
                   std::to_string(format.Depth) + ", interlace " + std::to_string(interlace));
      PngHeader header;
      header.ColorType = std::uint8_t(format.ColorType);
      header.BitDepth = std::uint8_t(format.Depth);
      header.Interlace = interlace;
      const Image original = PatternImage(header);
      const Bytes first = EncodePng(original);
      const Image decoded = DecodePng(first);
      EXPECT_EQ(decoded.Header(), header);
      EXPECT_TRUE(decoded == original);
      // Equal bytes show that decoding kept everything the encoder's output depends on.
      EXPECT_EQ(EncodePng(decoded), first);
    }
  }
}

TEST(CodecPng, TransparencyComesFromPaletteAlphaAndColourKey) {
  PngHeader palette;
  palette.ColorType = ctPalette;
  palette.BitDepth = 2;
  const Image indexed = DecodePng(EncodePng(PatternImage(palette)));
  // AlphaAt takes x before y. In the pattern the index is (x * 31 + y * 17) % 4, so going down the
  // first column gives 0, 17 % 4 = 1 and 34 % 4 = 2.
  EXPECT_EQ(indexed.AlphaAt(0, 0), 0);    // index 0
  EXPECT_EQ(indexed.AlphaAt(0, 1), 128);  // index 1
  EXPECT_EQ(indexed.AlphaAt(0, 2), 255);  // index 2, past the alpha entries

  PngHeader gray;
  gray.ColorType = ctGray;
  gray.BitDepth = 4;
  const Image keyed = DecodePng(EncodePng(PatternImage(gray)));
  EXPECT_EQ(keyed.AlphaAt(0, 0), 0);
  // Pixel (1, 0) has level 31 % 16 = 15, which differs from the key taken from pixel (0, 0).
  EXPECT_EQ(keyed.AlphaAt(1, 0), 255);
}

TEST(CodecPng, ForeignSixteenBitFileKeepsItsFormatAndSettlesAfterOneEncode) {
  // Grey samples 0x1234 and 0xABCD: not of the v * 257 form our encoder writes.
  const Bytes rows = {0, 0x12, 0x34, 0xAB, 0xCD};
  const Bytes file = PngFile().Header(2, 1, 16, ctGray).Data(rows).End().Get();
  const Image decoded = DecodePng(file);
  EXPECT_EQ(decoded.Header().BitDepth, 16);
  EXPECT_EQ(decoded.PixelRow(0)[0], 0x12);
  EXPECT_EQ(decoded.PixelRow(0)[3], 0xAB);
  // Only the high bytes were kept, so this writes 0x12 * 257 = 0x1212 in place of 0x1234. The file
  // therefore differs from the foreign one, and the stable result to compare with is this first
  // encoding.
  const Bytes first = EncodePng(decoded);
  const Image again = DecodePng(first);
  EXPECT_EQ(again.Header(), decoded.Header());
  EXPECT_EQ(EncodePng(again), first);
}

TEST(CodecPng, ReportsTheLengthOfTheFileBeforeTrailingData) {
  PngHeader header;
  Bytes file = EncodePng(PatternImage(header));
  const std::size_t length = file.size();
  file.insert(file.end(), {'t', 'a', 'i', 'l'});
  std::size_t used = 0;
  DecodePng(file, {}, &used);
  EXPECT_EQ(used, length);
}

TEST(CodecPng, RefusesPicturesOverTheLimitsBeforeReadingTheirData) {
  struct Case {
    std::uint32_t Width, Height;
    DecodeLimits Limits;
  };
  DecodeLimits narrow;
  narrow.MaxWidth = 10;
  DecodeLimits fewPixels;
  fewPixels.MaxPixels = 99;
  // Rows are unfiltered one at a time: a row of 10 x 3 samples is over 20 bytes.
  DecodeLimits littleData;
  littleData.MaxDecompressedBytes = 20;
  // The first three cases pass no limits and must fail on the defaults. The others are just over
  // one lowered limit: 11 columns against 10, and 10 * 10 = 100 pixels against 99.
  const Case cases[] = {{100000, 100000, {}}, {20000, 1, {}},      {1, 20000, {}},
                        {11, 1, narrow},      {10, 10, fewPixels}, {10, 10, littleData}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Width) + " x " + std::to_string(c.Height));
    // Far too little image data: refusing must come from the header alone.
    const Bytes file = PngFile().Header(c.Width, c.Height, 8, ctRgb).Data({0}).End().Get();
    EXPECT_NE(DecodeError(file, c.Limits).find("too large"), std::string::npos);
    EXPECT_NE(DecodeError(file, c.Limits).find("over the limit"), std::string::npos);
  }
}

TEST(CodecPng, EveryTruncationRaises) {
  PngHeader header;
  header.ColorType = ctRgbAlpha;
  header.Interlace = 1;
  // At 13 x 11 all seven interlace passes contain pixels, so cuts can fall in any of them.
  const Bytes file = EncodePng(PatternImage(header, 13, 11));
  for (std::size_t cut = 0; cut < file.size(); ++cut) {
    const Bytes part(file.begin(), file.begin() + std::ptrdiff_t(cut));
    EXPECT_THROW(DecodePng(part), vcl::EInvalidGraphic) << "cut at " << cut;
  }
  // The signature and IHDR take 8 + 25 = 33 bytes, so 40 leaves 7 of the 8 bytes that hold the
  // next chunk's length and type.
  const Bytes part(file.begin(), file.begin() + 40);
  EXPECT_NE(DecodeError(part).find("unexpected end of data (offset 40)"), std::string::npos)
      << DecodeError(part);
}

TEST(CodecPng, DamagedFilesRaiseWithWhatWasWrong) {
  PngHeader header;
  const Bytes good = EncodePng(PatternImage(header));
  struct Case {
    const char* Name;
    Bytes File;
    const char* Expected;
  };
  Bytes badSignature = good;
  badSignature[1] = 'Q';
  Bytes badHeaderCrc = good;
  badHeaderCrc[29] ^= 0xFF;  // last byte of the IHDR CRC
  Bytes badDataCrc = good;
  // IEND is 12 bytes long with its empty data, so the byte 13 from the end is the last one of the
  // chunk before it.
  badDataCrc[good.size() - 13] ^= 0xFF;  // last byte of the IDAT CRC
  const Bytes noPalette = PngFile().Header(1, 1, 8, ctPalette).Data({0, 0}).End().Get();
  // Three bytes make a palette of one colour. The row is a filter byte followed by indices 0 and
  // 1, and the second has no entry.
  const Bytes badIndex =
      PngFile().Header(2, 1, 8, ctPalette).Chunk("PLTE", {1, 2, 3}).Data({0, 0, 1}).End().Get();
  // PNG defines filter types 0 to 4, so 7 is unknown.
  const Bytes badFilter = PngFile().Header(1, 1, 8, ctGray).Data({7, 0}).End().Get();
  // The header promises four rows and the data holds two, yet the compressed stream itself is
  // complete.
  const Bytes shortData = PngFile().Header(1, 4, 8, ctGray).Data({0, 1, 0, 2}).End().Get();
  const Bytes badDepth = PngFile().Header(1, 1, 3, ctRgb).Data({0, 0, 0, 0}).End().Get();
  const Case cases[] = {
      {"signature", badSignature, "Not a PNG file"},
      {"IHDR CRC", badHeaderCrc, "CRC error"},
      {"IDAT CRC", badDataCrc, "CRC error"},
      {"missing palette", noPalette, "PLTE"},
      {"index past palette", badIndex, "palette index 1 past the palette of 1 colours"},
      {"filter byte", badFilter, "filter"},
      {"short image data", shortData, "image data"},
      {"bit depth", badDepth, "IHDR"},
  };
  for (const Case& c : cases) {
    const std::string message = DecodeError(c.File);
    EXPECT_NE(message.find("PNG image is invalid: "), std::string::npos)
        << c.Name << ": " << message;
    EXPECT_NE(message.find(c.Expected), std::string::npos) << c.Name << ": " << message;
  }
}

TEST(CodecPng, EncodingRefusesImagesItCannotWrite) {
  EXPECT_THROW(EncodePng(Image()), vcl::EInvalidGraphicOperation);
  PngHeader header;
  header.ColorType = ctPalette;
  Image image(2, 1, header);
  image.Palette() = {Rgb{1, 2, 3}};
  // A palette of one colour has only index 0.
  image.IndexRow(0)[1] = 1;
  EXPECT_THROW(EncodePng(image), vcl::EInvalidGraphicOperation);
}

TEST(CodecPng, SavesBottomUpBitmapsAsRgbOrRgba) {
  // Two rows, stored bottom-up: memory row 0 is the bottom row.
  const std::uint8_t memory[2][8] = {{10, 20, 30, 0, 40, 50, 60, 0},
                                     {100, 100, 100, 128, 0, 0, 0, 0}};
  const std::uint8_t* top = memory[1];
  // Without an alpha form the fourth byte of each pixel is ignored and the result has no alpha
  // channel.
  const Image rgb = DecodePng(EncodePngRgba(2, 2, top, -8, std::nullopt));
  EXPECT_EQ(rgb.Header().ColorType, ctRgb);
  EXPECT_EQ(rgb.PixelRow(1)[3], 40);
  EXPECT_EQ(rgb.PixelRow(0)[0], 100);

  const Image rgba = DecodePng(EncodePngRgba(2, 2, top, -8, AlphaForm::Premultiplied));
  EXPECT_EQ(rgba.Header().ColorType, ctRgbAlpha);
  EXPECT_EQ(rgba.AlphaRow(0)[0], 128);
  EXPECT_EQ(rgba.PixelRow(0)[0], 199);  // 100 * 255 / 128, rounded
  EXPECT_EQ(rgba.AlphaRow(1)[0], 0);
  // At alpha 0 the colour cannot be recovered by division, so the stored blue of 10 comes out as
  // 0.
  EXPECT_EQ(rgba.PixelRow(1)[0], 0);
}
