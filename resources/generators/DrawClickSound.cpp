// WAVE resource 1001: the click the button and the category group play, 1258 samples (57 ms) of
// mono 8-bit PCM at 22050 Hz. A struck-key sound: a short burst of noise for the attack over two
// damped tones, decaying to silence well before the end. A whole RIFF/WAVE file.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "Writers.h"

namespace {

constexpr std::uint32_t kRate = 22050;
constexpr std::size_t kSamples = 1258;
constexpr double kPeak = 100.0;  // of the 127 steps either side of silence

// A fixed pseudo-random sequence in [-1, 1], so that every build draws the same click.
class Noise {
 public:
  double Next() {
    FState = FState * 1664525u + 1013904223u;
    return double(FState >> 8) / double(1u << 23) - 1.0;
  }

 private:
  std::uint32_t FState = 0x2545F491u;
};

std::vector<std::uint8_t> DrawClick() {
  Noise noise;
  std::vector<std::uint8_t> samples(kSamples);
  for (std::size_t i = 0; i < kSamples; ++i) {
    const double t = double(i) / kRate;
    const double attack = 1.0 - std::exp(-t / 0.0003);
    const double body = attack * std::exp(-t / 0.009) *
                        (0.7 * std::sin(2 * std::numbers::pi * 1800 * t) +
                         0.3 * std::sin(2 * std::numbers::pi * 4100 * t));
    const double transient = 0.35 * std::exp(-t / 0.001) * noise.Next();
    const double value = std::clamp(128.0 + kPeak * (body + transient), 0.0, 255.0);
    samples[i] = std::uint8_t(std::lround(value));
  }
  return samples;
}

}  // namespace

int main(int argc, char** argv) {
  return resgen::RunGenerator(argc, argv, [] { return resgen::WavePcm8Mono(DrawClick(), kRate); });
}
