#include "platform/gdi/BlitKernels.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstring>

namespace win::gdi {
namespace {

// Runs `op(p, s, d)` over four pixels at a time and then the tail; `op` is written once with
// bitwise operators, which both __m128i and Pixel support.
template <class Op>
void RopLoop(Pixel* d, const Pixel* s, const Pixel* p, std::size_t n, Op op) {
  std::size_t i = 0;
  const __m128i zero = _mm_setzero_si128();
  for (; i + 4 <= n; i += 4) {
    const __m128i vs = s ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)) : zero;
    const __m128i vp = p ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)) : zero;
    const __m128i vd = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), op(vp, vs, vd));
  }
  for (; i < n; ++i) d[i] = op(p ? p[i] : Pixel(0), s ? s[i] : Pixel(0), d[i]);
}

template <class V>
V Generic(std::uint8_t rop3, V p, V s, V d) {
  V result = p ^ p;
  for (int k = 0; k < 8; ++k) {
    if (!(rop3 & (1 << k))) continue;
    result |= ((k & 4) ? p : ~p) & ((k & 2) ? s : ~s) & ((k & 1) ? d : ~d);
  }
  return result;
}

// round(v / 255) for v = x * y + z * w with x + ... at most 255 * 255, exactly.
inline unsigned Div255(unsigned v) {
  v += 128;
  return (v + (v >> 8)) >> 8;
}

inline __m128i Div255(__m128i v) {
  v = _mm_add_epi16(v, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
}

}  // namespace

void RopRow(std::uint8_t rop3, Pixel* d, const Pixel* s, const Pixel* p, std::size_t n) {
  switch (rop3) {
    case 0xCC:  // SRCCOPY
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
    case 0xEE:
      return RopLoop(d, s, p, n, [](auto, auto s, auto d) { return s | d; });
    case 0x88:
      return RopLoop(d, s, p, n, [](auto, auto s, auto d) { return s & d; });
    case 0x66:
      return RopLoop(d, s, p, n, [](auto, auto s, auto d) { return s ^ d; });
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

void BlendConstantRow(Pixel* d, const Pixel* s, unsigned alpha, std::size_t n) {
  if (alpha == 0) return;
  if (alpha == 255) {
    std::memmove(d, s, n * sizeof(Pixel));
    return;
  }
  const __m128i a = _mm_set1_epi16(short(alpha));
  const __m128i inverse = _mm_set1_epi16(short(255 - alpha));
  const __m128i zero = _mm_setzero_si128();
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i vs = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    const __m128i vd = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    const __m128i lo = Div255(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(vs, zero), a),
                                            _mm_mullo_epi16(_mm_unpacklo_epi8(vd, zero), inverse)));
    const __m128i hi = Div255(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(vs, zero), a),
                                            _mm_mullo_epi16(_mm_unpackhi_epi8(vd, zero), inverse)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(lo, hi));
  }
  for (; i < n; ++i) {
    Pixel out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      const unsigned sc = (s[i] >> shift) & 0xFF, dc = (d[i] >> shift) & 0xFF;
      out |= Pixel(Div255(sc * alpha + dc * (255 - alpha))) << shift;
    }
    d[i] = out;
  }
}

void BlendPremultipliedRow(Pixel* d, const Pixel* s, unsigned alpha, std::size_t n) {
  if (alpha == 0) return;
  for (std::size_t i = 0; i < n; ++i) {
    Pixel source = s[i];
    if (alpha != 255) {
      Pixel scaled = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        scaled |= Pixel(Div255(((source >> shift) & 0xFF) * alpha)) << shift;
      }
      source = scaled;
    }
    const unsigned keep = 255 - (source >> 24);
    if (keep == 0) {
      d[i] = source;
      continue;
    }
    Pixel out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      const unsigned value = ((source >> shift) & 0xFF) + Div255(((d[i] >> shift) & 0xFF) * keep);
      out |= Pixel(std::min(value, 255u)) << shift;
    }
    d[i] = out;
  }
}

void TakeEvenPixels(Pixel* d, const Pixel* s, std::size_t n) {
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128 a = _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 2 * i)));
    const __m128 b =
        _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 2 * i + 4)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i),
                     _mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0))));
  }
  for (; i < n; ++i) d[i] = s[2 * i];
}

}  // namespace win::gdi
