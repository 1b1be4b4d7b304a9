#pragma once
// Appending little-endian fields, as the Windows and RIFF file formats store them.

#include <cstdint>
#include <string_view>
#include <vector>

namespace resgen {

inline void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(std::uint8_t(value));
  out.push_back(std::uint8_t(value >> 8));
}

inline void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

inline void PutTag(std::vector<std::uint8_t>& out, std::string_view tag) {
  for (char c : tag) out.push_back(std::uint8_t(c));
}

}  // namespace resgen
