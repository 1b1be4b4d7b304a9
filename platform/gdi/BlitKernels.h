#pragma once
// The row loops of the blits other than the blends (BlendKernels.h): raster operations, and the
// ways a stretch takes its source columns. SSE2 where they are hot.

#include <cstddef>
#include <cstdint>

#include "platform/gdi/WinTypes.h"

namespace win::gdi {

using Pixel = std::uint32_t;

// d = rop3(p, s, d) over n pixels; p or s may be null when the operation does not read them.
void RopRow(std::uint8_t rop3, Pixel* d, const Pixel* s, const Pixel* p, std::size_t n);

// How a shrinking stretch turns the source pixels a destination pixel stands for into one.
enum class Combine { Sample, And, Or };

// d[i] = s[2 * i] over n pixels.
void TakeEvenPixels(Pixel* d, const Pixel* s, std::size_t n);
// Each source pixel `factor` times, the first one `factor - phase` times (phase < factor):
// d[i] = s[(phase + i) / factor].
void ReplicatePixels(Pixel* d, const Pixel* s, LONG factor, LONG phase, std::size_t n);
// d[i] = s[map[i]].
void GatherPixels(Pixel* d, const Pixel* s, const LONG* map, std::size_t n);
// d[i] = d[i] & s[i] (Combine::And) or d[i] | s[i] (Combine::Or).
void CombineRows(Combine how, Pixel* d, const Pixel* s, std::size_t n);
// d[i] = top[2i] & top[2i + 1] & bottom[2i] & bottom[2i + 1], or with |.
void CombineQuads(Combine how, Pixel* d, const Pixel* top, const Pixel* bottom, std::size_t n);
// Blocks at most two pixels wide and high: with l = to[i] - 1,
// d[i] = top[from[i]] & top[l] & bottom[from[i]] & bottom[l], or with |.
void CombineSmallBlocks(Combine how, Pixel* d, const Pixel* top, const Pixel* bottom,
                        const LONG* from, const LONG* to, std::size_t n);
// d[i] = s[from[i]] & ... & s[to[i] - 1], or with |.
void CombineColumns(Combine how, Pixel* d, const Pixel* s, const LONG* from, const LONG* to,
                    std::size_t n);

// Whether the operation reads the source or the pattern.
constexpr bool RopUsesSource(std::uint8_t rop3) { return ((rop3 >> 2) ^ rop3) & 0x33; }
constexpr bool RopUsesPattern(std::uint8_t rop3) { return ((rop3 >> 4) ^ rop3) & 0x0F; }

}  // namespace win::gdi
