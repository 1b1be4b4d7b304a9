#pragma once
// Reading RIFF/WAVE files: uncompressed PCM with 8-bit (unsigned) or 16-bit (signed,
// little-endian) samples, one or two channels, at any rate from 1 Hz to 384 kHz. The format may
// be written plainly (tag 1) or as the extensible format with the PCM sub-format.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace win::backend {

struct WaveFormat {
  int channels = 0;
  int samplesPerSecond = 0;
  int bitsPerSample = 0;

  int BytesPerFrame() const { return channels * bitsPerSample / 8; }
};

struct WaveSound {
  WaveFormat format;
  // The sample data, inside the bytes that were parsed; whole frames only.
  std::span<const std::uint8_t> samples;
};

// nullopt for anything that is not such a file. A data chunk that claims more bytes than the file
// holds is cut to what is there, as players do for files whose writer stopped early.
std::optional<WaveSound> ParseWave(std::span<const std::uint8_t> file);

}  // namespace win::backend
