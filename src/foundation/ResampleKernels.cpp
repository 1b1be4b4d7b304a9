#include "src/foundation/ResampleKernels.h"

#include <algorithm>
#include <vector>

#include "platform/gdi/Prefetch.h"

namespace zu::detail {

namespace {

// Source bytes of each row reduced between two requests for the next band: a few cache lines,
// so that the requests keep pace with the reads instead of arriving in bursts.
constexpr int kPieceBytes = 256;

std::vector<const TResampleKernel*> FindRunnableKernels() {
  std::vector<const TResampleKernel*> kernels{&ScalarKernel};
#if defined(__x86_64__)
  kernels.push_back(&SSE2Kernel);
  // Also checks that the system saves the wide registers.
  if (__builtin_cpu_supports("avx2")) kernels.push_back(&AVX2Kernel);
#endif
  return kernels;
}

}  // namespace

std::span<const TResampleKernel* const> RunnableKernels() {
  static const std::vector<const TResampleKernel*> kernels = FindRunnableKernels();
  return kernels;
}

const TResampleKernel& BestKernel() {
  static const TResampleKernel& best = *RunnableKernels().back();
  return best;
}

namespace {

// Asks for Bytes bytes from byte At of each of the Scale source rows of a band.
void PrefetchBand(const std::uint8_t* Band, std::ptrdiff_t Pitch, int Scale, std::ptrdiff_t At,
                  std::ptrdiff_t Bytes) {
  for (int r = 0; r < Scale; ++r) {
    const std::uint8_t* first = Band + r * Pitch + At;
    win::gdi::PrefetchBytes(first, first + Bytes);
  }
}

}  // namespace

void ResampleRect(TResampleRow Row, int Scale, void* Dst, int DstPitch, const vcl::TRect& R,
                  const void* Src, int SrcPitch, int X, int Y) {
  if (R.right <= R.left || R.bottom <= R.top) return;
  const int width = R.right - R.left;
  const int rows = R.bottom - R.top;
  auto* dst = static_cast<std::uint8_t*>(Dst) + std::ptrdiff_t(R.left) * 4;
  const auto* src = static_cast<const std::uint8_t*>(Src) + std::ptrdiff_t(X) * 4;
  // Row addresses are computed afresh so that no pointer steps past the last row.
  const auto band = [&](int k) {
    return src + (std::ptrdiff_t(Y) + std::ptrdiff_t(Scale) * k) * SrcPitch;
  };
  const std::size_t sourceBytes = std::size_t(rows) * std::size_t(width) * 4 * Scale * Scale;
  const bool prefetch = sourceBytes > win::gdi::kCachedBytes;
  // From memory, each row goes piece by piece, left to right as the kernels go (so the source
  // may still serve as its own destination); before each piece the same piece of the next band
  // is asked for, and arrives while this one is reduced.
  const int piece = prefetch ? kPieceBytes / (4 * Scale) : width;
  for (int k = 0; k < rows; ++k) {
    std::uint8_t* row = dst + std::ptrdiff_t(R.top + k) * DstPitch;
    const std::uint8_t* from = band(k);
    for (int column = 0; column < width; column += piece) {
      const int count = std::min(piece, width - column);
      const std::ptrdiff_t at = std::ptrdiff_t(column) * Scale * 4;
      if (prefetch && k + 1 < rows) {
        PrefetchBand(band(k + 1), SrcPitch, Scale, at, std::ptrdiff_t(count) * Scale * 4);
      }
      Row(row + std::ptrdiff_t(column) * 4, from + at, SrcPitch, count);
    }
  }
}

}  // namespace zu::detail
