#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "platform/gdi/codecs/CodecError.h"
#include "platform/gdi/codecs/PngCodec.h"
#include "platform/gdi/codecs/PngSamples.h"

namespace win::codecs {
namespace {

constexpr const char* kFormat = "PNG";

// libpng reports errors by longjmp, which must not cross C++ frames that own anything. So only
// the small functions marked "jump target" call libpng routines that can fail; they hold nothing
// that needs destroying, and everything they touch is plain data owned by their caller.
struct PngInput {
  const std::uint8_t* Data;
  std::size_t Size;
  std::size_t Position;
  char Message[256];
};

void OnPngError(png_structp png, png_const_charp message) {
  auto* input = static_cast<PngInput*>(png_get_error_ptr(png));
  std::snprintf(input->Message, sizeof input->Message, "%s", message);
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

void ReadPngBytes(png_structp png, png_bytep out, std::size_t length) {
  auto* input = static_cast<PngInput*>(png_get_io_ptr(png));
  if (length > input->Size - input->Position) {
    input->Position = input->Size;
    png_error(png, "unexpected end of data");
  }
  std::memcpy(out, input->Data + input->Position, length);
  input->Position += length;
}

// Ancillary chunks that libpng knows but we do not use; skipping them keeps compressed text and
// profiles from being inflated at all.
constexpr png_byte kIgnoredChunks[] =
    "bKGD\0cHRM\0eXIf\0gAMA\0hIST\0iCCP\0iTXt\0oFFs\0pCAL\0pHYs\0sBIT\0sCAL\0sPLT\0sRGB\0"
    "tEXt\0tIME\0zTXt";
constexpr int kIgnoredChunkCount = 17;

class PngReader {
 public:
  PngReader(std::span<const std::uint8_t> data, const DecodeLimits& limits) : FInput{} {
    FInput.Data = data.data();
    FInput.Size = data.size();
    FPng = png_create_read_struct(PNG_LIBPNG_VER_STRING, &FInput, OnPngError, OnPngWarning);
    if (FPng) FInfo = png_create_info_struct(FPng);
    if (!FPng || !FInfo) {
      png_destroy_read_struct(&FPng, &FInfo, nullptr);
      throw std::bad_alloc();
    }
    png_set_read_fn(FPng, &FInput, ReadPngBytes);
    png_set_user_limits(FPng, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    png_set_chunk_malloc_max(FPng, limits.MaxChunkBytes);
    png_set_keep_unknown_chunks(FPng, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
    png_set_keep_unknown_chunks(FPng, PNG_HANDLE_CHUNK_NEVER, kIgnoredChunks, kIgnoredChunkCount);
    // Damaged image data must fail, not come out as a picture with zeroed rows.
    png_set_benign_errors(FPng, 0);
  }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;
  ~PngReader() { png_destroy_read_struct(&FPng, &FInfo, nullptr); }

  png_structp Png() const { return FPng; }
  png_infop Info() const { return FInfo; }
  std::size_t Position() const { return FInput.Position; }

  [[noreturn]] void RaiseLibpngError() const {
    RaiseInvalidImage(kFormat, FInput.Message, FInput.Position);
  }

 private:
  PngInput FInput;
  png_structp FPng = nullptr;
  png_infop FInfo = nullptr;
};

// Jump target: the signature and every chunk up to the first IDAT.
bool ReadPngInfo(png_structp png, png_infop info) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  return true;
}

// Jump target: prepares reading samples of one byte each (two at 16 bits).
bool StartPngImage(png_structp png, png_infop info) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_packing(png);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  return true;
}

// Jump target: the rows of an interlaced image, all at once, since every pass touches every row.
bool ReadPngRows(png_structp png, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_image(png, rows);
  return true;
}

// Jump target: the next row of an image that is not interlaced, into `samples`.
bool ReadPngRow(png_structp png, png_bytep samples) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_row(png, samples, nullptr);
  return true;
}

// Jump target: the chunks after the image data, up to IEND.
bool FinishPng(png_structp png) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_end(png, nullptr);
  return true;
}

PngHeader HeaderOf(png_structp png, png_infop info) {
  PngHeader header;
  header.BitDepth = png_get_bit_depth(png, info);
  header.ColorType = png_get_color_type(png, info);
  header.Compression = png_get_compression_type(png, info);
  header.Filter = png_get_filter_type(png, info);
  header.Interlace = png_get_interlace_type(png, info);
  return header;
}

// A tRNS colour key given at the file's depth, held at 8 bits; a key no sample can match
// (out of range for the depth) is dropped.
std::optional<std::uint8_t> KeySample(png_uint_16 value, int depth) {
  if (depth == 16) return std::uint8_t(value >> 8);
  if (value > SampleMax(depth)) return std::nullopt;
  return ScaleSampleTo8(value, depth);
}

void ReadTransparency(png_structp png, png_infop info, Image& image) {
  png_bytep alphas = nullptr;
  int count = 0;
  png_color_16p key = nullptr;
  if (!png_get_tRNS(png, info, &alphas, &count, &key)) return;
  const int depth = image.Header().BitDepth;
  if (image.IsPalette()) {
    const int kept = std::min<int>(count, int(image.Palette().size()));
    if (alphas && kept > 0) image.PaletteAlpha().assign(alphas, alphas + kept);
  } else if (key && image.Header().ColorType == ctGray) {
    if (auto gray = KeySample(key->gray, depth)) image.ColorKey() = Rgb{*gray, *gray, *gray};
  } else if (key && image.Header().ColorType == ctRgb) {
    auto red = KeySample(key->red, depth);
    auto green = KeySample(key->green, depth);
    auto blue = KeySample(key->blue, depth);
    if (red && green && blue) image.ColorKey() = Rgb{*red, *green, *blue};
  }
}

void ReadPalette(png_structp png, png_infop info, Image& image) {
  png_colorp entries = nullptr;
  int count = 0;
  if (!png_get_PLTE(png, info, &entries, &count)) RaiseInvalidImage(kFormat, "PLTE chunk missing");
  for (int i = 0; i < count; ++i) {
    image.Palette().push_back(Rgb{entries[i].red, entries[i].green, entries[i].blue});
  }
}

void CheckPaletteIndices(const Image& image) {
  const std::size_t count = image.Palette().size();
  for (int y = 0; y < image.Height(); ++y) {
    const std::uint8_t* indices = image.IndexRow(y);
    for (int x = 0; x < image.Width(); ++x) {
      if (indices[x] >= count) {
        RaiseInvalidImage(kFormat, "pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                       ") has palette index " + std::to_string(indices[x]) +
                                       " past the palette of " + std::to_string(count) +
                                       " colours");
      }
    }
  }
}

std::uint32_t ReadBe32(const std::uint8_t* bytes) {
  return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 |
         std::uint32_t(bytes[2]) << 8 | std::uint32_t(bytes[3]);
}

// libpng reads every chunk before the first IDAT before it tells the size, so the size in IHDR
// (which must come first) is checked straight from the bytes.
void CheckHeaderSize(std::span<const std::uint8_t> data, const DecodeLimits& limits) {
  constexpr std::size_t kHeaderEnd = 8 + 8 + 8;  // signature, length and type, width and height
  if (data.size() < kHeaderEnd || std::memcmp(data.data() + 12, "IHDR", 4) != 0) return;
  CheckImageSize(kFormat, ReadBe32(data.data() + 16), ReadBe32(data.data() + 20), limits);
}

// Deflate turns at most 1032 bytes out of each byte it reads (a 258-byte match in two bits).
constexpr std::uint64_t kMaxInflateRatio = 1032;

// The filtered rows of a picture that is not interlaced (an interlaced one has more); more than
// the data could inflate to means the file is cut short or damaged, and is refused before the
// picture is allocated.
void CheckDataCanHoldImage(std::span<const std::uint8_t> data, std::uint64_t width,
                           std::uint64_t height, const PngHeader& header) {
  const std::uint64_t bits = width * SamplesPerPixel(header.ColorType) * header.BitDepth;
  const std::uint64_t filtered = height * ((bits + 7) / 8 + 1);
  if (filtered / kMaxInflateRatio > data.size()) {
    RaiseInvalidImage(kFormat, "image data of " + std::to_string(filtered) +
                                   " bytes cannot come from " + std::to_string(data.size()) +
                                   " bytes of file: it is cut short or damaged");
  }
}

}  // namespace

Image DecodePng(std::span<const std::uint8_t> data, const DecodeLimits& limits,
                std::size_t* bytesUsed) {
  CheckHeaderSize(data, limits);
  PngReader reader(data, limits);
  if (!ReadPngInfo(reader.Png(), reader.Info())) reader.RaiseLibpngError();

  const png_uint_32 width = png_get_image_width(reader.Png(), reader.Info());
  const png_uint_32 height = png_get_image_height(reader.Png(), reader.Info());
  CheckImageSize(kFormat, width, height, limits);
  const PngHeader header = HeaderOf(reader.Png(), reader.Info());
  const std::uint64_t rowBytes =
      std::uint64_t(width) * SamplesPerPixel(header.ColorType) * (header.BitDepth == 16 ? 2 : 1);
  const bool interlaced = header.Interlace != 0;
  const std::uint64_t samplesHeld = rowBytes * (interlaced ? height : 1);
  if (samplesHeld > limits.MaxDecompressedBytes) {
    RaiseTooLarge(kFormat, "image data of " + std::to_string(samplesHeld) +
                               " bytes is over the limit of " +
                               std::to_string(limits.MaxDecompressedBytes));
  }
  RequirePictureMemory(kFormat, width, height, Image::BytesFor(width, height, header) + samplesHeld,
                       limits);
  CheckDataCanHoldImage(data, width, height, header);

  Image image(int(width), int(height), header);
  if (image.IsPalette()) ReadPalette(reader.Png(), reader.Info(), image);
  ReadTransparency(reader.Png(), reader.Info(), image);
  if (!StartPngImage(reader.Png(), reader.Info())) reader.RaiseLibpngError();
  gdi::SurfaceBuffer samples(samplesHeld, gdi::PictureDescription("PNG sample rows", width,
                                                                  interlaced ? height : 1));
  if (interlaced) {
    std::vector<png_bytep> rows(height);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = samples.data() + y * rowBytes;
    if (!ReadPngRows(reader.Png(), rows.data())) reader.RaiseLibpngError();
    for (int y = 0; y < image.Height(); ++y) UnpackSampleRow(rows[y], image, y);
  } else {
    for (int y = 0; y < image.Height(); ++y) {
      if (!ReadPngRow(reader.Png(), samples.data())) reader.RaiseLibpngError();
      UnpackSampleRow(samples.data(), image, y);
    }
  }
  if (!FinishPng(reader.Png())) reader.RaiseLibpngError();
  if (image.IsPalette()) {
    CheckPaletteIndices(image);
    image.ApplyPalette();
  }
  if (bytesUsed) *bytesUsed = reader.Position();
  return image;
}

}  // namespace win::codecs
