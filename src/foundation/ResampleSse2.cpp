// The SSE2 kernels, present on every x86-64 processor: bytes widened to 16-bit lanes, rows and
// neighbouring pixels added, a shift, and a saturating pack (the sums never exceed 255 after
// the shift, so the saturation never bites).

#if defined(__x86_64__)

#include <emmintrin.h>

#include <cstring>

#include "src/foundation/ResampleKernels.h"

namespace zu::detail {

namespace {

__m128i Load16(const std::uint8_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
__m128i Load8(const std::uint8_t* p) {
  return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
}
void Store16(std::uint8_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
void Store8(std::uint8_t* p, __m128i v) { _mm_storel_epi64(reinterpret_cast<__m128i*>(p), v); }
void Store4(std::uint8_t* p, __m128i v) {
  const int pixel = _mm_cvtsi128_si32(v);
  std::memcpy(p, &pixel, 4);
}

// The 16-bit sums of two pixels held as two 64-bit halves: low half + high half, for two
// such vectors at once: [a.lo + a.hi, b.lo + b.hi].
__m128i AddHalves(__m128i a, __m128i b) {
  return _mm_add_epi16(_mm_unpacklo_epi64(a, b), _mm_unpackhi_epi64(a, b));
}

// Two source rows of four pixels each -> the sums of the two 2x2 blocks, [block 0, block 1].
__m128i Sum2x2Pair(__m128i top, __m128i bottom) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i low = _mm_add_epi16(_mm_unpacklo_epi8(top, zero), _mm_unpacklo_epi8(bottom, zero));
  const __m128i high = _mm_add_epi16(_mm_unpackhi_epi8(top, zero), _mm_unpackhi_epi8(bottom, zero));
  return AddHalves(low, high);
}

void Sse2Row2x(std::uint8_t* Dst, const std::uint8_t* Src, std::ptrdiff_t SrcPitch, int Width) {
  const std::uint8_t* top = Src;
  const std::uint8_t* bottom = Src + SrcPitch;
  int column = 0;
  for (; column + 4 <= Width; column += 4) {
    const std::ptrdiff_t at = std::ptrdiff_t(column) * 8;
    const __m128i first = Sum2x2Pair(Load16(top + at), Load16(bottom + at));
    const __m128i second = Sum2x2Pair(Load16(top + at + 16), Load16(bottom + at + 16));
    Store16(Dst + column * 4,
            _mm_packus_epi16(_mm_srli_epi16(first, 2), _mm_srli_epi16(second, 2)));
  }
  if (column + 2 <= Width) {
    const std::ptrdiff_t at = std::ptrdiff_t(column) * 8;
    const __m128i pair = _mm_srli_epi16(Sum2x2Pair(Load16(top + at), Load16(bottom + at)), 2);
    Store8(Dst + column * 4, _mm_packus_epi16(pair, pair));
    column += 2;
  }
  if (column < Width) {
    const std::ptrdiff_t at = std::ptrdiff_t(column) * 8;
    const __m128i zero = _mm_setzero_si128();
    const __m128i rows = _mm_add_epi16(_mm_unpacklo_epi8(Load8(top + at), zero),
                                       _mm_unpacklo_epi8(Load8(bottom + at), zero));
    const __m128i block = _mm_srli_epi16(_mm_add_epi16(rows, _mm_srli_si128(rows, 8)), 2);
    Store4(Dst + column * 4, _mm_packus_epi16(block, block));
  }
}

// The 4x4 block starting at Src, as 16-bit sums split over the two halves (pixels 0 + 2 in
// the low half, 1 + 3 in the high half).
__m128i Sum4x4Halves(const std::uint8_t* Src, std::ptrdiff_t SrcPitch) {
  const __m128i zero = _mm_setzero_si128();
  __m128i sum = zero;
  for (int row = 0; row < 4; ++row) {
    const __m128i pixels = Load16(Src + row * SrcPitch);
    sum = _mm_add_epi16(
        sum, _mm_add_epi16(_mm_unpacklo_epi8(pixels, zero), _mm_unpackhi_epi8(pixels, zero)));
  }
  return sum;
}

// Two neighbouring 4x4 blocks -> their sums, [block 0, block 1].
__m128i Sum4x4Pair(const std::uint8_t* Src, std::ptrdiff_t SrcPitch) {
  return AddHalves(Sum4x4Halves(Src, SrcPitch), Sum4x4Halves(Src + 16, SrcPitch));
}

void Sse2Row4x(std::uint8_t* Dst, const std::uint8_t* Src, std::ptrdiff_t SrcPitch, int Width) {
  int column = 0;
  for (; column + 4 <= Width; column += 4) {
    const std::uint8_t* block = Src + std::ptrdiff_t(column) * 16;
    const __m128i first = _mm_srli_epi16(Sum4x4Pair(block, SrcPitch), 4);
    const __m128i second = _mm_srli_epi16(Sum4x4Pair(block + 32, SrcPitch), 4);
    Store16(Dst + column * 4, _mm_packus_epi16(first, second));
  }
  if (column + 2 <= Width) {
    const __m128i pair = _mm_srli_epi16(Sum4x4Pair(Src + std::ptrdiff_t(column) * 16, SrcPitch), 4);
    Store8(Dst + column * 4, _mm_packus_epi16(pair, pair));
    column += 2;
  }
  if (column < Width) {
    const __m128i halves = Sum4x4Halves(Src + std::ptrdiff_t(column) * 16, SrcPitch);
    const __m128i block = _mm_srli_epi16(_mm_add_epi16(halves, _mm_srli_si128(halves, 8)), 4);
    Store4(Dst + column * 4, _mm_packus_epi16(block, block));
  }
}

}  // namespace

const TResampleKernel SSE2Kernel{"sse2", Sse2Row2x, Sse2Row4x};

}  // namespace zu::detail

#endif
