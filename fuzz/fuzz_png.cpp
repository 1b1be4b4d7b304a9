// Decodes arbitrary bytes as PNG; whatever decodes must survive an encode and decode unchanged.
#include <cstdlib>

#include "platform/gdi/codecs/PngCodec.h"
#include "platform/rtl/Exception.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace win::codecs;
  DecodeLimits limits;
  limits.MaxWidth = limits.MaxHeight = 4096;
  limits.MaxPixels = 1 << 22;
  try {
    const Image image = DecodePng({data, size}, limits);
    if (!(DecodePng(EncodePng(image), limits) == image)) std::abort();
  } catch (const vcl::EInvalidGraphic&) {
  }
  return 0;
}
