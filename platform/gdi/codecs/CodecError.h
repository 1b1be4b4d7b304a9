#pragma once
// The one shape of a decoder's complaint: "<format> image is invalid: <what> (offset <n>)".

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace win::codecs {

[[noreturn]] void RaiseInvalidImage(std::string_view format, std::string_view what,
                                    std::optional<std::size_t> offset = std::nullopt);

std::string InvalidImageMessage(std::string_view format, std::string_view what,
                                std::optional<std::size_t> offset);

}  // namespace win::codecs
