/*
 * Checks the 2x and 4x picture reducers byte for byte against a plain reference implementation.
 * Resamplers wraps the public function and each runnable kernel in one call signature, so every
 * test runs the same cases through all of them. A TRun describes one case; CompareWithReference
 * builds its pictures, runs both sides and returns the first differing byte. Whole buffers are
 * compared, so a write outside the target rectangle counts as a difference too.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "src/foundation/ResampleKernels.h"
#include "src/foundation/ZuUtils.h"

namespace {

using vcl::TRect;
using TResampler = std::function<void(void* Dst, int DstPitch, const TRect& R, const void* Src,
                                      int SrcPitch, int X, int Y)>;

struct TNamedResampler {
  std::string Name;
  TResampler Resample;
};

// The public entry point and every kernel this processor can run.
std::vector<TNamedResampler> Resamplers(int Scale) {
  std::vector<TNamedResampler> all{
      {"public", Scale == 2 ? zu::ZuResample2x32MMX : zu::ZuResample4x32MMX}};
  for (const zu::detail::TResampleKernel* kernel : zu::detail::RunnableKernels()) {
    const zu::detail::TResampleRow row = Scale == 2 ? kernel->Row2x : kernel->Row4x;
    // Captures by value, because the wrapper outlives the loop variables.
    all.push_back({kernel->Name, [row, Scale](void* Dst, int DstPitch, const TRect& R,
                                              const void* Src, int SrcPitch, int X, int Y) {
                     zu::detail::ResampleRect(row, Scale, Dst, DstPitch, R, Src, SrcPitch, X, Y);
                   }});
  }
  return all;
}

// The contract written out directly: the truncated mean of each byte over the block.
void ReferenceResample(int Scale, std::uint8_t* Dst, int DstPitch, const TRect& R,
                       const std::uint8_t* Src, int SrcPitch, int X, int Y) {
  for (int k = 0; k < R.bottom - R.top; ++k) {
    for (int j = 0; j < R.right - R.left; ++j) {
      for (int lane = 0; lane < 4; ++lane) {
        unsigned sum = 0;
        for (int a = 0; a < Scale; ++a) {
          for (int b = 0; b < Scale; ++b) {
            // X and Y are in source pixels and are not scaled. The casts keep the offset signed
            // and wide, which a negative pitch needs.
            sum += Src[std::ptrdiff_t(Y + Scale * k + a) * SrcPitch +
                       std::ptrdiff_t(X + Scale * j + b) * 4 + lane];
          }
        }
        // Integer division truncates. The largest sum is 16 * 255 = 4080, so nothing overflows.
        Dst[std::ptrdiff_t(R.top + k) * DstPitch + std::ptrdiff_t(R.left + j) * 4 + lane] =
            std::uint8_t(sum / unsigned(Scale * Scale));
      }
    }
  }
}

// The rows of a picture in one allocation, top-down or bottom-up; Offset is the position of
// row 0 in Bytes and Pitch the signed distance to the next row.
struct TPicture {
  // For 2 by 3 pixels bottom-up, Bytes holds 24 bytes, row 0 starts at 16 and the pitch is -8, so
  // row 2 starts at 0.
  TPicture(int Width, int Height, bool BottomUp)
      : Bytes(std::size_t(Width) * std::size_t(Height) * 4),
        Offset(BottomUp ? std::ptrdiff_t(Height - 1) * Width * 4 : 0),
        Pitch(BottomUp ? -Width * 4 : Width * 4) {}
  std::uint8_t* Row0() { return Bytes.data() + Offset; }
  std::vector<std::uint8_t> Bytes;
  std::ptrdiff_t Offset;
  int Pitch;
};

// Both vectors must have the same size, as only the length of A is walked.
std::ptrdiff_t FirstDifference(const std::vector<std::uint8_t>& A,
                               const std::vector<std::uint8_t>& B) {
  for (std::size_t i = 0; i < A.size(); ++i) {
    if (A[i] != B[i]) return std::ptrdiff_t(i);
  }
  return -1;
}

enum class TData { Random, Zeros, Full };
// InPlace writes over the source's rows with their own pitch. InPlacePacked also starts at row 0
// but puts the reduced rows directly behind one another.
enum class TPlacement { Separate, InPlace, InPlacePacked };

void Fill(std::vector<std::uint8_t>& Bytes, TData Data, std::mt19937& Random) {
  for (std::uint8_t& byte : Bytes) {
    byte = Data == TData::Random ? std::uint8_t(Random()) : Data == TData::Full ? 255 : 0;
  }
}

struct TRun {
  int Scale, Width, Height;
  bool BottomUp;
  TPlacement Placement;
  TData Data;
  std::string Describe(const std::string& Resampler) const {
    std::ostringstream text;
    text << Resampler << " " << Scale << "x, " << Width << "x" << Height
         << (BottomUp ? " bottom-up" : " top-down") << " placement " << int(Placement) << " data "
         << int(Data);
    return text.str();
  }
};

// Runs Resample and the reference on the same input; answers the first differing byte or -1.
std::ptrdiff_t CompareWithReference(const TRun& Run, const TResampler& Resample,
                                    std::mt19937& Random) {
  const int s = Run.Scale;
  if (Run.Placement == TPlacement::Separate) {
    // Reading starts at (1, 2) and writing at (2, 1); the blocks end at the source's last byte.
    constexpr int kX = 1, kY = 2;
    // With scale 2 and width 3 a row has 7 pixels, and the blocks cover columns 1 to 6.
    TPicture src(s * Run.Width + kX, s * Run.Height + kY, Run.BottomUp);
    // Leaves a border around the target: two columns to the left, one to the right, and one row
    // above and below.
    TPicture dst(Run.Width + 3, Run.Height + 2, Run.BottomUp);
    Fill(src.Bytes, Run.Data, Random);
    Fill(dst.Bytes, TData::Random, Random);
    // Copied after the random fill, so the border must keep its bytes for the comparison to pass.
    std::vector<std::uint8_t> expected = dst.Bytes;
    const TRect r{2, 1, 2 + Run.Width, 1 + Run.Height};
    ReferenceResample(s, expected.data() + dst.Offset, dst.Pitch, r, src.Row0(), src.Pitch, kX, kY);
    Resample(dst.Row0(), dst.Pitch, r, src.Row0(), src.Pitch, kX, kY);
    return FirstDifference(dst.Bytes, expected);
  }
  TPicture picture(s * Run.Width, s * Run.Height, Run.BottomUp);
  Fill(picture.Bytes, Run.Data, Random);
  // The reference reads from this untouched copy, while the resampler gets a single buffer for
  // both sides and must read each block before overwriting it.
  const std::vector<std::uint8_t> source = picture.Bytes;
  std::vector<std::uint8_t> expected = picture.Bytes;
  const int sign = Run.BottomUp ? -1 : 1;
  // With scale 2 and width 3 the source pitch is 24 bytes and the packed one 12, negated for
  // bottom-up pictures.
  const int dstPitch = Run.Placement == TPlacement::InPlace ? picture.Pitch : sign * Run.Width * 4;
  const TRect r{0, 0, Run.Width, Run.Height};
  ReferenceResample(s, expected.data() + picture.Offset, dstPitch, r,
                    source.data() + picture.Offset, picture.Pitch, 0, 0);
  Resample(picture.Row0(), dstPitch, r, picture.Row0(), picture.Pitch, 0, 0);
  return FirstDifference(picture.Bytes, expected);
}

TEST(ResampleTest, MatchesTheReferenceByteForByte) {
  // The fixed seed makes failures repeatable. One generator feeds all cases in turn, so changing
  // the loops also changes the data of later cases.
  std::mt19937 random(20240611);
  for (int scale : {2, 4}) {
    for (const TNamedResampler& resampler : Resamplers(scale)) {
      // Running through every width up to 33 gives vector code many different remainders at the
      // end of a row.
      for (int width = 1; width <= 33; ++width) {
        for (int height : {1, 3}) {
          for (bool bottomUp : {false, true}) {
            for (TPlacement placement :
                 {TPlacement::Separate, TPlacement::InPlace, TPlacement::InPlacePacked}) {
              for (TData data : {TData::Random, TData::Zeros, TData::Full}) {
                const TRun run{scale, width, height, bottomUp, placement, data};
                const std::ptrdiff_t at = CompareWithReference(run, resampler.Resample, random);
                if (at >= 0)
                  ADD_FAILURE() << run.Describe(resampler.Name) << ": first difference at byte "
                                << at;
              }
            }
          }
        }
      }
    }
  }
}

// Sources beyond the caches are reduced piece by piece while the next band is asked for; widths
// that are no multiple of a piece, in place and apart, still give the reference's bytes.
TEST(ResampleTest, PicturesFromMemoryMatchTheReference) {
  std::mt19937 random(20240612);
  // Each source takes about 4.3 million bytes: the first is 522 * 2060 pixels of 4 bytes, the
  // second 525 * 2082 with its margins.
  const TRun runs[] = {
      {2, 261, 1030, true, TPlacement::InPlace, TData::Random},
      {4, 131, 520, false, TPlacement::Separate, TData::Random},
  };
  for (const TRun& run : runs) {
    for (const TNamedResampler& resampler : Resamplers(run.Scale)) {
      const std::ptrdiff_t at = CompareWithReference(run, resampler.Resample, random);
      EXPECT_LT(at, 0) << run.Describe(resampler.Name) << ": first difference at byte " << at;
    }
  }
}

TEST(ResampleTest, BlockExamples) {
  struct Case {
    const char* Name;
    int Scale;
    std::vector<std::uint32_t> Block;  // row by row, 0xAARRGGBB
    // In the second case the top lane is (30 + 34 + 38 + 42) / 4 = 36, or 0x24. The alternating
    // block sums to 8 * 255 = 2040 per lane, and 2040 / 16 = 127.5 is cut to 0x7F.
    std::uint32_t Expected;
  } cases[] = {
      {"red 255, 255, 255, 254", 2, {0xFF0000, 0xFF0000, 0xFF0000, 0xFE0000}, 0xFE0000},
      {"lanes kept apart", 2, {0x1E140A00, 0x22180E04, 0x261C1208, 0x2A20160C}, 0x241A1006},
      {"sums are truncated", 2, {0x01010101, 0x01010101, 0x01010101, 0}, 0},
      {"black and white alternate",
       4,
       {0, ~0u, 0, ~0u, ~0u, 0, ~0u, 0, 0, ~0u, 0, ~0u, ~0u, 0, ~0u, 0},
       0x7F7F7F7F},
      {"fifteen ones and a zero", 4, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}, 0},
      {"all 255 does not overflow", 4, std::vector<std::uint32_t>(16, ~0u), ~0u},
  };
  // Nine copies of the block side by side reach both the wide and the narrow code paths.
  constexpr int kCopies = 9;
  for (const Case& c : cases) {
    const int s = c.Scale;
    std::vector<std::uint32_t> src(std::size_t(s) * s * kCopies);
    for (int row = 0; row < s; ++row) {
      for (int column = 0; column < s * kCopies; ++column) {
        // The remainder repeats the block across the row, so each target pixel averages exactly
        // one copy.
        src[std::size_t(row) * s * kCopies + column] = c.Block[std::size_t(row) * s + column % s];
      }
    }
    for (const TNamedResampler& resampler : Resamplers(s)) {
      // The filler differs from every expected value, so a pixel left unwritten fails the
      // comparison.
      std::vector<std::uint32_t> dst(kCopies, 0x5A5A5A5A);
      resampler.Resample(dst.data(), kCopies * 4, TRect{0, 0, kCopies, 1}, src.data(),
                         s * kCopies * 4, 0, 0);
      EXPECT_EQ(dst, std::vector<std::uint32_t>(kCopies, c.Expected))
          << c.Name << " with " << resampler.Name;
    }
  }
}

TEST(ResampleTest, EmptyRectanglesWriteNothing) {
  // Heights of 0 and -1, then widths of 0 and -2: inverted rectangles count as empty as well.
  const TRect empties[] = {{0, 0, 4, 0}, {0, 2, 4, 1}, {0, 0, 0, 3}, {3, 0, 1, 2}};
  std::vector<std::uint32_t> src(16 * 16, 0xFFFFFFFF);
  for (int scale : {2, 4}) {
    for (const TNamedResampler& resampler : Resamplers(scale)) {
      for (const TRect& r : empties) {
        std::vector<std::uint32_t> dst(16, 0x5A5A5A5A);
        resampler.Resample(dst.data(), 4 * 4, r, src.data(), 16 * 4, 0, 0);
        EXPECT_EQ(dst, std::vector<std::uint32_t>(16, 0x5A5A5A5A))
            << resampler.Name << " " << scale << "x over (" << r.left << ", " << r.top << ", "
            << r.right << ", " << r.bottom << ")";
      }
    }
  }
}

TEST(ResampleTest, WidestRunnableKernelIsChosen) {
#if defined(__x86_64__)
  // SSE2 belongs to the x86-64 baseline, so it is the lowest answer possible there.
  EXPECT_STREQ(zu::detail::BestKernel().Name, __builtin_cpu_supports("avx2") ? "avx2" : "sse2");
#else
  EXPECT_STREQ(zu::detail::BestKernel().Name, "scalar");
#endif
}

}  // namespace
