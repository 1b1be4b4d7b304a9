#pragma once
// PNG samples as libpng hands them over and takes them: one byte per sample (bit depths below 8
// unpacked, not scaled) or two big-endian bytes at 16 bits, in PNG channel order (grey, grey
// alpha, red green blue, red green blue alpha, or a palette index).

#include <cstdint>

#include "platform/gdi/codecs/Image.h"

namespace win::codecs {

int SamplesPerPixel(int colorType);

// The largest sample at a bit depth below 16.
constexpr unsigned SampleMax(int depth) { return (1u << depth) - 1; }

// Exact both ways for depths 1, 2, 4 and 8: every smaller maximum divides 255.
constexpr std::uint8_t ScaleSampleTo8(unsigned sample, int depth) {
  return std::uint8_t(sample * 255 / SampleMax(depth));
}
constexpr unsigned ScaleSampleFrom8(std::uint8_t value, int depth) { return value >> (8 - depth); }

// Fills row y of the image's pixels, alpha and palette indices from one row of samples.
void UnpackSampleRow(const std::uint8_t* samples, Image& image, int y);

// Writes row y of the image as samples at the image's bit depth.
void PackSampleRow(const Image& image, int y, std::uint8_t* samples);

}  // namespace win::codecs
