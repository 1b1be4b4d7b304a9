#pragma once
// The row loops of the blits, SIMD (SSE2) where they are hot.

#include <cstddef>
#include <cstdint>

namespace win::gdi {

using Pixel = std::uint32_t;

// d = rop3(p, s, d) over n pixels; p or s may be null when the operation does not read them.
void RopRow(std::uint8_t rop3, Pixel* d, const Pixel* s, const Pixel* p, std::size_t n);
// d = round((s * a + d * (255 - a)) / 255) per byte.
void BlendConstantRow(Pixel* d, const Pixel* s, unsigned alpha, std::size_t n);
// Premultiplied source over destination, the source first scaled by `alpha`.
void BlendPremultipliedRow(Pixel* d, const Pixel* s, unsigned alpha, std::size_t n);
// d[i] = s[2 * i] over n pixels.
void TakeEvenPixels(Pixel* d, const Pixel* s, std::size_t n);

// Whether the operation reads the source or the pattern.
constexpr bool RopUsesSource(std::uint8_t rop3) { return ((rop3 >> 2) ^ rop3) & 0x33; }
constexpr bool RopUsesPattern(std::uint8_t rop3) { return ((rop3 >> 4) ^ rop3) & 0x0F; }

}  // namespace win::gdi
