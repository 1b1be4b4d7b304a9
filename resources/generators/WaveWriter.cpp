#include "LittleEndian.h"
#include "Writers.h"

namespace resgen {

Bytes WavePcm8Mono(std::span<const std::uint8_t> samples, std::uint32_t samplesPerSecond) {
  const std::uint32_t dataBytes = std::uint32_t(samples.size());
  const bool pad = dataBytes % 2 != 0;  // RIFF chunks are word aligned
  Bytes out;
  PutTag(out, "RIFF");
  Put32(out, 4 + (8 + 16) + (8 + dataBytes + (pad ? 1 : 0)));
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // one channel
  Put32(out, samplesPerSecond);
  Put32(out, samplesPerSecond);  // bytes per second: one byte a sample
  Put16(out, 1);                 // block align
  Put16(out, 8);                 // bits per sample
  PutTag(out, "data");
  Put32(out, dataBytes);
  out.insert(out.end(), samples.begin(), samples.end());
  if (pad) out.push_back(0);
  return out;
}

}  // namespace resgen
