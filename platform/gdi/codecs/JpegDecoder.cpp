#include <algorithm>
#include <string>

#include "platform/gdi/codecs/CodecError.h"
#include "platform/gdi/codecs/JpegCodec.h"
#include "platform/gdi/codecs/JpegErrors.h"

namespace win::codecs {
namespace {

constexpr const char* kFormat = "JPEG";

struct MemorySource {
  jpeg_source_mgr Base;  // first, so libjpeg's src pointer is also ours
  bool Exhausted;
};

void InitSource(j_decompress_ptr) {}

// The whole file is one buffer, so asking for more means the file is cut short. (The entropy
// decoder keeps its own copy of the read position, so the buffer's fields are stale by now.)
boolean FillInput(j_decompress_ptr info) {
  reinterpret_cast<MemorySource*>(info->src)->Exhausted = true;
  jpeg::Fail(j_common_ptr(info), "unexpected end of data");
}

void SkipInput(j_decompress_ptr info, long count) {
  if (count <= 0) return;
  jpeg_source_mgr* source = info->src;
  if (std::size_t(count) > source->bytes_in_buffer) FillInput(info);
  source->next_input_byte += count;
  source->bytes_in_buffer -= std::size_t(count);
}

void TermSource(j_decompress_ptr) {}

struct ScanLimit {
  jpeg_progress_mgr Base;  // first, so libjpeg's progress pointer is also ours
  int MaxScans;
};

void OnProgress(j_common_ptr info) {
  auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  const auto* limit = reinterpret_cast<const ScanLimit*>(info->progress);
  if (decompress->input_scan_number > limit->MaxScans) jpeg::Fail(info, "too many scans");
}

class JpegReader {
 public:
  JpegReader(std::span<const std::uint8_t> data, const DecodeLimits& limits) : FSize(data.size()) {
    FInfo.err = jpeg::InstallErrorManager(FErrors);
    FSource.Base.next_input_byte = data.data();
    FSource.Base.bytes_in_buffer = data.size();
    FSource.Base.init_source = InitSource;
    FSource.Base.fill_input_buffer = FillInput;
    FSource.Base.skip_input_data = SkipInput;
    FSource.Base.resync_to_restart = jpeg_resync_to_restart;
    FSource.Base.term_source = TermSource;
    FScanLimit.Base.progress_monitor = OnProgress;
    FScanLimit.MaxScans = limits.MaxJpegScans;
  }
  JpegReader(const JpegReader&) = delete;
  JpegReader& operator=(const JpegReader&) = delete;
  ~JpegReader() { jpeg_destroy_decompress(&FInfo); }

  j_decompress_ptr Info() { return &FInfo; }
  jpeg::ErrorManager& Errors() { return FErrors; }
  jpeg_source_mgr* Source() { return &FSource.Base; }
  jpeg_progress_mgr* Progress() { return &FScanLimit.Base; }
  std::size_t Position() const { return FSize - FSource.Base.bytes_in_buffer; }

  [[noreturn]] void RaiseLibjpegError() const {
    RaiseInvalidImage(kFormat, FErrors.Message, FSource.Exhausted ? FSize : Position());
  }

 private:
  std::size_t FSize;
  jpeg::ErrorManager FErrors{};
  jpeg_decompress_struct FInfo{};
  MemorySource FSource{};
  ScanLimit FScanLimit{};
};

// Jump target: creates the decompressor and reads every marker up to the first scan.
bool ReadJpegHeader(JpegReader& reader) {
  j_decompress_ptr info = reader.Info();
  if (setjmp(reader.Errors().Jump)) return false;
  jpeg_create_decompress(info);
  info->src = reader.Source();
  info->progress = reader.Progress();
  jpeg_read_header(info, TRUE);
  return true;
}

// Jump target: starts decompressing (libjpeg allocates its buffers here).
bool StartJpegRows(JpegReader& reader) {
  if (setjmp(reader.Errors().Jump)) return false;
  jpeg_start_decompress(reader.Info());
  return true;
}

// Jump target: the next row into samples, output_components bytes per pixel.
bool ReadJpegRow(JpegReader& reader, JSAMPLE* samples) {
  if (setjmp(reader.Errors().Jump)) return false;
  JSAMPROW row = samples;
  jpeg_read_scanlines(reader.Info(), &row, 1);
  return true;
}

// Jump target: the markers after the last scan.
bool FinishJpeg(JpegReader& reader) {
  if (setjmp(reader.Errors().Jump)) return false;
  jpeg_finish_decompress(reader.Info());
  return true;
}

J_COLOR_SPACE OutputSpaceFor(J_COLOR_SPACE fileSpace) {
  switch (fileSpace) {
    case JCS_GRAYSCALE:
      return JCS_GRAYSCALE;
    case JCS_CMYK:
    case JCS_YCCK:
      return JCS_CMYK;
    default:
      return JCS_RGB;
  }
}

int ComponentsOf(J_COLOR_SPACE space) {
  return space == JCS_GRAYSCALE ? 1 : space == JCS_CMYK ? 4 : 3;
}

// A file whose scans each hold only some components, or refine earlier ones (progressive), is
// decoded through a buffer of every DCT coefficient, which libjpeg keeps until the last scan.
bool HasMultipleScans(j_decompress_ptr info) {
  return info->progressive_mode || info->comps_in_scan < info->num_components;
}

// The coefficient buffers of such a file: whole rows of blocks of every component.
std::uint64_t CoefficientBytes(j_decompress_ptr info) {
  if (!HasMultipleScans(info)) return 0;
  std::uint64_t bytes = 0;
  for (int i = 0; i < info->num_components; ++i) {
    const jpeg_component_info& component = info->comp_info[i];
    const std::uint64_t rows = component.v_samp_factor;
    const std::uint64_t blockRows = (component.height_in_blocks + rows - 1) / rows * rows;
    bytes += std::uint64_t(component.width_in_blocks) * blockRows * sizeof(JBLOCK);
  }
  return bytes;
}

// Ink amounts to light; Adobe files store CMYK inverted (255 is no ink).
std::uint8_t InkToLight(unsigned ink, unsigned black, bool inverted) {
  if (!inverted) {
    ink = 255 - ink;
    black = 255 - black;
  }
  return std::uint8_t((ink * black + 127) / 255);
}

void ConvertRow(const JSAMPLE* samples, J_COLOR_SPACE space, bool inverted, int width,
                std::uint8_t* pixels) {
  for (int x = 0; x < width; ++x, pixels += 3) {
    if (space == JCS_GRAYSCALE) {
      pixels[0] = pixels[1] = pixels[2] = samples[x];
    } else if (space == JCS_CMYK) {
      const JSAMPLE* cmyk = samples + 4 * x;
      pixels[0] = InkToLight(cmyk[2], cmyk[3], inverted);
      pixels[1] = InkToLight(cmyk[1], cmyk[3], inverted);
      pixels[2] = InkToLight(cmyk[0], cmyk[3], inverted);
    } else {
      const JSAMPLE* rgb = samples + 3 * x;
      pixels[0] = rgb[2];
      pixels[1] = rgb[1];
      pixels[2] = rgb[0];
    }
  }
}

}  // namespace

Image DecodeJpeg(std::span<const std::uint8_t> data, const DecodeLimits& limits,
                 std::size_t* bytesUsed) {
  JpegReader reader(data, limits);
  if (!ReadJpegHeader(reader)) reader.RaiseLibjpegError();

  j_decompress_ptr info = reader.Info();
  CheckImageSize(kFormat, info->image_width, info->image_height, limits);
  info->out_color_space = OutputSpaceFor(info->jpeg_color_space);
  const int components = ComponentsOf(info->out_color_space);
  const std::size_t rowBytes = std::size_t(info->image_width) * std::size_t(components);
  PngHeader header;
  header.ColorType = info->out_color_space == JCS_GRAYSCALE ? ctGray : ctRgb;
  const std::uint64_t coefficients = CoefficientBytes(info);
  const std::uint64_t needed = rowBytes + coefficients;
  if (needed > limits.MaxDecompressedBytes) {
    RaiseTooLarge(kFormat, "decoding needs " + std::to_string(needed) +
                               " bytes, over the limit of " +
                               std::to_string(limits.MaxDecompressedBytes));
  }
  RequirePictureMemory(kFormat, info->image_width, info->image_height,
                       Image::BytesFor(info->image_width, info->image_height, header) + needed,
                       limits);
  // libjpeg keeps the coefficient buffers itself; whatever it wants beyond them fails it.
  info->mem->max_memory_to_use = long(std::min<std::uint64_t>(coefficients + (16u << 20),
                                                              limits.MaxDecompressedBytes));

  // Rows are decoded one at a time into the picture, so an image whose data ends early costs
  // only the rows it really has.
  Image image(int(info->image_width), int(info->image_height), header);
  std::vector<JSAMPLE> samples(rowBytes);
  if (!StartJpegRows(reader)) reader.RaiseLibjpegError();
  const bool inverted = info->saw_Adobe_marker;
  for (int y = 0; y < image.Height(); ++y) {
    if (!ReadJpegRow(reader, samples.data())) reader.RaiseLibjpegError();
    ConvertRow(samples.data(), info->out_color_space, inverted, image.Width(), image.PixelRow(y));
  }
  if (!FinishJpeg(reader)) reader.RaiseLibjpegError();
  if (bytesUsed) *bytesUsed = reader.Position();
  return image;
}

}  // namespace win::codecs
