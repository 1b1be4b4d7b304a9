/*
 * Checks the blit functions pixel by pixel on small in-memory canvases. A test fills a source and
 * a destination, calls one of BitBlt, PatBlt, StretchBlt, AlphaBlend, TransparentBlt or
 * StretchDIBits through their device contexts, and compares single pixels or a character picture
 * with values worked out by hand or by a plain formula. Device context state such as the origin,
 * clip region, stretch mode and colours is set before the blit, because the blit takes it from
 * there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gdi/PixelCanvas.h"
#include "platform/gdi/Blit.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/ClipApi.h"
#include "platform/gdi/Draw.h"
#include "platform/gdi/RegionApi.h"

namespace win {
namespace {

using testing::PixelCanvas;

// One byte in all three channels makes a result independent of channel order.
COLORREF Grey(BYTE v) { return RGB(v, v, v); }

TEST(BlitTest, EveryTernaryRopEvaluatesItsTruthTable) {
  // Pattern 0xF0, source 0xCC, destination 0xAA: the result byte of any code is the code.
  PixelCanvas dst(2, 1), src(2, 1, Grey(0xCC));
  // The three bytes hold a different combination of pattern, source and destination bits at each
  // of their eight positions. Bit 3, for instance, has pattern 0, source 1 and destination 1,
  // which selects entry 3 of the truth table, so bit 3 of the result is bit 3 of the code.
  HBRUSH brush = CreateSolidBrush(Grey(0xF0));
  HGDIOBJ old = SelectObject(dst.dc(), brush);
  for (int rop3 = 0; rop3 < 256; ++rop3) {
    dst.Clear(Grey(0xAA));
    // The truth table sits in bits 16 to 23 of the operation code. The low word stays zero here,
    // so the result must come from the table alone.
    ASSERT_TRUE(BitBlt(dst.dc(), 0, 0, 1, 1, src.dc(), 0, 0, DWORD(rop3) << 16));
    EXPECT_EQ(dst.At(0, 0), Grey(BYTE(rop3))) << "rop " << std::hex << rop3;
    // The neighbour lies outside the one-pixel blit and must keep its value.
    EXPECT_EQ(dst.At(1, 0), Grey(0xAA));
  }
  struct Named {
    DWORD rop;
    BYTE expected;
  };
  // The expected bytes follow from the same three operands: SRCPAINT is 0xCC | 0xAA = 0xEE, and
  // MERGEPAINT is ~0xCC | 0xAA = 0x33 | 0xAA = 0xBB.
  const Named named[] = {{SRCCOPY, 0xCC},     {SRCPAINT, 0xEE},  {SRCAND, 0x88},
                         {SRCINVERT, 0x66},   {SRCERASE, 0x44},  {NOTSRCCOPY, 0x33},
                         {NOTSRCERASE, 0x11}, {MERGECOPY, 0xC0}, {MERGEPAINT, 0xBB},
                         {PATCOPY, 0xF0},     {PATPAINT, 0xFB},  {PATINVERT, 0x5A},
                         {DSTINVERT, 0x55},   {BLACKNESS, 0x00}, {WHITENESS, 0xFF}};
  for (const Named& n : named) {
    dst.Clear(Grey(0xAA));
    BitBlt(dst.dc(), 0, 0, 1, 1, src.dc(), 0, 0, n.rop);
    EXPECT_EQ(dst.At(0, 0), Grey(n.expected)) << std::hex << n.rop;
  }
  // Selecting the old brush returns the test's brush, which is deleted only once the device
  // context no longer uses it.
  DeleteObject(SelectObject(dst.dc(), old));
}

TEST(BlitTest, BitBltClipsSourceToItsSurfaceAndHonoursOrigins) {
  PixelCanvas dst(6, 4), src(3, 3, RGB(9, 9, 9));
  // With the window origin at (1, 0), logical x 2 is device column 1. The source starts at (1, 1)
  // of a 3 x 3 surface, so 2 x 2 of the requested 5 x 5 pixels exist and land on columns 1 and 2
  // of rows 1 and 2.
  SetWindowOrgEx(dst.dc(), 1, 0, nullptr);
  // The source rectangle reaches past the 3 x 3 source; only its covered part is copied.
  BitBlt(dst.dc(), 2, 1, 5, 5, src.dc(), 1, 1, SRCCOPY);
  const std::string expected = testing::Rows({"......", ".##...", ".##...", "......"});
  EXPECT_EQ(dst.Picture({{RGB(128, 128, 128), '.'}, {RGB(9, 9, 9), '#'}}), expected);
}

// Each blit paints inside the clip region and nowhere else.
TEST(BlitTest, EveryBlitHonoursTheClipRegion) {
  using Blit = void (*)(HDC dst, HDC src);
  // A common signature lets one loop run blits with different parameters. Each is set up to paint
  // the whole canvas black: full constant alpha copies the source, and the transparent colour
  // differs from black, so no pixel is skipped.
  struct Case {
    const char* name;
    Blit blit;
  };
  const Case cases[] = {
      {"BitBlt", [](HDC d, HDC s) { BitBlt(d, 0, 0, 8, 8, s, 0, 0, SRCCOPY); }},
      {"PatBlt", [](HDC d, HDC) { PatBlt(d, 0, 0, 8, 8, BLACKNESS); }},
      {"StretchBlt", [](HDC d, HDC s) { StretchBlt(d, 0, 0, 8, 8, s, 0, 0, 4, 4, SRCCOPY); }},
      {"AlphaBlend",
       [](HDC d, HDC s) {
         AlphaBlend(d, 0, 0, 8, 8, s, 0, 0, 8, 8, BLENDFUNCTION{AC_SRC_OVER, 0, 255, 0});
       }},
      {"TransparentBlt",
       [](HDC d, HDC s) { TransparentBlt(d, 0, 0, 8, 8, s, 0, 0, 8, 8, RGB(1, 1, 1)); }},
      {"StretchDIBits",
       [](HDC d, HDC) {
         // Sixteen zero values make a black 4 x 4 image, stretched to twice its size in both
         // directions.
         std::vector<std::uint32_t> bits(16, 0);
         BITMAPINFO info{};
         info.bmiHeader.biWidth = 4;
         info.bmiHeader.biHeight = 4;
         info.bmiHeader.biBitCount = 32;
         StretchDIBits(d, 0, 0, 8, 8, 0, 0, 4, 4, bits.data(), &info, DIB_RGB_COLORS, SRCCOPY);
       }},
  };
  for (const Case& c : cases) {
    PixelCanvas dst(8, 8, RGB(200, 200, 200)), src(8, 8, RGB(0, 0, 0));
    HRGN clip = CreateRectRgn(2, 2, 6, 6);
    HRGN hole = CreateRectRgn(3, 3, 4, 4);
    // The missing pixel makes the region more than one rectangle, so clipping to its bounding box
    // alone would fail.
    CombineRgn(clip, clip, hole, RGN_DIFF);
    SelectClipRgn(dst.dc(), clip);
    // SelectClipRgn works with a copy of the region, so both handles can be deleted before the
    // blit.
    DeleteObject(clip);
    DeleteObject(hole);
    c.blit(dst.dc(), src.dc());
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        // Right and bottom edges are exclusive, as in the regions: columns and rows 2 to 5 are
        // inside, except the hole at (3, 3).
        const bool inside = x >= 2 && x < 6 && y >= 2 && y < 6 && !(x == 3 && y == 3);
        EXPECT_EQ(dst.At(x, y), inside ? RGB(0, 0, 0) : RGB(200, 200, 200))
            << c.name << " at " << x << "," << y;
      }
    }
  }
}

TEST(BlitTest, AlphaBlendArithmetic) {
  struct Case {
    BYTE alpha;
    BYTE format;
    std::uint32_t source;
    std::uint32_t expected;  // over a destination of 0x64646464 (100 in every byte)
  };
  // The fourth byte is blended like the colour bytes. In the premultiplied case with constant
  // alpha 255 it is 128 + 100 * 127 / 255 = 177.8, so 178 or 0xB2. A constant alpha of 0 leaves
  // the destination as it was in both formats.
  const Case cases[] = {
      {0, 0, 0xC8C8C8C8, 0x64646464},
      {255, 0, 0xC8C8C8C8, 0xC8C8C8C8},
      // (200 * 127 + 100 * 128) / 255 = 149.8
      {127, 0, 0xC8C8C8C8, 0x96969696},
      // Premultiplied 50 % source: 64 + 100 * 127 / 255 = 64 + 49.8
      {255, AC_SRC_ALPHA, 0x80404040, 0xB2727272},
      // The constant alpha scales the source first (0x80 -> 64, 0x40 -> 32), then 32 + 100 * 191 /
      // 255.
      {127, AC_SRC_ALPHA, 0x80404040, 0x8B6B6B6B},
      {0, AC_SRC_ALPHA, 0x80404040, 0x64646464},
  };
  for (const Case& c : cases) {
    // Wide enough for the vector loop and its tail.
    PixelCanvas dst(7, 1), src(7, 1);
    for (int x = 0; x < 7; ++x) {
      dst.SetRaw(x, 0, 0x64646464);
      src.SetRaw(x, 0, c.source);
    }
    ASSERT_TRUE(AlphaBlend(dst.dc(), 0, 0, 7, 1, src.dc(), 0, 0, 7, 1,
                           BLENDFUNCTION{AC_SRC_OVER, 0, c.alpha, c.format}));
    for (int x = 0; x < 7; ++x) {
      EXPECT_EQ(dst.Raw(x, 0), c.expected) << int(c.alpha) << " format " << int(c.format);
    }
  }
  PixelCanvas dst(2, 2), src(2, 2);
  // A destination of zero width is refused with a false result.
  EXPECT_FALSE(AlphaBlend(dst.dc(), 0, 0, 0, 2, src.dc(), 0, 0, 2, 2, BLENDFUNCTION{}));
}

// Column x holds source value x, so one row covers the full byte range for each pair of alpha and
// destination value.
TEST(BlitTest, AlphaBlendRoundsToNearestForEveryValue) {
  PixelCanvas dst(256, 1), src(256, 1);
  for (unsigned alpha : {1u, 64u, 127u, 128u, 254u}) {
    for (unsigned d : {0u, 1u, 77u, 255u}) {
      for (int x = 0; x < 256; ++x) {
        src.SetRaw(x, 0, std::uint32_t(x) * 0x01010101u);
        dst.SetRaw(x, 0, d * 0x01010101u);
      }
      AlphaBlend(dst.dc(), 0, 0, 256, 1, src.dc(), 0, 0, 256, 1,
                 BLENDFUNCTION{AC_SRC_OVER, 0, BYTE(alpha), 0});
      for (int x = 0; x < 256; ++x) {
        const double exact = (double(x) * alpha + double(d) * (255 - alpha)) / 255.0;
        // Adding one half and truncating rounds to nearest. A tie cannot occur because 255 is odd:
        // the exact value is at least 1/510 away from any half, far more than the error of a
        // double.
        const auto expected = std::uint32_t(exact + 0.5);
        ASSERT_EQ(dst.Raw(x, 0) & 0xFF, expected) << "alpha " << alpha << " s " << x << " d " << d;
      }
    }
  }
}

TEST(BlitTest, StretchBltReplicatesMirrorsAndShrinks) {
  PixelCanvas src(2, 1);
  src.SetRaw(0, 0, 0x111111);
  src.SetRaw(1, 0, 0x222222);
  PixelCanvas dst(6, 1);
  // Each source pixel is repeated 6 / 2 = 3 times.
  StretchBlt(dst.dc(), 0, 0, 6, 1, src.dc(), 0, 0, 2, 1, SRCCOPY);
  EXPECT_EQ(dst.Picture({{0x111111, 'a'}, {0x222222, 'b'}}), "aaabbb\n");
  // A negative destination width covers origin + width + 1 .. origin and mirrors.
  StretchBlt(dst.dc(), 5, 0, -6, 1, src.dc(), 0, 0, 2, 1, SRCCOPY);
  EXPECT_EQ(dst.Picture({{0x111111, 'a'}, {0x222222, 'b'}}), "bbbaaa\n");

  PixelCanvas wide(4, 1);
  // Shrinking four pixels to two merges them in pairs, and the stretch mode decides how: 0xF0 &
  // 0x3C = 0x30 and 0xFF & 0x0F = 0x0F by default, 0xF0 | 0x3C = 0xFC with WHITEONBLACK.
  // COLORONCOLOR keeps the first pixel of each pair, 0xF0 and 0xFF, and drops the other.
  const std::uint32_t values[] = {0xF0F0F0, 0x3C3C3C, 0xFFFFFF, 0x0F0F0F};
  for (int x = 0; x < 4; ++x) wide.SetRaw(x, 0, values[x]);
  PixelCanvas small(2, 1);
  StretchBlt(small.dc(), 0, 0, 2, 1, wide.dc(), 0, 0, 4, 1, SRCCOPY);  // BLACKONWHITE: AND
  EXPECT_EQ(small.Raw(0, 0), 0x303030u);
  EXPECT_EQ(small.Raw(1, 0), 0x0F0F0Fu);
  SetStretchBltMode(small.dc(), WHITEONBLACK);
  StretchBlt(small.dc(), 0, 0, 2, 1, wide.dc(), 0, 0, 4, 1, SRCCOPY);
  EXPECT_EQ(small.Raw(0, 0), 0xFCFCFCu);
  SetStretchBltMode(small.dc(), COLORONCOLOR);
  StretchBlt(small.dc(), 0, 0, 2, 1, wide.dc(), 0, 0, 4, 1, SRCCOPY);
  EXPECT_EQ(small.Raw(0, 0), 0xF0F0F0u);
  EXPECT_EQ(small.Raw(1, 0), 0xFFFFFFu);
}

TEST(BlitTest, OverlappingBlitsOnOneSurfaceReadTheOriginalPixels) {
  PixelCanvas canvas(5, 1);
  for (int x = 0; x < 5; ++x) canvas.SetRaw(x, 0, std::uint32_t(x + 1));
  // Moves 1, 2, 3, 4 one pixel to the right over themselves. Copying from left to right would read
  // pixels already overwritten and spread the 1 up to the end, so the last pixel must be 4.
  BitBlt(canvas.dc(), 1, 0, 4, 1, canvas.dc(), 0, 0, SRCCOPY);
  EXPECT_EQ(canvas.Raw(4, 0), 4u);
  EXPECT_EQ(canvas.Raw(1, 0), 1u);
  // The first two pixels are both 1 now, so stretching them over four replaces the 2 and 3 that
  // stood in columns 2 and 3.
  StretchBlt(canvas.dc(), 0, 0, 4, 1, canvas.dc(), 0, 0, 2, 1, SRCCOPY);
  EXPECT_EQ(canvas.Raw(2, 0), 1u);
  EXPECT_EQ(canvas.Raw(3, 0), 1u);
}

// Scrolls in every direction through a clip of three rectangles, two of them side by side in one
// band: every pixel shows what its source showed before the blit, whatever the order of the moves.
TEST(BlitTest, ScrollsWithinOneSurfaceThroughAClipReadTheOriginalPixels) {
  const int w = 24, h = 16;
  // The shifts are small enough that the source rectangle stays on the canvas: columns 5 to 18
  // moved by at most 4, and rows 4 to 11 by at most 3. Their signs cover both directions on each
  // axis, alone and combined.
  const POINT shifts[] = {{3, 0}, {-3, 0}, {0, 2}, {0, -2}, {2, 3}, {-2, -3}, {4, -1}, {-4, 1}};
  for (const POINT shift : shifts) {
    PixelCanvas canvas(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) canvas.SetRaw(x, y, std::uint32_t(y * w + x + 1));
    HRGN clip = CreateRectRgn(2, 2, 9, 8);
    HRGN right = CreateRectRgn(11, 2, 20, 8);
    HRGN lower = CreateRectRgn(4, 9, 18, 14);
    CombineRgn(clip, clip, right, RGN_OR);
    CombineRgn(clip, clip, lower, RGN_OR);
    SelectClipRgn(canvas.dc(), clip);
    const RECT dest{5, 4, 19, 12};
    BitBlt(canvas.dc(), dest.left, dest.top, dest.right - dest.left, dest.bottom - dest.top,
           canvas.dc(), dest.left + shift.x, dest.top + shift.y, SRCCOPY);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        // The clip limits only where pixels are written; the source may lie outside it. With shift
        // (3, 0), pixel (5, 4) is painted and must show 4 * 24 + 8 + 1 = 105, the number first
        // stored at (8, 4).
        const bool moved = PtInRegion(clip, x, y) && x >= dest.left && x < dest.right &&
                           y >= dest.top && y < dest.bottom;
        const std::uint32_t expected =
            moved ? std::uint32_t((y + shift.y) * w + x + shift.x + 1) : std::uint32_t(y * w + x + 1);
        ASSERT_EQ(canvas.Raw(x, y), expected)
            << "shift " << shift.x << "," << shift.y << " at " << x << "," << y;
      }
    }
    SelectClipRgn(canvas.dc(), nullptr);
    for (HRGN r : {clip, right, lower}) DeleteObject(r);
  }
}

TEST(BlitTest, MonochromeConversionsUseTextAndBackgroundColours) {
  PixelCanvas colour(2, 1);
  colour.SetRaw(0, 0, 0xFF00FF);
  colour.SetRaw(1, 0, 0x123456);
  // Going to monochrome, a source pixel equal to the background colour of the source context
  // becomes white and any other becomes black. The colour has equal red and blue, so the raw value
  // and RGB agree.
  SetBkColor(colour.dc(), RGB(0xFF, 0x00, 0xFF));
  HDC mono = CreateCompatibleDC(nullptr);
  HBITMAP maskBits = CreateBitmap(2, 1, 1, 1, nullptr);
  HGDIOBJ old = SelectObject(mono, maskBits);
  BitBlt(mono, 0, 0, 2, 1, colour.dc(), 0, 0, SRCCOPY);
  EXPECT_EQ(GetPixel(mono, 0, 0), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(mono, 1, 0), RGB(0, 0, 0));
  // In the other direction the colours of the destination context count: white bits take its
  // background colour and black bits its text colour.
  SetTextColor(colour.dc(), RGB(1, 2, 3));
  SetBkColor(colour.dc(), RGB(4, 5, 6));
  BitBlt(colour.dc(), 0, 0, 2, 1, mono, 0, 0, SRCCOPY);
  EXPECT_EQ(colour.At(0, 0), RGB(4, 5, 6));
  EXPECT_EQ(colour.At(1, 0), RGB(1, 2, 3));
  // The bitmap must be out of the device context before it is deleted.
  SelectObject(mono, old);
  DeleteObject(maskBits);
  DeleteDC(mono);
}

}  // namespace
}  // namespace win
