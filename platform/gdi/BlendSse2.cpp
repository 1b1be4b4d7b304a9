// The SSE2 blend kernels, present on every x86-64 processor: four pixels a step, bytes widened
// to 16-bit lanes, the products rounded by one multiply-high, and a saturating pack (which is the
// premultiplied blend's clamp at 255). Tails go to the portable kernels.

#if defined(__x86_64__)

#include <emmintrin.h>

#include "platform/gdi/BlendKernels.h"

namespace win::gdi {
namespace {

__m128i Load(const Pixel* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
void Store(Pixel* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

// round(v / 255) per 16-bit lane, v <= 255 * 255.
__m128i Div255(__m128i v) {
  return _mm_mulhi_epu16(_mm_add_epi16(v, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

__m128i Mix(__m128i s, __m128i d, __m128i alpha, __m128i inverse) {
  return Div255(_mm_add_epi16(_mm_mullo_epi16(s, alpha), _mm_mullo_epi16(d, inverse)));
}

void Sse2Constant(Pixel* d, const Pixel* s, unsigned alpha, std::size_t n) {
  const __m128i a = _mm_set1_epi16(short(alpha));
  const __m128i inverse = _mm_set1_epi16(short(255 - alpha));
  const __m128i zero = _mm_setzero_si128();
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i vs = Load(s + i), vd = Load(d + i);
    const __m128i lo = Mix(_mm_unpacklo_epi8(vs, zero), _mm_unpacklo_epi8(vd, zero), a, inverse);
    const __m128i hi = Mix(_mm_unpackhi_epi8(vs, zero), _mm_unpackhi_epi8(vd, zero), a, inverse);
    Store(d + i, _mm_packus_epi16(lo, hi));
  }
  if (i < n) kScalarBlend.constant(d + i, s + i, alpha, n - i);
}

// Two pixels in 16-bit lanes: the premultiplied source s over d, before the clamp.
__m128i Over(__m128i s, __m128i d) {
  const __m128i sourceAlpha =
      _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), sourceAlpha);
  return _mm_add_epi16(s, Div255(_mm_mullo_epi16(d, keep)));
}

template <bool Scaled>
void Sse2PremultipliedLoop(Pixel* d, const Pixel* s, unsigned alpha, std::size_t n) {
  const __m128i a = _mm_set1_epi16(short(alpha));
  const __m128i zero = _mm_setzero_si128();
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i vs = Load(s + i), vd = Load(d + i);
    __m128i lo = _mm_unpacklo_epi8(vs, zero), hi = _mm_unpackhi_epi8(vs, zero);
    if (Scaled) {
      lo = Div255(_mm_mullo_epi16(lo, a));
      hi = Div255(_mm_mullo_epi16(hi, a));
    }
    Store(d + i, _mm_packus_epi16(Over(lo, _mm_unpacklo_epi8(vd, zero)),
                                  Over(hi, _mm_unpackhi_epi8(vd, zero))));
  }
  if (i < n) kScalarBlend.premultiplied(d + i, s + i, alpha, n - i);
}

// An alpha of 255 leaves the source as it is, so its scaling is skipped.
void Sse2Premultiplied(Pixel* d, const Pixel* s, unsigned alpha, std::size_t n) {
  if (alpha == 255) return Sse2PremultipliedLoop<false>(d, s, alpha, n);
  Sse2PremultipliedLoop<true>(d, s, alpha, n);
}

}  // namespace

const BlendKernel kSse2Blend{"sse2", Sse2Constant, Sse2Premultiplied};

}  // namespace win::gdi

#endif
