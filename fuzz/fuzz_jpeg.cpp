// Decodes arbitrary bytes as JPEG; whatever decodes must encode again.
#include "platform/gdi/codecs/JpegCodec.h"
#include "platform/rtl/Exception.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace win::codecs;
  DecodeLimits limits;
  limits.MaxWidth = limits.MaxHeight = 4096;
  limits.MaxPixels = 1 << 22;
  limits.MaxJpegScans = 100;
  try {
    const Image image = DecodeJpeg({data, size}, limits);
    EncodeJpeg(image);
  } catch (const vcl::EInvalidGraphic&) {
  }
  return 0;
}
