/*
 * Checks the JPEG codec by round trips, by damaging files it has just encoded, and by one CMYK
 * file made directly with libjpeg. Flat test pictures keep compression loss within a small
 * tolerance, so pixels can be compared. The damage tests locate a marker, overwrite bytes at fixed
 * distances from it and look for a phrase in the error message. The limit tests show that width,
 * memory and scan count are each refused on their own.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>
// jpeglib.h needs FILE and size_t declared before it.
// clang-format off
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include "platform/gdi/codecs/JpegCodec.h"
#include "platform/rtl/Exception.h"

using namespace win::codecs;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Four flat quadrants (red, green, blue, white): flat areas survive JPEG almost exactly.
Image Quadrants(int width = 32, int height = 32) {
  Image image(width, height, PngHeader());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The lower half adds 2 and the right half adds 1: in a 32 x 32 picture, x = 4 and y = 28
      // give quadrant 2, blue.
      const int quadrant = (y >= height / 2) * 2 + (x >= width / 2);
      const std::uint8_t bgr[4][3] = {{0, 0, 255}, {0, 255, 0}, {255, 0, 0}, {255, 255, 255}};
      std::copy(bgr[quadrant], bgr[quadrant] + 3, image.PixelRow(y) + 3 * x);
    }
  }
  return image;
}

// Takes a pointer to a pixel's blue byte. The tolerance of 6 absorbs the rounding and quantising
// of a lossy format.
void ExpectNear(const std::uint8_t* pixel, int blue, int green, int red) {
  EXPECT_NEAR(pixel[0], blue, 6);
  EXPECT_NEAR(pixel[1], green, 6);
  EXPECT_NEAR(pixel[2], red, 6);
}

// Turns the outcome into text: the exception's message, or "decoded" when nothing was thrown, so a
// missing error shows up as a failed text comparison. Exceptions of other types pass through and
// fail the test.
std::string DecodeError(const Bytes& bytes, const DecodeLimits& limits = {}) {
  try {
    DecodeJpeg(bytes, limits);
  } catch (const vcl::EInvalidGraphic& error) {
    return error.Message();
  }
  return "decoded";
}

// Returns the offset of the 0xFF byte of the first match, so the marker code is at +1 and the
// segment's length at +2. When nothing matches, the test is marked failed but goes on with offset
// 0.
std::size_t FindMarker(const Bytes& file, std::uint8_t marker) {
  for (std::size_t i = 0; i + 1 < file.size(); ++i) {
    if (file[i] == 0xFF && file[i + 1] == marker) return i;
  }
  ADD_FAILURE() << "no marker " << int(marker);
  return 0;
}

// An Adobe CMYK file as Photoshop writes it (inverted: 255 is no ink), made with libjpeg itself
// since our encoder writes no CMYK.
Bytes AdobeCmykFile(const std::uint8_t inverted[4]) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  // The error manager has to be in place before jpeg_create_compress, which may already report
  // errors through it.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  // Starting from a null buffer makes jpeg_mem_dest allocate one with malloc and enlarge it as
  // needed. It then belongs to the caller, which is why std::free ends the function.
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = 8;
  info.image_height = 8;
  info.input_components = 4;
  info.in_color_space = JCS_CMYK;
  // The defaults depend on in_color_space, so this call comes after it is set. For CMYK input they
  // also switch on the Adobe marker.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(8 * 4);
  for (int x = 0; x < 8; ++x) std::copy(inverted, inverted + 4, row.begin() + 4 * x);
  while (info.next_scanline < info.image_height) {
    JSAMPROW pointer = row.data();
    // Each call advances next_scanline, which ends the loop after the same row has been written
    // eight times.
    jpeg_write_scanlines(&info, &pointer, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // The pointer and size are final only after jpeg_finish_compress, and destroying the compressor
  // does not free the buffer.
  Bytes file(buffer, buffer + size);
  std::free(buffer);
  return file;
}

}  // namespace

TEST(CodecJpeg, ColourAndGreyFilesDecodeToTheirPixels) {
  for (bool progressive : {false, true}) {
    SCOPED_TRACE(progressive ? "progressive" : "baseline");
    JpegEncodeOptions options;
    options.Progressive = progressive;
    const Image colour = DecodeJpeg(EncodeJpeg(Quadrants(), options));
    ASSERT_EQ(colour.Width(), 32);
    ASSERT_EQ(colour.Height(), 32);
    EXPECT_EQ(colour.Header().ColorType, ctRgb);
    // The sampled points lie well away from the quadrant borders at 16, where the colours blur
    // into each other.
    ExpectNear(colour.PixelRow(4) + 3 * 4, 0, 0, 255);
    ExpectNear(colour.PixelRow(4) + 3 * 28, 0, 255, 0);
    ExpectNear(colour.PixelRow(28) + 3 * 4, 255, 0, 0);
    ExpectNear(colour.PixelRow(28) + 3 * 28, 255, 255, 255);

    options.Grayscale = true;
    const Image gray = DecodeJpeg(EncodeJpeg(Quadrants(), options));
    EXPECT_EQ(gray.Header().ColorType, ctGray);
    // 0.587 * 255 is about 150, and a grey file decodes to three equal samples per pixel.
    ExpectNear(gray.PixelRow(4) + 3 * 28, 150, 150, 150);  // green's luminance
  }
}

TEST(CodecJpeg, QualityTradesSizeForFidelity) {
  Image noisy(64, 64, PngHeader());
  for (int y = 0; y < 64; ++y) {
    // Repeatable noise: x counts samples, 64 * 3 = 192 to a row. Detail this fine is what low
    // quality throws away, so the sizes differ clearly.
    for (int x = 0; x < 192; ++x) noisy.PixelRow(y)[x] = std::uint8_t((x * 7919 + y * 104729) >> 3);
  }
  JpegEncodeOptions low;
  low.Quality = 10;
  JpegEncodeOptions high;
  high.Quality = 95;
  EXPECT_LT(EncodeJpeg(noisy, low).size(), EncodeJpeg(noisy, high).size());
  JpegEncodeOptions clamped;
  clamped.Quality = 500;
  // 500 must act as 100, down to identical bytes.
  EXPECT_EQ(EncodeJpeg(noisy, clamped), EncodeJpeg(noisy, JpegEncodeOptions{100, false, false}));
}

TEST(CodecJpeg, AdobeCmykIsInvertedInk) {
  const std::uint8_t red[4] = {255, 0, 0, 255};  // no cyan, full magenta and yellow, no black
  const Image image = DecodeJpeg(AdobeCmykFile(red));
  ExpectNear(image.PixelRow(3) + 9, 0, 0, 255);
}

TEST(CodecJpeg, ReportsTheLengthOfTheFileBeforeTrailingData) {
  Bytes file = EncodeJpeg(Quadrants());
  const std::size_t length = file.size();
  file.insert(file.end(), 100, 0xAA);
  std::size_t used = 0;
  DecodeJpeg(file, {}, &used);
  EXPECT_EQ(used, length);
}

TEST(CodecJpeg, EveryTruncationRaises) {
  const Bytes file = EncodeJpeg(Quadrants(16, 16));
  // The cuts run from an empty file to one that lacks just its last byte. libjpeg's stock data
  // sources only warn when data runs out and supply an end marker themselves, so raising here
  // depends on the decoder's own handling.
  for (std::size_t cut = 0; cut < file.size(); ++cut) {
    const Bytes part(file.begin(), file.begin() + std::ptrdiff_t(cut));
    EXPECT_THROW(DecodeJpeg(part), vcl::EInvalidGraphic) << "cut at " << cut;
  }
  const Bytes part(file.begin(), file.end() - 1);
  EXPECT_EQ(DecodeError(part), "JPEG image is invalid: unexpected end of data (offset " +
                                   std::to_string(part.size()) + ")");
}

TEST(CodecJpeg, BadMarkersRaiseWithLibjpegsReason) {
  const Bytes good = EncodeJpeg(Quadrants());
  struct Case {
    const char* Name;
    std::size_t Offset;
    std::uint8_t Value;
    const char* Expected;
  };
  // From the frame marker, height is at +5, width at +7 and the component count at +9. From the
  // scan marker, the first component's table numbers are at +6. With three components the scan
  // header takes 14 bytes, so +20 falls inside the entropy-coded data.
  const std::size_t frame = FindMarker(good, 0xC0);
  const std::size_t scan = FindMarker(good, 0xDA);
  // Offsets refer to the intact file; each case damages a fresh copy. The expected text is only a
  // part of libjpeg's message.
  const Case cases[] = {
      {"no start of image", 1, 0xD9, "Not a JPEG file"},
      {"unsupported frame type", frame + 1, 0xC3, "Unsupported"},
      {"no frame components", frame + 9, 0, "Empty JPEG image"},
      {"scan before frame", frame + 1, 0xDA, "SOS before SOF"},
      {"scan table number", scan + 6, 0x77, "Huffman table"},
      {"entropy data replaced by a marker", scan + 20, 0xFF, "Corrupt JPEG data"},
  };
  for (const Case& c : cases) {
    Bytes file = good;
    file[c.Offset] = c.Value;
    if (c.Value == 0xFF) file[c.Offset + 1] = 0xD0;  // a restart marker nobody asked for
    const std::string message = DecodeError(file);
    EXPECT_NE(message.find("JPEG image is invalid: "), std::string::npos)
        << c.Name << ": " << message;
    EXPECT_NE(message.find(c.Expected), std::string::npos) << c.Name << ": " << message;
  }
}

TEST(CodecJpeg, RefusesPicturesOverTheLimits) {
  Bytes file = EncodeJpeg(Quadrants());
  DecodeLimits narrow;
  narrow.MaxWidth = 31;
  EXPECT_NE(DecodeError(file, narrow).find("JPEG image is too large: 32 x 32"), std::string::npos);

  // A frame header claiming 60000 x 60000 over 1 KiB of data.
  const std::size_t frame = FindMarker(file, 0xC0);
  // Both sizes are big-endian, height first: 0xEA * 256 + 0x60 = 234 * 256 + 96 = 60000. No limits
  // are passed below, so the default ones must refuse this.
  file[frame + 5] = 0xEA;
  file[frame + 6] = 0x60;
  file[frame + 7] = 0xEA;
  file[frame + 8] = 0x60;
  EXPECT_NE(DecodeError(file).find("too large: 60000 x 60000"), std::string::npos);

  // Rows are decoded one at a time: a row of 32 x 3 samples fits in 3000 bytes, a progressive
  // file's 3072 bytes of coefficients do not.
  JpegEncodeOptions progressive;
  progressive.Progressive = true;
  DecodeLimits littleMemory;
  littleMemory.MaxDecompressedBytes = 3000;
  EXPECT_EQ(DecodeJpeg(EncodeJpeg(Quadrants()), littleMemory).Width(), 32);
  EXPECT_NE(DecodeError(EncodeJpeg(Quadrants(), progressive), littleMemory).find("too large"),
            std::string::npos);

  DecodeLimits fewScans;
  // Each progressive scan can pass over the whole picture again, so the work is not bounded by the
  // picture's size and the scans need a limit of their own.
  fewScans.MaxJpegScans = 2;
  EXPECT_NE(DecodeError(EncodeJpeg(Quadrants(), progressive), fewScans).find("too many scans"),
            std::string::npos);
}

TEST(CodecJpeg, EncodingRefusesEmptyImages) {
  EXPECT_THROW(EncodeJpeg(Image()), vcl::EInvalidGraphicOperation);
}
