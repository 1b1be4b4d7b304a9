/*
 * Refuses pictures by their stated size, as invalid, too large or over the memory budget.
 * CheckImageSize belongs before RequirePictureMemory, which multiplies the sides as unsigned
 * numbers and does not test their sign.
 */
#include "platform/gdi/codecs/DecodeLimits.h"

#include <string>

#include "platform/gdi/SurfaceMemory.h"
#include "platform/gdi/codecs/CodecError.h"
#include "platform/rtl/Exception.h"

namespace win::codecs {

void CheckImageSize(std::string_view format, std::int64_t width, std::int64_t height,
                    const DecodeLimits& limits) {
  const std::string size = std::to_string(width) + " x " + std::to_string(height);
  if (width < 1 || height < 1) RaiseInvalidImage(format, "size " + size + " is empty");
  // The sides are tested first, so the product is only formed from values that fit an int and
  // cannot overflow 64 bits. Limits are inclusive: 16384 x 16384 is exactly the default 1 << 28
  // pixels and passes.
  if (width > limits.MaxWidth || height > limits.MaxHeight || width * height > limits.MaxPixels) {
    RaiseTooLarge(format, size + " pixels is over the limit of " + std::to_string(limits.MaxWidth) +
                              " x " + std::to_string(limits.MaxHeight) + " and " +
                              std::to_string(limits.MaxPixels) + " pixels");
  }
}

void RequirePictureMemory(std::string_view format, std::int64_t width, std::int64_t height,
                          std::uint64_t decodingBytes, const DecodeLimits& limits) {
  const std::uint64_t pixels = std::uint64_t(width) * std::uint64_t(height);
  // With 4 caller bytes per pixel, a 1000 x 1000 picture adds 4,000,000 bytes to the decoder's own
  // need.
  gdi::RequireSurfaceMemory(decodingBytes + pixels * std::uint64_t(limits.CallerBytesPerPixel),
                            gdi::PictureDescription(std::string(format) + " image", width, height));
}

void RaiseTooLarge(std::string_view format, std::string_view what) {
  throw vcl::EInvalidGraphic(std::string(format) + " image is too large: " + std::string(what));
}

}  // namespace win::codecs
