#pragma once
// The box resampler kernels behind ZuResample2x32MMX and ZuResample4x32MMX, one set per
// instruction set, and the rectangle walk they share. Every kernel gives the same bytes.

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/vcl/graphics/Geometry.h"

namespace zu::detail {

// Reduces one destination row of Width pixels (Width >= 1) from the source rows starting at
// Src, SrcPitch bytes apart. Loads each block before storing its pixel and reads nothing past
// the blocks, so Dst may lie on the first source row.
using TResampleRow = void (*)(std::uint8_t* Dst, const std::uint8_t* Src, std::ptrdiff_t SrcPitch,
                              int Width);

struct TResampleKernel {
  const char* Name;
  TResampleRow Row2x;
  TResampleRow Row4x;
};

extern const TResampleKernel ScalarKernel;
#if defined(__x86_64__)
extern const TResampleKernel SSE2Kernel;
extern const TResampleKernel AVX2Kernel;
#endif

// The kernels this processor can run, the portable one first.
std::span<const TResampleKernel* const> RunnableKernels();
// The fastest of them.
const TResampleKernel& BestKernel();

// Walks the rows of R with Row and Scale (2 or 4) as the resamplers' contract describes.
void ResampleRect(TResampleRow Row, int Scale, void* Dst, int DstPitch, const vcl::TRect& R,
                  const void* Src, int SrcPitch, int X, int Y);

}  // namespace zu::detail
