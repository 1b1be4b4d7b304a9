// Every blend kernel this processor runs against the rounding rule, for every alpha and byte pair,
// and against the portable kernel on random rows of every width and alignment.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/gdi/BlendKernels.h"

namespace win::gdi {
namespace {

// round(v / 255), halves up, without the kernels' multiply-high.
unsigned Rounded(unsigned v) { return (2 * v + 255) / 510; }

unsigned ByteOf(Pixel p, int lane) { return (p >> (8 * lane)) & 0xFF; }

TEST(BlendKernelsTest, ConstantAlphaRoundsEveryAlphaAndBytePair) {
  // Pixel j holds the byte pairs 4j .. 4j + 3: source byte q >> 8, destination byte q & 255.
  constexpr std::size_t kPixels = 65536 / 4;
  std::vector<Pixel> source(kPixels), destination(kPixels);
  for (std::size_t j = 0; j < kPixels; ++j) {
    for (int lane = 0; lane < 4; ++lane) {
      const unsigned q = unsigned(4 * j) + unsigned(lane);
      source[j] |= Pixel(q >> 8) << (8 * lane);
      destination[j] |= Pixel(q & 0xFF) << (8 * lane);
    }
  }
  for (const BlendKernel* kernel : RunnableBlendKernels()) {
    for (unsigned alpha = 0; alpha < 256; ++alpha) {
      std::vector<Pixel> blended = destination;
      kernel->constant(blended.data(), source.data(), alpha, kPixels);
      for (std::size_t j = 0; j < kPixels; ++j) {
        for (int lane = 0; lane < 4; ++lane) {
          const unsigned s = ByteOf(source[j], lane), d = ByteOf(destination[j], lane);
          ASSERT_EQ(ByteOf(blended[j], lane), Rounded(s * alpha + d * (255 - alpha)))
              << kernel->name << " alpha " << alpha << " s " << s << " d " << d;
        }
      }
    }
  }
}

// Premultiplied: the constant alpha scales every source byte, then the destination byte is
// scaled by 255 minus the scaled source alpha and the two are added, kept at most 255. Each
// product is checked for every pair of its two bytes.
TEST(BlendKernelsTest, PremultipliedAlphaRoundsEveryAlphaAndBytePair) {
  const auto expected = [](Pixel s, Pixel d, unsigned alpha) {
    Pixel out = 0;
    const unsigned sourceAlpha = Rounded(ByteOf(s, 3) * alpha);
    for (int lane = 0; lane < 4; ++lane) {
      const unsigned value =
          Rounded(ByteOf(s, lane) * alpha) + Rounded(ByteOf(d, lane) * (255 - sourceAlpha));
      out |= Pixel(std::min(value, 255u)) << (8 * lane);
    }
    return out;
  };
  std::mt19937 random(3);
  for (const BlendKernel* kernel : RunnableBlendKernels()) {
    // Every constant alpha with every source byte, in each lane.
    for (unsigned alpha = 0; alpha < 256; ++alpha) {
      std::vector<Pixel> source(256), destination(256);
      for (unsigned b = 0; b < 256; ++b) {
        source[b] = b * 0x01010101u;
        destination[b] = Pixel(random());
      }
      std::vector<Pixel> blended = destination;
      kernel->premultiplied(blended.data(), source.data(), alpha, 256);
      for (unsigned b = 0; b < 256; ++b) {
        ASSERT_EQ(blended[b], expected(source[b], destination[b], alpha))
            << kernel->name << " alpha " << alpha << " source byte " << b;
      }
    }
    // Every source alpha with every destination byte, at full constant alpha.
    std::vector<Pixel> source(65536), destination(65536);
    for (unsigned q = 0; q < 65536; ++q) {
      source[q] = (Pixel(q >> 8) << 24) | (Pixel(random()) & 0xFFFFFF);
      destination[q] = (q & 0xFF) * 0x01010101u;
    }
    std::vector<Pixel> blended = destination;
    kernel->premultiplied(blended.data(), source.data(), 255, 65536);
    for (unsigned q = 0; q < 65536; ++q) {
      ASSERT_EQ(blended[q], expected(source[q], destination[q], 255))
          << kernel->name << " source alpha " << (q >> 8) << " destination byte " << (q & 0xFF);
    }
  }
}

TEST(BlendKernelsTest, EveryKernelMatchesThePortableOneAtEveryWidthAndAlignment) {
  std::mt19937 random(5);
  for (const BlendKernel* kernel : RunnableBlendKernels()) {
    for (std::size_t width = 0; width <= 40; ++width) {
      for (std::size_t offset = 0; offset < 4; ++offset) {
        std::vector<Pixel> source(width + offset), destination(width + offset);
        for (Pixel& p : source) p = Pixel(random());
        for (Pixel& p : destination) p = Pixel(random());
        const unsigned alpha = random() % 256;
        for (bool premultiplied : {false, true}) {
          std::vector<Pixel> expected = destination, actual = destination;
          const BlendRow reference =
              premultiplied ? kScalarBlend.premultiplied : kScalarBlend.constant;
          const BlendRow tested = premultiplied ? kernel->premultiplied : kernel->constant;
          reference(expected.data() + offset, source.data() + offset, alpha, width);
          tested(actual.data() + offset, source.data() + offset, alpha, width);
          ASSERT_EQ(actual, expected) << kernel->name << " width " << width << " offset " << offset
                                      << (premultiplied ? " premultiplied" : "");
        }
      }
    }
  }
}

}  // namespace
}  // namespace win::gdi
