// Raster operations and the column kernels of the stretches.

#include "platform/gdi/BlitKernels.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstring>

namespace win::gdi {
namespace {

// Unaligned access, because the loops start at whatever pixel the caller passes.
__m128i Load(const Pixel* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
void Store(Pixel* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

// Runs `op(p, s, d)` over four pixels at a time and then the tail; `op` is written once with
// bitwise operators, which both __m128i and Pixel support.
template <class Op>
void RopLoop(Pixel* d, const Pixel* s, const Pixel* p, std::size_t n, Op op) {
  // A null s or p reads as zero, which is harmless only because such an operation ignores that
  // operand. Each group of four is loaded before it is stored, so d and s may be the same row.
  std::size_t i = 0;
  const __m128i zero = _mm_setzero_si128();
  for (; i + 4 <= n; i += 4) {
    const __m128i vs = s ? Load(s + i) : zero;
    const __m128i vp = p ? Load(p + i) : zero;
    Store(d + i, op(vp, vs, Load(d + i)));
  }
  for (; i < n; ++i) d[i] = op(p ? p[i] : Pixel(0), s ? s[i] : Pixel(0), d[i]);
}

// Ors together one term for each set bit of rop3, each term being true for just one combination of
// p, s and d. For 0xCA, bits 1 and 3 give d where p is 0, and bits 6 and 7 give s where p is 1, so
// the pattern selects between source and destination.
template <class V>
V Generic(std::uint8_t rop3, V p, V s, V d) {
  // Makes zero for a vector and a plain pixel alike, without a constant for each type.
  V result = p ^ p;
  for (int k = 0; k < 8; ++k) {
    if (!(rop3 & (1 << k))) continue;
    result |= ((k & 4) ? p : ~p) & ((k & 2) ? s : ~s) & ((k & 1) ? d : ~d);
  }
  return result;
}

}  // namespace

void RopRow(std::uint8_t rop3, Pixel* d, const Pixel* s, const Pixel* p, std::size_t n) {
  switch (rop3) {
    case 0xCC:  // SRCCOPY
      // The source may be the same row shifted sideways, so this must be memmove. The pattern copy
      // below uses memcpy and therefore needs p to lie apart from d.
      if (d != s) std::memmove(d, s, n * sizeof(Pixel));
      return;
    case 0xF0:  // PATCOPY
      std::memcpy(d, p, n * sizeof(Pixel));
      return;
    case 0x00:
      std::fill(d, d + n, Pixel(0));
      return;
    case 0xFF:
      std::fill(d, d + n, ~Pixel(0));
      return;
    case 0xAA:  // the destination unchanged
      return;
    // Codes that ignore the pattern have two equal hex digits. Here E is 1110: the result is set
    // for every pairing of s and d except both zero, which is s | d.
    case 0xEE:
      return RopLoop(d, s, p, n, [](auto, auto s, auto d) { return s | d; });
    case 0x88:
      return RopLoop(d, s, p, n, [](auto, auto s, auto d) { return s & d; });
    case 0x66:
      return RopLoop(d, s, p, n, [](auto, auto s, auto d) { return s ^ d; });
    // Bits 2 and 6 are set, the two cases with s = 1 and d = 0, whatever p is.
    case 0x44:
      return RopLoop(d, s, p, n, [](auto, auto s, auto d) { return s & ~d; });
    case 0x33:
      return RopLoop(d, s, p, n, [](auto, auto s, auto) { return ~s; });
    case 0x11:
      return RopLoop(d, s, p, n, [](auto, auto s, auto d) { return ~(s | d); });
    case 0xC0:
      return RopLoop(d, s, p, n, [](auto p, auto s, auto) { return p & s; });
    case 0xBB:
      return RopLoop(d, s, p, n, [](auto, auto s, auto d) { return ~s | d; });
    // Only bit 2 is clear, so the result is 0 just where p = 0, s = 1 and d = 0.
    case 0xFB:
      return RopLoop(d, s, p, n, [](auto p, auto s, auto d) { return p | ~s | d; });
    case 0x5A:
      return RopLoop(d, s, p, n, [](auto p, auto, auto d) { return p ^ d; });
    case 0x55:
      return RopLoop(d, s, p, n, [](auto, auto, auto d) { return ~d; });
    default:
      return RopLoop(d, s, p, n, [rop3](auto p, auto s, auto d) { return Generic(rop3, p, s, d); });
  }
}

// The shuffle takes lanes 0 and 2 of two neighbouring vectors, giving s[0], s[2], s[4] and s[6]
// for the first group. The float casts only relabel the bits. The vector loop reads whole pairs,
// so s must hold 2n readable pixels, one more than the scalar formula needs.
void TakeEvenPixels(Pixel* d, const Pixel* s, std::size_t n) {
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128 a = _mm_castsi128_ps(Load(s + 2 * i));
    const __m128 b = _mm_castsi128_ps(Load(s + 2 * i + 4));
    Store(d + i, _mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0))));
  }
  for (; i < n; ++i) d[i] = s[2 * i];
}

void ReplicatePixels(Pixel* d, const Pixel* s, LONG factor, LONG phase, std::size_t n) {
  std::size_t i = 0;
  // Finishes the run that began before d, so the loops below can start on a fresh source pixel.
  // With factor 3 and phase 1, s[0] is written twice before s moves on.
  for (; phase != 0 && i < n; ++i) {
    d[i] = *s;
    if (++phase == factor) {
      phase = 0;
      ++s;
    }
  }
  if (factor == 2) {
    // Four source pixels a, b, c, d become a a b b and c c d d. The bound on i also keeps the load
    // within the source pixels that are needed.
    for (; i + 8 <= n; i += 8, s += 4) {
      const __m128i v = Load(s);
      Store(d + i, _mm_unpacklo_epi32(v, v));
      Store(d + i + 4, _mm_unpackhi_epi32(v, v));
    }
  } else if (factor == 4) {
    for (; i + 16 <= n; i += 16, s += 4) {
      const __m128i v = Load(s);
      Store(d + i, _mm_shuffle_epi32(v, _MM_SHUFFLE(0, 0, 0, 0)));
      Store(d + i + 4, _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 1, 1, 1)));
      Store(d + i + 8, _mm_shuffle_epi32(v, _MM_SHUFFLE(2, 2, 2, 2)));
      Store(d + i + 12, _mm_shuffle_epi32(v, _MM_SHUFFLE(3, 3, 3, 3)));
    }
  }
  // Serves all other factors and the remainder of the two vector loops; the last run is cut short
  // when n ends inside it.
  for (; i < n; ++s) {
    const std::size_t run = std::min(n - i, std::size_t(factor));
    std::fill_n(d + i, run, *s);
    i += run;
  }
}

// The map counts from s and may run in any order, so mirrored stretches work too.
void GatherPixels(Pixel* d, const Pixel* s, const LONG* map, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) d[i] = s[map[i]];
}

// Accumulates into d, which must already hold an earlier row. Any value but Combine::And acts as
// Or, so Sample has to be handled before this call.
void CombineRows(Combine how, Pixel* d, const Pixel* s, std::size_t n) {
  if (how == Combine::And) {
    RopLoop(d, s, nullptr, n, [](auto, auto s, auto d) { return s & d; });
  } else {
    RopLoop(d, s, nullptr, n, [](auto, auto s, auto d) { return s | d; });
  }
}

// Combines the two rows first, then neighbouring columns: the shuffles gather columns 0, 2, 4, 6
// and 1, 3, 5, 7, so each lane meets its partner.
void CombineQuads(Combine how, Pixel* d, const Pixel* top, const Pixel* bottom, std::size_t n) {
  const bool both = how == Combine::And;
  const auto combine = [both](__m128i a, __m128i b) {
    return both ? _mm_and_si128(a, b) : _mm_or_si128(a, b);
  };
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128 a = _mm_castsi128_ps(combine(Load(top + 2 * i), Load(bottom + 2 * i)));
    const __m128 b = _mm_castsi128_ps(combine(Load(top + 2 * i + 4), Load(bottom + 2 * i + 4)));
    Store(d + i, combine(_mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0))),
                         _mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1)))));
  }
  for (; i < n; ++i) {
    const Pixel* t = top + 2 * i;
    const Pixel* u = bottom + 2 * i;
    d[i] = both ? t[0] & t[1] & u[0] & u[1] : t[0] | t[1] | u[0] | u[1];
  }
}

// Reads just the corners of each block. A block one pixel wide has f == l, and one row can be
// passed as both top and bottom; repeating a pixel under & or | changes nothing. A third column
// between f and l would be missed.
void CombineSmallBlocks(Combine how, Pixel* d, const Pixel* top, const Pixel* bottom,
                        const LONG* from, const LONG* to, std::size_t n) {
  if (how == Combine::And) {
    for (std::size_t i = 0; i < n; ++i) {
      const LONG f = from[i], l = to[i] - 1;
      d[i] = top[f] & top[l] & bottom[f] & bottom[l];
    }
  } else {
    for (std::size_t i = 0; i < n; ++i) {
      const LONG f = from[i], l = to[i] - 1;
      d[i] = top[f] | top[l] | bottom[f] | bottom[l];
    }
  }
}

// Handles ranges of any width, but none may be empty, since s[from[i]] is read before the bound is
// tested. MakeBlitAxis keeps every range at least one pixel long.
void CombineColumns(Combine how, Pixel* d, const Pixel* s, const LONG* from, const LONG* to,
                    std::size_t n) {
  const bool both = how == Combine::And;
  for (std::size_t i = 0; i < n; ++i) {
    Pixel p = s[from[i]];
    for (LONG x = from[i] + 1; x < to[i]; ++x) p = both ? p & s[x] : p | s[x];
    d[i] = p;
  }
}

}  // namespace win::gdi
