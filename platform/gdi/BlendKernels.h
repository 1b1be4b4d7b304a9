#pragma once
// The row loops of AlphaBlend, one set per instruction set; the fastest one the processor runs
// is chosen at run time, and every set gives the same bytes as the portable one.
//
// Every division by 255 rounds to nearest, exactly: round(v / 255) = ((v + 128) * 257) >> 16
// for every v up to 255 * 255, which a product of two bytes never exceeds.

#include <cstddef>
#include <cstdint>
#include <span>

namespace win::gdi {

using Pixel = std::uint32_t;

// One row of n pixels; d and s do not overlap.
using BlendRow = void (*)(Pixel* d, const Pixel* s, unsigned alpha, std::size_t n);

struct BlendKernel {
  const char* name;
  // Per byte: d = round((s * alpha + d * (255 - alpha)) / 255).
  BlendRow constant;
  // Premultiplied source over destination: s' = round(s * alpha / 255) per byte, then per byte
  // d = min(255, s' + round(d * (255 - alpha of s') / 255)).
  BlendRow premultiplied;
};

extern const BlendKernel kScalarBlend;
#if defined(__x86_64__)
extern const BlendKernel kSse2Blend;
extern const BlendKernel kAvx2Blend;
#endif

// The kernels this processor can run, the portable one first.
std::span<const BlendKernel* const> RunnableBlendKernels();
// The fastest of them.
const BlendKernel& BestBlendKernel();

// round(v / 255) for v <= 255 * 255.
constexpr unsigned Div255(unsigned v) { return ((v + 128) * 257) >> 16; }

}  // namespace win::gdi
