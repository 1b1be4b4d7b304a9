/*
 * Writes an Image as a PNG file in memory with libpng. EncodePng refuses an empty image or a bad
 * palette, gathers the header data in a PngChunks, lays out all the rows as samples and passes
 * both to WritePngFile. PngWriter owns the libpng structs and the PngOutput through which the
 * callbacks append bytes or leave an error message. On an error libpng jumps back into
 * WritePngFile, which returns false, and EncodePng throws with that message.
 */
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>

#include "platform/gdi/codecs/PngCodec.h"
#include "platform/gdi/codecs/PngSamples.h"
#include "platform/rtl/Exception.h"

namespace win::codecs {
namespace {

// As in the decoder, only the jump target below runs libpng code that can fail, and it owns
// nothing; the write callback catches what the vector throws before libpng's frames see it.
struct PngOutput {
  std::vector<std::uint8_t>* Bytes;
  char Message[256];
};

void OnPngError(png_structp png, png_const_charp message) {
  auto* output = static_cast<PngOutput*>(png_get_error_ptr(png));
  // Copied before the jump, since the text may lie in a stack frame that the jump discards.
  std::snprintf(output->Message, sizeof output->Message, "%s", message);
  png_longjmp(png, 1);
}

// Without a handler libpng would print its warnings to stderr.
void OnPngWarning(png_structp, png_const_charp) {}

void WritePngBytes(png_structp png, png_bytep bytes, std::size_t length) {
  auto* output = static_cast<PngOutput*>(png_get_io_ptr(png));
  try {
    output->Bytes->insert(output->Bytes->end(), bytes, bytes + length);
  } catch (const std::bad_alloc&) {
    png_error(png, "out of memory");
  }
}

// A vector needs no flushing, but with a null callback libpng would fall back to its default,
// which treats the io pointer as a FILE.
void FlushPngBytes(png_structp) {}

// Everything the header chunks need, as plain data.
struct PngChunks {
  png_uint_32 Width;
  png_uint_32 Height;
  PngHeader Header;
  // At bit depths up to 8 CheckPalette passes at most 256 colours, so it must run before ChunksOf
  // fills this array.
  png_color Palette[256];
  int PaletteCount;
  png_byte PaletteAlpha[256];
  int PaletteAlphaCount;
  bool HasColorKey;
  png_color_16 ColorKey;
};

// Jump target.
bool WritePngFile(png_structp png, png_infop info, const PngChunks& chunks, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  const PngHeader& header = chunks.Header;
  png_set_IHDR(png, info, chunks.Width, chunks.Height, header.BitDepth, header.ColorType,
               header.Interlace, header.Compression, header.Filter);
  if (chunks.PaletteCount > 0) png_set_PLTE(png, info, chunks.Palette, chunks.PaletteCount);
  if (chunks.PaletteAlphaCount > 0) {
    png_set_tRNS(png, info, chunks.PaletteAlpha, chunks.PaletteAlphaCount, nullptr);
  } else if (chunks.HasColorKey) {
    png_set_tRNS(png, info, nullptr, 0, &chunks.ColorKey);
  }
  // Writes the chunks that go before the image data, so the palette and transparency must be set
  // by now.
  png_write_info(png, info);
  // The rows hold one sample per byte; this makes libpng pack depths 1, 2 and 4 into bits.
  png_set_packing(png);
  // Runs the interlace passes itself, going over the rows again for each pass, which is why they
  // must all be in memory.
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  return true;
}

// The key must come out exactly as PackSampleRow writes the same colour, or no pixel would match
// it. At 16 bits 0x12 becomes 0x1212, the byte repeated; at 4 bits 119 becomes 7.
png_uint_16 KeySampleAt(std::uint8_t value, int depth) {
  if (depth == 16) return png_uint_16(value * 257);
  return png_uint_16(depth < 8 ? ScaleSampleFrom8(value, depth) : value);
}

[[noreturn]] void RaiseCannotEncode(const std::string& why) {
  throw vcl::EInvalidGraphicOperation("Cannot write the image as PNG: " + why);
}

void CheckPalette(const Image& image) {
  const std::size_t count = image.Palette().size();
  // Bit depth 4, for example, allows 16 colours.
  const std::size_t allowed = std::size_t(1) << image.Header().BitDepth;
  if (count == 0 || count > allowed) {
    RaiseCannotEncode("a palette of " + std::to_string(count) + " colours does not fit bit depth " +
                      std::to_string(image.Header().BitDepth));
  }
  for (int y = 0; y < image.Height(); ++y) {
    const std::uint8_t* indices = image.IndexRow(y);
    for (int x = 0; x < image.Width(); ++x) {
      if (indices[x] >= count) {
        RaiseCannotEncode("palette index " + std::to_string(indices[x]) +
                          " is past the palette of " + std::to_string(count) + " colours");
      }
    }
  }
}

PngChunks ChunksOf(const Image& image) {
  PngChunks chunks{};
  chunks.Width = png_uint_32(image.Width());
  chunks.Height = png_uint_32(image.Height());
  chunks.Header = image.Header();
  if (image.IsPalette()) {
    chunks.PaletteCount = int(image.Palette().size());
    for (int i = 0; i < chunks.PaletteCount; ++i) {
      const Rgb& colour = image.Palette()[std::size_t(i)];
      chunks.Palette[i] = png_color{colour.Red, colour.Green, colour.Blue};
    }
    // The alpha list may be shorter than the palette, and PNG takes the remaining entries as
    // opaque. Alphas beyond the palette are cut off.
    chunks.PaletteAlphaCount =
        int(std::min(image.PaletteAlpha().size(), std::size_t(chunks.PaletteCount)));
    for (int i = 0; i < chunks.PaletteAlphaCount; ++i) {
      chunks.PaletteAlpha[i] = image.PaletteAlpha()[std::size_t(i)];
    }
  } else if (image.ColorKey() && !image.HasAlpha()) {
    // PNG allows no tRNS chunk for colour types that have an alpha channel, so the key is used
    // only without one.
    const Rgb& key = *image.ColorKey();
    const int depth = image.Header().BitDepth;
    chunks.HasColorKey = true;
    chunks.ColorKey.red = KeySampleAt(key.Red, depth);
    chunks.ColorKey.green = KeySampleAt(key.Green, depth);
    chunks.ColorKey.blue = KeySampleAt(key.Blue, depth);
    // Goes through GrayOf as PackGray does, so key and samples agree. libpng uses either this
    // field or the three above, depending on the colour type.
    chunks.ColorKey.gray = KeySampleAt(GrayOf(key.Red, key.Green, key.Blue), depth);
  }
  return chunks;
}

class PngWriter {
 public:
  explicit PngWriter(std::vector<std::uint8_t>& bytes) : FOutput{} {
    FOutput.Bytes = &bytes;
    FPng = png_create_write_struct(PNG_LIBPNG_VER_STRING, &FOutput, OnPngError, OnPngWarning);
    if (FPng) FInfo = png_create_info_struct(FPng);
    if (!FPng || !FInfo) {
      // The destructor does not run when the constructor throws, so whatever was created is freed
      // here.
      png_destroy_write_struct(&FPng, &FInfo);
      throw std::bad_alloc();
    }
    png_set_write_fn(FPng, &FOutput, WritePngBytes, FlushPngBytes);
  }
  // libpng keeps the address of FOutput, so the object must stay where it is.
  PngWriter(const PngWriter&) = delete;
  PngWriter& operator=(const PngWriter&) = delete;
  ~PngWriter() { png_destroy_write_struct(&FPng, &FInfo); }

  png_structp Png() const { return FPng; }
  png_infop Info() const { return FInfo; }
  const char* Message() const { return FOutput.Message; }

 private:
  PngOutput FOutput;
  png_structp FPng = nullptr;
  png_infop FInfo = nullptr;
};

}  // namespace

std::vector<std::uint8_t> EncodePng(const Image& image) {
  if (image.Empty()) RaiseCannotEncode("the image is empty");
  if (image.IsPalette()) CheckPalette(image);
  const PngChunks chunks = ChunksOf(image);

  // Size of a row before packing: a pixel of depth 1 still takes a whole byte, and 100 RGB pixels
  // at 16 bits take 600.
  const std::size_t rowBytes = std::size_t(image.Width()) *
                               std::size_t(SamplesPerPixel(image.Header().ColorType)) *
                               (image.Header().BitDepth == 16 ? 2 : 1);
  std::vector<png_byte> samples(rowBytes * std::size_t(image.Height()));
  std::vector<png_bytep> rows(std::size_t(image.Height()));
  for (int y = 0; y < image.Height(); ++y) {
    rows[std::size_t(y)] = samples.data() + std::size_t(y) * rowBytes;
    PackSampleRow(image, y, rows[std::size_t(y)]);
  }

  std::vector<std::uint8_t> bytes;
  PngWriter writer(bytes);
  if (!WritePngFile(writer.Png(), writer.Info(), chunks, rows.data())) {
    RaiseCannotEncode(writer.Message());
  }
  return bytes;
}

std::vector<std::uint8_t> EncodePngRgba(int width, int height, const std::uint8_t* topRow,
                                        std::ptrdiff_t stride, std::optional<AlphaForm> alpha) {
  return EncodePng(ImageFromBgra(width, height, topRow, stride, alpha));
}

}  // namespace win::codecs
