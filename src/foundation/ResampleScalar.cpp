// The portable kernels: one byte lane at a time.

#include "src/foundation/ResampleKernels.h"

namespace zu::detail {

namespace {

template <int Scale>
void ScalarRow(std::uint8_t* Dst, const std::uint8_t* Src, std::ptrdiff_t SrcPitch, int Width) {
  constexpr int shift = Scale == 2 ? 2 : 4;
  for (int column = 0; column < Width; ++column) {
    const std::uint8_t* block = Src + std::ptrdiff_t(column) * Scale * 4;
    unsigned sums[4] = {0, 0, 0, 0};
    for (int row = 0; row < Scale; ++row) {
      const std::uint8_t* pixel = block + row * SrcPitch;
      for (int i = 0; i < Scale * 4; ++i) sums[i % 4] += pixel[i];
    }
    // All four sums are complete before the pixel is stored over the block.
    for (int lane = 0; lane < 4; ++lane) Dst[column * 4 + lane] = std::uint8_t(sums[lane] >> shift);
  }
}

}  // namespace

const TResampleKernel ScalarKernel{"scalar", ScalarRow<2>, ScalarRow<4>};

}  // namespace zu::detail
