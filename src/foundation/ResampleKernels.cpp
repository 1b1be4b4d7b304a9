#include "src/foundation/ResampleKernels.h"

#include <vector>

namespace zu::detail {

namespace {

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

void ResampleRect(TResampleRow Row, int Scale, void* Dst, int DstPitch, const vcl::TRect& R,
                  const void* Src, int SrcPitch, int X, int Y) {
  if (R.right <= R.left || R.bottom <= R.top) return;
  const int width = R.right - R.left;
  auto* dst = static_cast<std::uint8_t*>(Dst) + std::ptrdiff_t(R.left) * 4;
  const auto* src = static_cast<const std::uint8_t*>(Src) + std::ptrdiff_t(X) * 4;
  // Row addresses are computed afresh so that no pointer steps past the last row.
  for (int k = 0; k < R.bottom - R.top; ++k) {
    Row(dst + std::ptrdiff_t(R.top + k) * DstPitch,
        src + (std::ptrdiff_t(Y) + std::ptrdiff_t(Scale) * k) * SrcPitch, SrcPitch, width);
  }
}

}  // namespace zu::detail
