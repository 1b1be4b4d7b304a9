// Decodes arbitrary bytes as a bitmap file; whatever decodes must survive a 32-bit encode and
// decode with the same pixels.
#include <cstdlib>

#include "platform/gdi/codecs/BmpCodec.h"
#include "platform/rtl/Exception.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace win::codecs;
  DecodeLimits limits;
  limits.MaxWidth = limits.MaxHeight = 4096;
  limits.MaxPixels = 1 << 22;
  try {
    const Image image = DecodeBmp({data, size}, limits);
    if (!(DecodeBmp(EncodeBmp(image, 32), limits) == image)) std::abort();
  } catch (const vcl::EInvalidGraphic&) {
  }
  return 0;
}
