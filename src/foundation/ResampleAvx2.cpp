// The AVX2 kernels, chosen at run time. A byte shuffle puts the same channel of neighbouring
// pixels side by side so that one multiply-add with ones sums them into 16-bit lanes; rows
// are then added, shifted and packed, and a final permute undoes the lane split of the packs.
// Widths that do not fill a whole step go to the SSE2 kernels, which give the same bytes.

#if defined(__x86_64__)

#include <immintrin.h>

#include "src/foundation/ResampleKernels.h"

#define ZU_AVX2 __attribute__((target("avx2")))

namespace zu::detail {

namespace {

ZU_AVX2 __m256i Load32(const std::uint8_t* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
ZU_AVX2 void Store32(std::uint8_t* p, __m256i v) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

// Per 128-bit lane of four pixels p0..p3: the channels of p0 and p1 paired, then of p2 and p3.
ZU_AVX2 __m256i PairShuffle() {
  return _mm256_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15,  //
                          0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15);
}
// Per lane: the four pixels transposed, so each channel's four bytes lie together.
ZU_AVX2 __m256i QuadShuffle() {
  return _mm256_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15,  //
                          0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15);
}

// Neighbouring bytes of the shuffled pixels added into 16-bit lanes.
ZU_AVX2 __m256i PairSums(const std::uint8_t* p, __m256i shuffle) {
  return _mm256_maddubs_epi16(_mm256_shuffle_epi8(Load32(p), shuffle), _mm256_set1_epi8(1));
}

// 16 source pixels of two rows -> 8 destination pixels.
ZU_AVX2 void Avx2Row2x(std::uint8_t* Dst, const std::uint8_t* Src, std::ptrdiff_t SrcPitch,
                       int Width) {
  const __m256i shuffle = PairShuffle();
  const std::uint8_t* top = Src;
  const std::uint8_t* bottom = Src + SrcPitch;
  int column = 0;
  for (; column + 8 <= Width; column += 8) {
    const std::ptrdiff_t at = std::ptrdiff_t(column) * 8;
    // Lanes of `first`: pixels 0, 1 | 2, 3; of `second`: 4, 5 | 6, 7.
    const __m256i first =
        _mm256_add_epi16(PairSums(top + at, shuffle), PairSums(bottom + at, shuffle));
    const __m256i second =
        _mm256_add_epi16(PairSums(top + at + 32, shuffle), PairSums(bottom + at + 32, shuffle));
    const __m256i packed =
        _mm256_packus_epi16(_mm256_srli_epi16(first, 2), _mm256_srli_epi16(second, 2));
    Store32(Dst + column * 4, _mm256_permute4x64_epi64(packed, _MM_SHUFFLE(3, 1, 2, 0)));
  }
  if (column < Width) {
    SSE2Kernel.Row2x(Dst + column * 4, Src + std::ptrdiff_t(column) * 8, SrcPitch, Width - column);
  }
}

// The four rows of two neighbouring 4x4 blocks -> their sums as 32-bit lanes, one block per
// 128-bit lane.
ZU_AVX2 __m256i Sum4x4Pair(const std::uint8_t* Src, std::ptrdiff_t SrcPitch, __m256i shuffle) {
  __m256i sums = PairSums(Src, shuffle);
  for (int row = 1; row < 4; ++row)
    sums = _mm256_add_epi16(sums, PairSums(Src + row * SrcPitch, shuffle));
  return _mm256_srli_epi32(_mm256_madd_epi16(sums, _mm256_set1_epi16(1)), 4);
}

// 32 source pixels of four rows -> 8 destination pixels.
ZU_AVX2 void Avx2Row4x(std::uint8_t* Dst, const std::uint8_t* Src, std::ptrdiff_t SrcPitch,
                       int Width) {
  const __m256i shuffle = QuadShuffle();
  const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
  int column = 0;
  for (; column + 8 <= Width; column += 8) {
    const std::uint8_t* block = Src + std::ptrdiff_t(column) * 16;
    // Lanes: pixels 0 | 1, 2 | 3, 4 | 5, 6 | 7.
    const __m256i b01 = Sum4x4Pair(block, SrcPitch, shuffle);
    const __m256i b23 = Sum4x4Pair(block + 32, SrcPitch, shuffle);
    const __m256i b45 = Sum4x4Pair(block + 64, SrcPitch, shuffle);
    const __m256i b67 = Sum4x4Pair(block + 96, SrcPitch, shuffle);
    // Lanes after the packs: pixels 0, 2, 4, 6 | 1, 3, 5, 7.
    const __m256i packed =
        _mm256_packus_epi16(_mm256_packs_epi32(b01, b23), _mm256_packs_epi32(b45, b67));
    Store32(Dst + column * 4, _mm256_permutevar8x32_epi32(packed, order));
  }
  if (column < Width) {
    SSE2Kernel.Row4x(Dst + column * 4, Src + std::ptrdiff_t(column) * 16, SrcPitch, Width - column);
  }
}

}  // namespace

const TResampleKernel AVX2Kernel{"avx2", Avx2Row2x, Avx2Row4x};

}  // namespace zu::detail

#endif
