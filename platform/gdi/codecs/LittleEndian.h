/*
 * Builds values from single bytes by shifting, so neither the host's byte order nor alignment
 * matters; the readers check no length, so the caller must supply 2 or 4 readable bytes.
 */
#pragma once
// Little-endian fields of file formats, read from and appended to byte buffers.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace win::codecs {

inline std::uint16_t ReadLe16(const std::uint8_t* bytes) {
  return std::uint16_t(bytes[0] | (bytes[1] << 8));
}

inline std::uint32_t ReadLe32(const std::uint8_t* bytes) {
  return std::uint32_t(bytes[0]) | (std::uint32_t(bytes[1]) << 8) |
         (std::uint32_t(bytes[2]) << 16) | (std::uint32_t(bytes[3]) << 24);
}

inline void AppendLe16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(std::uint8_t(value));
  out.push_back(std::uint8_t(value >> 8));
}

inline void AppendLe32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  // Low half first: 0x12345678 is appended as 78 56 34 12.
  AppendLe16(out, value & 0xFFFF);
  AppendLe16(out, value >> 16);
}

}  // namespace win::codecs
