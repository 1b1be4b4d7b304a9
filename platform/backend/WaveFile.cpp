/*
 * Turns the bytes of a RIFF/WAVE file into a format and a view of its samples, copying nothing.
 * ParseWave walks the chunks, hands the format chunk to ParseFormat and returns at the first data
 * chunk, so the format must come before the samples. The returned span points into the caller's
 * bytes, which must outlive it.
 */
#include "platform/backend/WaveFile.h"

#include <algorithm>
#include <cstring>

namespace win::backend {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxRate = 384000;

std::uint16_t Read16(const std::uint8_t* p) { return std::uint16_t(p[0] | (p[1] << 8)); }

// Widening each byte before the shift keeps a top byte of 0x80 or more out of the sign bit of an
// int.
std::uint32_t Read32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
         (std::uint32_t(p[3]) << 24);
}

bool IsTag(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

// The extensible format names its real format in the first two bytes of a GUID that otherwise
// reads 00000000-0000-0010-8000-00aa00389b71.
bool IsPcmSubFormat(std::span<const std::uint8_t> chunk) {
  static const std::uint8_t kPcmGuid[16] = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                            0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
  // The GUID occupies bytes 24 to 39, hence the minimum of 40.
  return chunk.size() >= 40 && std::memcmp(chunk.data() + 24, kPcmGuid, 16) == 0;
}

std::optional<WaveFormat> ParseFormat(std::span<const std::uint8_t> chunk) {
  if (chunk.size() < 16) return std::nullopt;
  const std::uint16_t tag = Read16(chunk.data());
  if (tag != kFormatPcm && !(tag == kFormatExtensible && IsPcmSubFormat(chunk)))
    return std::nullopt;
  WaveFormat format;
  format.channels = Read16(chunk.data() + 2);
  const std::uint32_t rate = Read32(chunk.data() + 4);
  format.bitsPerSample = Read16(chunk.data() + 14);
  if (format.channels != 1 && format.channels != 2) return std::nullopt;
  if (format.bitsPerSample != 8 && format.bitsPerSample != 16) return std::nullopt;
  // Compared while unsigned, since a rate above INT_MAX would not fit the int it is stored in.
  if (rate == 0 || rate > std::uint32_t(kMaxRate)) return std::nullopt;
  format.samplesPerSecond = int(rate);
  return format;
}

}  // namespace

std::optional<WaveSound> ParseWave(std::span<const std::uint8_t> file) {
  if (file.size() < 12 || !IsTag(file.data(), "RIFF") || !IsTag(file.data() + 8, "WAVE"))
    return std::nullopt;
  // The RIFF size may overstate the file; never read past either.
  const std::size_t riffEnd =
      std::min<std::size_t>(file.size(), std::size_t(Read32(file.data() + 4)) + 8);
  std::optional<WaveFormat> format;
  std::size_t at = 12;
  // Testing the position first keeps the unsigned subtraction from wrapping: a RIFF size of 0
  // gives riffEnd 8, already below the starting 12.
  while (at < riffEnd && riffEnd - at >= 8) {
    const std::uint8_t* header = file.data() + at;
    const std::size_t declared = Read32(header + 4);
    const std::size_t body = at + 8;
    const std::size_t available = std::min(declared, riffEnd - body);
    const std::span<const std::uint8_t> chunk = file.subspan(body, available);
    if (IsTag(header, "fmt ")) {
      format = ParseFormat(chunk);
      if (!format) return std::nullopt;
    } else if (IsTag(header, "data")) {
      if (!format) return std::nullopt;
      const std::size_t frame = std::size_t(format->BytesPerFrame());
      // ParseFormat admits only frames of 1, 2 or 4 bytes, so the remainder never divides by zero.
      // With 16-bit stereo, 10 bytes are cut to 8.
      return WaveSound{*format, chunk.first(chunk.size() - chunk.size() % frame)};
    }
    // A chunk running past the end has no successor.
    if (declared > riffEnd - body) break;
    // Chunks are padded to an even length.
    at = body + declared + (declared & 1);
  }
  return std::nullopt;
}

}  // namespace win::backend
