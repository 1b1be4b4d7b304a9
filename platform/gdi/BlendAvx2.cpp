// The AVX2 blend kernels, chosen at run time: the SSE2 kernels' arithmetic on eight pixels a
// step. Unpacks and packs both work within 128-bit lanes, so the pixels come back in order.
// Tails go to the SSE2 kernels, which give the same bytes.

#if defined(__x86_64__)

#include <immintrin.h>

#include "platform/gdi/BlendKernels.h"

#define ZU_AVX2 __attribute__((target("avx2")))

namespace win::gdi {
namespace {

ZU_AVX2 __m256i Load(const Pixel* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
ZU_AVX2 void Store(Pixel* p, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }

// round(v / 255) per 16-bit lane, v <= 255 * 255.
ZU_AVX2 __m256i Div255(__m256i v) {
  return _mm256_mulhi_epu16(_mm256_add_epi16(v, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

ZU_AVX2 __m256i Mix(__m256i s, __m256i d, __m256i alpha, __m256i inverse) {
  return Div255(_mm256_add_epi16(_mm256_mullo_epi16(s, alpha), _mm256_mullo_epi16(d, inverse)));
}

ZU_AVX2 void Avx2Constant(Pixel* d, const Pixel* s, unsigned alpha, std::size_t n) {
  const __m256i a = _mm256_set1_epi16(short(alpha));
  const __m256i inverse = _mm256_set1_epi16(short(255 - alpha));
  const __m256i zero = _mm256_setzero_si256();
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i vs = Load(s + i), vd = Load(d + i);
    const __m256i lo =
        Mix(_mm256_unpacklo_epi8(vs, zero), _mm256_unpacklo_epi8(vd, zero), a, inverse);
    const __m256i hi =
        Mix(_mm256_unpackhi_epi8(vs, zero), _mm256_unpackhi_epi8(vd, zero), a, inverse);
    Store(d + i, _mm256_packus_epi16(lo, hi));
  }
  if (i < n) kSse2Blend.constant(d + i, s + i, alpha, n - i);
}

// Two pixels per 128-bit lane in 16-bit lanes: the premultiplied source s over d, before the
// clamp.
ZU_AVX2 __m256i Over(__m256i s, __m256i d) {
  const __m256i sourceAlpha = _mm256_shufflehi_epi16(
      _mm256_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  const __m256i keep = _mm256_sub_epi16(_mm256_set1_epi16(255), sourceAlpha);
  return _mm256_add_epi16(s, Div255(_mm256_mullo_epi16(d, keep)));
}

template <bool Scaled>
ZU_AVX2 void Avx2PremultipliedLoop(Pixel* d, const Pixel* s, unsigned alpha, std::size_t n) {
  const __m256i a = _mm256_set1_epi16(short(alpha));
  const __m256i zero = _mm256_setzero_si256();
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i vs = Load(s + i), vd = Load(d + i);
    __m256i lo = _mm256_unpacklo_epi8(vs, zero), hi = _mm256_unpackhi_epi8(vs, zero);
    if (Scaled) {
      lo = Div255(_mm256_mullo_epi16(lo, a));
      hi = Div255(_mm256_mullo_epi16(hi, a));
    }
    Store(d + i, _mm256_packus_epi16(Over(lo, _mm256_unpacklo_epi8(vd, zero)),
                                     Over(hi, _mm256_unpackhi_epi8(vd, zero))));
  }
  if (i < n) kSse2Blend.premultiplied(d + i, s + i, alpha, n - i);
}

// An alpha of 255 leaves the source as it is, so its scaling is skipped.
ZU_AVX2 void Avx2Premultiplied(Pixel* d, const Pixel* s, unsigned alpha, std::size_t n) {
  if (alpha == 255) return Avx2PremultipliedLoop<false>(d, s, alpha, n);
  Avx2PremultipliedLoop<true>(d, s, alpha, n);
}

}  // namespace

const BlendKernel kAvx2Blend{"avx2", Avx2Constant, Avx2Premultiplied};

}  // namespace win::gdi

#endif
