#pragma once
// Builds RIFF/WAVE files chunk by chunk for the sound tests.

#include <cstdint>
#include <string_view>
#include <vector>

namespace backendtest {

using Bytes = std::vector<std::uint8_t>;

inline void Put16(Bytes& out, std::uint32_t v) {
  out.push_back(std::uint8_t(v));
  out.push_back(std::uint8_t(v >> 8));
}

inline void Put32(Bytes& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// The body of a "fmt " chunk.
inline Bytes FormatBody(int channels, int rate, int bits, std::uint16_t tag = 1) {
  Bytes body;
  Put16(body, tag);
  Put16(body, std::uint32_t(channels));
  Put32(body, std::uint32_t(rate));
  Put32(body, std::uint32_t(rate * channels * bits / 8));
  Put16(body, std::uint32_t(channels * bits / 8));
  Put16(body, std::uint32_t(bits));
  return body;
}

class RiffBuilder {
 public:
  // `declared` overrides the chunk's size field (to model lying or truncated files).
  RiffBuilder& Chunk(std::string_view tag, const Bytes& body, long long declared = -1) {
    FBody.insert(FBody.end(), tag.begin(), tag.end());
    Put32(FBody, std::uint32_t(declared < 0 ? body.size() : std::size_t(declared)));
    FBody.insert(FBody.end(), body.begin(), body.end());
    if (body.size() % 2) FBody.push_back(0);
    return *this;
  }
  Bytes Build(std::string_view form = "WAVE") const {
    Bytes file{'R', 'I', 'F', 'F'};
    Put32(file, std::uint32_t(4 + FBody.size()));
    file.insert(file.end(), form.begin(), form.end());
    file.insert(file.end(), FBody.begin(), FBody.end());
    return file;
  }

 private:
  Bytes FBody;
};

// `frames` frames of a loud square wave in the given format (8-bit unsigned or 16-bit signed).
inline Bytes SquareWave(int frames, int channels, int bits) {
  Bytes samples;
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c) {
      const bool high = (i / 10) % 2 == 0;
      if (bits == 8)
        samples.push_back(high ? 228 : 28);
      else
        Put16(samples, high ? 0x6000u : 0xA000u);
    }
  return samples;
}

inline Bytes PcmWave(int frames, int channels, int rate, int bits) {
  return RiffBuilder()
      .Chunk("fmt ", FormatBody(channels, rate, bits))
      .Chunk("data", SquareWave(frames, channels, bits))
      .Build();
}

}  // namespace backendtest
