/*
 * Composes the text of a decoder's error and throws it as EInvalidGraphic, with the wording kept
 * apart from the throw so that it can be had without raising.
 */
#include "platform/gdi/codecs/CodecError.h"

#include "platform/rtl/Exception.h"

namespace win::codecs {

std::string InvalidImageMessage(std::string_view format, std::string_view what,
                                std::optional<std::size_t> offset) {
  std::string message(format);
  message += " image is invalid: ";
  message += what;
  // Tests for presence, not value, so offset 0 is still printed.
  if (offset) message += " (offset " + std::to_string(*offset) + ")";
  return message;
}

void RaiseInvalidImage(std::string_view format, std::string_view what,
                       std::optional<std::size_t> offset) {
  throw vcl::EInvalidGraphic(InvalidImageMessage(format, what, offset));
}

}  // namespace win::codecs
