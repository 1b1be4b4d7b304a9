// The portable blend kernels, one byte at a time, and the choice among the sets.

#include "platform/gdi/BlendKernels.h"

#include <algorithm>
#include <vector>

namespace win::gdi {
namespace {

unsigned Byte(Pixel p, int shift) { return (p >> shift) & 0xFF; }

// The two weights sum to 255, so the weighted sum stays within 255 * 255, the range Div255 needs,
// and each result fits its byte. With s = 200, d = 100 and alpha = 128, 38300 / 255 rounds to 150.
void ScalarConstant(Pixel* d, const Pixel* s, unsigned alpha, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    Pixel out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      out |= Pixel(Div255(Byte(s[i], shift) * alpha + Byte(d[i], shift) * (255 - alpha))) << shift;
    }
    d[i] = out;
  }
}

void ScalarPremultiplied(Pixel* d, const Pixel* s, unsigned alpha, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    Pixel source = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      source |= Pixel(Div255(Byte(s[i], shift) * alpha)) << shift;
    }
    // Taken after scaling, so the constant alpha also weakens how much the source covers.
    const unsigned keep = 255 - (source >> 24);
    Pixel out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      const unsigned value = Byte(source, shift) + Div255(Byte(d[i], shift) * keep);
      // A colour byte larger than its pixel's alpha can push the sum past 255; unclamped, the
      // carry would spill into the next channel.
      out |= Pixel(std::min(value, 255u)) << shift;
    }
    d[i] = out;
  }
}

// Order matters: BestBlendKernel takes the last entry, so faster sets go later.
std::vector<const BlendKernel*> FindRunnableKernels() {
  std::vector<const BlendKernel*> kernels{&kScalarBlend};
#if defined(__x86_64__)
  kernels.push_back(&kSse2Blend);
  // Also checks that the system saves the wide registers.
  if (__builtin_cpu_supports("avx2")) kernels.push_back(&kAvx2Blend);
#endif
  return kernels;
}

}  // namespace

const BlendKernel kScalarBlend{"scalar", ScalarConstant, ScalarPremultiplied};

std::span<const BlendKernel* const> RunnableBlendKernels() {
  static const std::vector<const BlendKernel*> kernels = FindRunnableKernels();
  return kernels;
}

// The list always holds the portable set, so back() is valid.
const BlendKernel& BestBlendKernel() {
  static const BlendKernel& best = *RunnableBlendKernels().back();
  return best;
}

}  // namespace win::gdi
