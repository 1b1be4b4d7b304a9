#pragma once
// Reading the form text and writing the picture, with the system's reason on failure.

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

namespace zurender {

// The whole file, or all of `input` when path is "-". Raises RenderError "cannot read the form
// file: <reason>", and "the form file is over the limit of <maxBytes> bytes" without reading on
// past the limit.
std::string ReadFormSource(const std::string& path, std::FILE* input, std::size_t maxBytes);

// Writes the bytes to path, replacing what was there. Raises RenderError "cannot write <path>:
// <reason>"; a file left half-written is removed.
void WriteOutputFile(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace zurender
