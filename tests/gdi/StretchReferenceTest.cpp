// StretchBlt, AlphaBlend and TransparentBlt against the stretch written out pixel by pixel, on
// random pixels, for every stretch mode, enlargements and shrinks of several ratios, mirrors,
// odd widths, both row orders, a clip and rectangles reaching past both surfaces: whichever
// kernel a case takes, the bytes are the ones the rule gives.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "gdi/PixelCanvas.h"
#include "platform/gdi/BlendKernels.h"
#include "platform/gdi/Blit.h"
#include "platform/gdi/ClipApi.h"
#include "platform/gdi/DcApi.h"
#include "platform/gdi/RegionApi.h"

namespace win {
namespace {

using testing::PixelCanvas;
using Order = PixelCanvas::Order;

// One axis of a case: destination origin and extent, source origin and extent.
struct Extent {
  int origin, extent, srcOrigin, srcExtent;
};

// The source range [first, end) destination pixel `p` stands for, or false when there is none
// (outside the extent or the source).
bool SourceRange(const Extent& e, int p, int sourceSize, int& first, int& end) {
  const std::int64_t dw = e.extent < 0 ? -std::int64_t(e.extent) : e.extent;
  const std::int64_t sw = e.srcExtent < 0 ? -std::int64_t(e.srcExtent) : e.srcExtent;
  const std::int64_t dstFirst = e.extent < 0 ? e.origin + e.extent + 1 : e.origin;
  const std::int64_t srcFirst = e.srcExtent < 0 ? e.srcOrigin + e.srcExtent + 1 : e.srcOrigin;
  const std::int64_t i = p - dstFirst;
  if (i < 0 || i >= dw) return false;
  std::int64_t from = i * sw / dw;
  std::int64_t to = std::max((i + 1) * sw / dw, from + 1);
  if ((e.extent < 0) != (e.srcExtent < 0)) {
    const std::int64_t mirrored = sw - to;
    to = sw - from;
    from = mirrored;
  }
  first = int(from + srcFirst);
  end = int(to + srcFirst);
  return first >= 0 && end <= sourceSize;
}

std::uint32_t Combined(int mode, const PixelCanvas& src, int x0, int x1, int y0, int y1) {
  if (mode != BLACKONWHITE && mode != WHITEONBLACK) return src.Raw(x0, y0);
  std::uint32_t p = mode == BLACKONWHITE ? ~0u : 0u;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) p = mode == BLACKONWHITE ? p & src.Raw(x, y) : p | src.Raw(x, y);
  }
  return p;
}

void FillRandom(PixelCanvas& canvas, std::mt19937& random) {
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) canvas.SetRaw(x, y, std::uint32_t(random()));
  }
}

// Destination 41 x 23 unless a case says otherwise (odd widths; the vector loops and their tails
// both run).
constexpr int kDstWidth = 41;
constexpr int kDstHeight = 23;

struct Case {
  Extent columns, rows;
  int srcWidth, srcHeight;
  int dstWidth = kDstWidth, dstHeight = kDstHeight;
  std::string Describe() const {
    std::ostringstream text;
    text << "columns " << columns.origin << "+" << columns.extent << " from " << columns.srcOrigin
         << "+" << columns.srcExtent << " of " << srcWidth << ", rows " << rows.origin << "+"
         << rows.extent << " from " << rows.srcOrigin << "+" << rows.srcExtent << " of "
         << srcHeight;
    return text.str();
  }
};

std::vector<Case> Cases() {
  return {
      {{0, 41, 0, 41}, {0, 23, 0, 23}, 41, 23},      // identity
      {{0, 40, 1, 20}, {0, 22, 0, 11}, 23, 12},      // 2x
      {{1, 39, 0, 13}, {0, 21, 0, 7}, 13, 7},        // 3x
      {{-3, 40, 0, 10}, {2, 20, 0, 5}, 10, 5},       // 4x, starting left of the surface
      {{0, 41, 0, 82}, {0, 23, 1, 46}, 83, 47},      // 2:1
      {{0, 40, 0, 60}, {0, 22, 0, 33}, 61, 34},      // 1.5:1
      {{2, 37, 3, 131}, {0, 23, 0, 101}, 140, 101},  // shrinks by more than 3
      {{40, -41, 0, 41}, {0, 23, 0, 23}, 41, 23},    // mirrored
      {{0, 41, 40, -20}, {22, -23, 0, 46}, 41, 46},  // mirrored both ways
      {{-5, 60, -4, 30}, {-2, 30, 3, 40}, 25, 30},   // reaching past both surfaces
      {{0, 41, 0, 29}, {0, 23, 0, 17}, 29, 17},      // 41:29, no shape at all
      // Extents far beyond the surfaces: only the visible pixels are mapped.
      {{0, INT_MAX, 0, 3}, {-5, INT_MAX, 1, 2}, 3, 3},
      {{40, INT_MIN, 0, INT_MAX}, {22, INT_MIN, 0, 5}, 4, 5},
      // Rows wider than the pieces a row is drawn in.
      {{1, 699, 0, 233}, {0, 3, 0, 1}, 233, 1, 703, 3},
      {{700, -701, 0, 1402}, {0, 3, 0, 6}, 1402, 6, 703, 3},
      {{2, 700, 5, 1050}, {0, 3, 0, 5}, 1060, 5, 703, 3},
  };
}

class StretchReference : public ::testing::TestWithParam<Order> {};

TEST_P(StretchReference, StretchBltGivesTheRuleInEveryMode) {
  std::mt19937 random(7);
  for (const Case& c : Cases()) {
    for (int mode : {BLACKONWHITE, WHITEONBLACK, COLORONCOLOR}) {
      for (bool clipped : {false, true}) {
        PixelCanvas src(c.srcWidth, c.srcHeight, 0, GetParam());
        PixelCanvas dst(c.dstWidth, c.dstHeight, 0, GetParam());
        FillRandom(src, random);
        FillRandom(dst, random);
        PixelCanvas before(c.dstWidth, c.dstHeight, 0);
        for (int y = 0; y < c.dstHeight; ++y)
          for (int x = 0; x < c.dstWidth; ++x) before.SetRaw(x, y, dst.Raw(x, y));
        HRGN clip = CreateRectRgn(3, 2, 30, 19);
        if (clipped) SelectClipRgn(dst.dc(), clip);
        SetStretchBltMode(dst.dc(), mode);
        StretchBlt(dst.dc(), c.columns.origin, c.rows.origin, c.columns.extent, c.rows.extent,
                   src.dc(), c.columns.srcOrigin, c.rows.srcOrigin, c.columns.srcExtent,
                   c.rows.srcExtent, SRCCOPY);
        DeleteObject(clip);
        for (int y = 0; y < c.dstHeight; ++y) {
          for (int x = 0; x < c.dstWidth; ++x) {
            int x0, x1, y0, y1;
            const bool drawn = (!clipped || (x >= 3 && x < 30 && y >= 2 && y < 19)) &&
                               SourceRange(c.columns, x, c.srcWidth, x0, x1) &&
                               SourceRange(c.rows, y, c.srcHeight, y0, y1);
            const std::uint32_t expected =
                drawn ? Combined(mode, src, x0, x1, y0, y1) : before.Raw(x, y);
            ASSERT_EQ(dst.Raw(x, y), expected)
                << c.Describe() << ", mode " << mode << (clipped ? ", clipped" : "") << " at " << x
                << "," << y;
          }
        }
      }
    }
  }
}

// The blends take their source pixels as COLORONCOLOR does and mix them as the portable kernel
// does; TransparentBlt copies all but the key colour.
TEST_P(StretchReference, BlendsAndTransparentCopiesGiveTheRule) {
  std::mt19937 random(11);
  const gdi::BlendKernel& scalar = gdi::kScalarBlend;
  for (const Case& c : Cases()) {
    if (c.columns.extent < 0 || c.rows.extent < 0 || c.columns.srcExtent < 0 ||
        c.rows.srcExtent < 0)
      continue;  // these blits take positive extents only
    for (BLENDFUNCTION blend :
         {BLENDFUNCTION{AC_SRC_OVER, 0, 77, 0}, BLENDFUNCTION{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA},
          BLENDFUNCTION{AC_SRC_OVER, 0, 200, AC_SRC_ALPHA}}) {
      PixelCanvas src(c.srcWidth, c.srcHeight, 0, GetParam());
      PixelCanvas dst(c.dstWidth, c.dstHeight, 0, GetParam());
      FillRandom(src, random);
      FillRandom(dst, random);
      // Every tenth source pixel has the key colour.
      for (int y = 0; y < c.srcHeight; ++y)
        for (int x = (y % 10); x < c.srcWidth; x += 10) src.SetRaw(x, y, 0x00123456);
      std::vector<std::uint32_t> expected, keyed;
      for (int y = 0; y < c.dstHeight; ++y) {
        for (int x = 0; x < c.dstWidth; ++x) {
          std::uint32_t d = dst.Raw(x, y);
          std::uint32_t k = d;
          int x0, x1, y0, y1;
          if (SourceRange(c.columns, x, c.srcWidth, x0, x1) &&
              SourceRange(c.rows, y, c.srcHeight, y0, y1)) {
            const std::uint32_t s = src.Raw(x0, y0);
            (blend.AlphaFormat ? scalar.premultiplied : scalar.constant)(
                &d, &s, blend.SourceConstantAlpha, 1);
            if ((s & 0xFFFFFF) != 0x123456) k = s;
          }
          expected.push_back(d);
          keyed.push_back(k);
        }
      }
      PixelCanvas copy(c.dstWidth, c.dstHeight, 0, GetParam());
      for (int y = 0; y < c.dstHeight; ++y)
        for (int x = 0; x < c.dstWidth; ++x) copy.SetRaw(x, y, dst.Raw(x, y));
      AlphaBlend(dst.dc(), c.columns.origin, c.rows.origin, c.columns.extent, c.rows.extent,
                 src.dc(), c.columns.srcOrigin, c.rows.srcOrigin, c.columns.srcExtent,
                 c.rows.srcExtent, blend);
      TransparentBlt(copy.dc(), c.columns.origin, c.rows.origin, c.columns.extent, c.rows.extent,
                     src.dc(), c.columns.srcOrigin, c.rows.srcOrigin, c.columns.srcExtent,
                     c.rows.srcExtent, RGB(0x12, 0x34, 0x56));
      for (int y = 0; y < c.dstHeight; ++y) {
        for (int x = 0; x < c.dstWidth; ++x) {
          ASSERT_EQ(dst.Raw(x, y), expected[std::size_t(y * c.dstWidth + x)])
              << c.Describe() << ", alpha " << int(blend.SourceConstantAlpha) << " format "
              << int(blend.AlphaFormat) << " at " << x << "," << y;
          ASSERT_EQ(copy.Raw(x, y), keyed[std::size_t(y * c.dstWidth + x)])
              << c.Describe() << ", transparent, at " << x << "," << y;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothRowOrders, StretchReference,
                         ::testing::Values(Order::TopDown, Order::BottomUp));

}  // namespace
}  // namespace win
