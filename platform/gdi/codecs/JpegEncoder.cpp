/*
 * Compresses an Image to JPEG bytes with libjpeg. EncodeJpeg checks the size, chooses gray or RGB,
 * and makes a JpegWriter that ties libjpeg's struct, error manager and destination to one output
 * vector. WriteJpeg then feeds the rows one at a time, while the destination callbacks grow the
 * vector by chunks and finally cut off the unused tail. A libjpeg error jumps back into WriteJpeg,
 * which returns false so that EncodeJpeg can throw with the stored message.
 */
#include <algorithm>
#include <new>
#include <string>

#include "platform/gdi/codecs/JpegCodec.h"
#include "platform/gdi/codecs/JpegErrors.h"
#include "platform/rtl/Exception.h"

namespace win::codecs {
namespace {

constexpr int kMaxJpegSide = 65500;
constexpr std::size_t kChunkBytes = 64 * 1024;

struct JpegDestination {
  jpeg_destination_mgr Base;  // first, so libjpeg's dest pointer is also ours
  std::vector<std::uint8_t>* Bytes;
  std::size_t Start;  // where the chunk libjpeg is filling begins in Bytes
};

JpegDestination& DestinationOf(j_compress_ptr info) {
  return *reinterpret_cast<JpegDestination*>(info->dest);
}

// Gives libjpeg the next kChunkBytes at the end of the output; the vector's bad_alloc must not
// unwind through libjpeg's frames.
void OpenChunk(j_compress_ptr info) {
  JpegDestination& destination = DestinationOf(info);
  destination.Start = destination.Bytes->size();
  try {
    destination.Bytes->resize(destination.Start + kChunkBytes);
  } catch (const std::bad_alloc&) {
    jpeg::Fail(j_common_ptr(info), "out of memory");
  }
  // The resize may have moved the storage, so the pointer is taken afresh for each chunk.
  destination.Base.next_output_byte = destination.Bytes->data() + destination.Start;
  destination.Base.free_in_buffer = kChunkBytes;
}

void InitDestination(j_compress_ptr info) { OpenChunk(info); }

// libjpeg calls this when the chunk is full and counts the whole buffer as taken. TRUE means carry
// on; FALSE would suspend the compressor.
boolean EmptyOutput(j_compress_ptr info) {
  OpenChunk(info);
  return TRUE;
}

void TermDestination(j_compress_ptr info) {
  JpegDestination& destination = DestinationOf(info);
  // The last chunk is seldom full: after 70000 bytes the vector holds 131072 and free_in_buffer is
  // 61072, so 70000 remain.
  destination.Bytes->resize(destination.Bytes->size() - destination.Base.free_in_buffer);
}

class JpegWriter {
 public:
  explicit JpegWriter(std::vector<std::uint8_t>& bytes) {
    FInfo.err = jpeg::InstallErrorManager(FErrors);
    FDestination.Base.init_destination = InitDestination;
    FDestination.Base.empty_output_buffer = EmptyOutput;
    FDestination.Base.term_destination = TermDestination;
    FDestination.Bytes = &bytes;
  }
  // libjpeg holds pointers to FErrors and FDestination, so a copy would still use the members of
  // the first object.
  JpegWriter(const JpegWriter&) = delete;
  JpegWriter& operator=(const JpegWriter&) = delete;
  ~JpegWriter() { jpeg_destroy_compress(&FInfo); }

  j_compress_ptr Info() { return &FInfo; }
  jpeg::ErrorManager& Errors() { return FErrors; }
  jpeg_destination_mgr* Destination() { return &FDestination.Base; }

 private:
  jpeg::ErrorManager FErrors{};
  // Zeroed, so that jpeg_destroy_compress finds nothing to free if jpeg_create_compress was not
  // reached.
  jpeg_compress_struct FInfo{};
  JpegDestination FDestination{};
};

// Jump target: row is a scratch buffer of one row of samples.
bool WriteJpeg(JpegWriter& writer, const Image& image, const JpegEncodeOptions& options, bool gray,
               JSAMPLE* row) {
  j_compress_ptr info = writer.Info();
  if (setjmp(writer.Errors().Jump)) return false;
  jpeg_create_compress(info);
  // jpeg_create_compress clears the struct except for err and client_data, so the destination can
  // only be set after it.
  info->dest = writer.Destination();
  info->image_width = JDIMENSION(image.Width());
  info->image_height = JDIMENSION(image.Height());
  info->input_components = gray ? 1 : 3;
  info->in_color_space = gray ? JCS_GRAYSCALE : JCS_RGB;
  // The defaults depend on in_color_space, and they would overwrite the quality and progression if
  // set later.
  jpeg_set_defaults(info);
  jpeg_set_quality(info, std::clamp(options.Quality, 1, 100), TRUE);
  if (options.Progressive) jpeg_simple_progression(info);
  jpeg_start_compress(info, TRUE);
  while (info->next_scanline < info->image_height) {
    const std::uint8_t* pixels = image.PixelRow(int(info->next_scanline));
    for (int x = 0; x < image.Width(); ++x, pixels += 3) {
      if (gray) {
        // Pixels are stored as blue, green, red, while GrayOf and libjpeg take red first.
        row[x] = GrayOf(pixels[2], pixels[1], pixels[0]);
      } else {
        row[3 * x] = pixels[2];
        row[3 * x + 1] = pixels[1];
        row[3 * x + 2] = pixels[0];
      }
    }
    jpeg_write_scanlines(info, &row, 1);
  }
  jpeg_finish_compress(info);
  return true;
}

}  // namespace

std::vector<std::uint8_t> EncodeJpeg(const Image& image, const JpegEncodeOptions& options) {
  if (image.Empty() || image.Width() > kMaxJpegSide || image.Height() > kMaxJpegSide) {
    throw vcl::EInvalidGraphicOperation("Cannot write a " + std::to_string(image.Width()) + " x " +
                                        std::to_string(image.Height()) + " image as JPEG");
  }
  const int colorType = image.Header().ColorType;
  // Alpha is not written: a gray image with alpha becomes plain gray.
  const bool gray = options.Grayscale || colorType == ctGray || colorType == ctGrayAlpha;
  std::vector<JSAMPLE> row(std::size_t(image.Width()) * (gray ? 1 : 3));
  std::vector<std::uint8_t> bytes;
  JpegWriter writer(bytes);
  if (!WriteJpeg(writer, image, options, gray, row.data())) {
    throw vcl::EInvalidGraphicOperation(std::string("Cannot write the image as JPEG: ") +
                                        writer.Errors().Message);
  }
  return bytes;
}

}  // namespace win::codecs
