/*
 * Checks the state and objects behind a device context: saved levels, lifetime of selected
 * objects, object descriptions, bitmap memory layouts, clipping, and drawing on caller-owned
 * surfaces. Tests draw or change state through the handle and then look at pixels, returned codes
 * or raw bytes. Objects are shared between the current state and the saved ones, so when a
 * deletion takes effect depends on who still holds the object. Bitmaps are taken out of their
 * context before being deleted.
 */
#include <gtest/gtest.h>

#include "gdi/PixelCanvas.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/ClipApi.h"
#include "platform/gdi/Draw.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/StockObjects.h"

namespace win {
namespace {

using testing::PixelCanvas;

TEST(DcStateTest, RestoreDcWithAbsoluteAndRelativeLevels) {
  PixelCanvas canvas(4, 4);
  HDC dc = canvas.dc();
  SetTextColor(dc, RGB(1, 0, 0));
  EXPECT_EQ(SaveDC(dc), 1);
  SetTextColor(dc, RGB(2, 0, 0));
  SetWindowOrgEx(dc, 5, 5, nullptr);
  // With the window origin at (5, 5) this covers just device pixel (0, 0).
  IntersectClipRect(dc, 5, 5, 6, 6);
  EXPECT_EQ(SaveDC(dc), 2);
  SetTextColor(dc, RGB(3, 0, 0));
  EXPECT_EQ(SaveDC(dc), 3);
  SetTextColor(dc, RGB(4, 0, 0));

  // A negative level counts back from the newest save, so -1 takes level 3 and brings back the
  // colour that was current when it was saved.
  EXPECT_TRUE(RestoreDC(dc, -1));
  EXPECT_EQ(GetTextColor(dc), RGB(3, 0, 0));
  // A positive level is the number SaveDC returned. Restoring it also drops any newer levels,
  // leaving only level 1 here.
  EXPECT_TRUE(RestoreDC(dc, 2));
  EXPECT_EQ(GetTextColor(dc), RGB(2, 0, 0));
  RECT box;
  EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
  EXPECT_EQ(box, (RECT{5, 5, 6, 6}));
  EXPECT_FALSE(RestoreDC(dc, 2));  // level 2 was consumed
  // One level is left, so -2 reaches below the first, and 0 names no level. The refused calls
  // leave that level in place for the restore that follows.
  EXPECT_FALSE(RestoreDC(dc, -2));
  EXPECT_FALSE(RestoreDC(dc, 0));
  EXPECT_TRUE(RestoreDC(dc, -1));
  EXPECT_EQ(GetTextColor(dc), RGB(1, 0, 0));
  POINT org;
  GetWindowOrgEx(dc, &org);
  EXPECT_EQ(org, (POINT{0, 0}));
  EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
  EXPECT_EQ(box, (RECT{0, 0, 4, 4}));
}

TEST(DcStateTest, ObjectsHeldBySavedStatesOutliveDeleteObject) {
  PixelCanvas canvas(4, 4);
  HDC dc = canvas.dc();
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  HGDIOBJ original = SelectObject(dc, red);
  SaveDC(dc);
  SelectObject(dc, GetStockObject(BLACK_BRUSH));
  EXPECT_TRUE(DeleteObject(red));  // deferred: the saved state holds it
  EXPECT_EQ(GetObjectType(red), DWORD(OBJ_BRUSH));
  RestoreDC(dc, -1);
  EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), red);
  const RECT r{0, 0, 1, 1};
  FillRect(dc, &r, static_cast<HBRUSH>(GetCurrentObject(dc, OBJ_BRUSH)));
  EXPECT_EQ(canvas.At(0, 0), RGB(255, 0, 0));
  // Selecting the original brush removes the last hold on the red one, which lets the pending
  // deletion go through.
  EXPECT_EQ(SelectObject(dc, original), red);
  EXPECT_EQ(GetObjectType(red), 0u);  // gone once nothing holds it
}

TEST(DcStateTest, StockObjectsIgnoreDeleteAndDcsAreNotObjects) {
  HGDIOBJ white = GetStockObject(WHITE_BRUSH);
  // Deleting a stock object reports success but does nothing.
  EXPECT_TRUE(DeleteObject(white));
  EXPECT_EQ(GetObjectType(white), DWORD(OBJ_BRUSH));
  HDC dc = CreateCompatibleDC(nullptr);
  EXPECT_EQ(GetObjectType(dc), DWORD(OBJ_MEMDC));
  // A device context is released through DeleteDC; the refusal here leaves it alive for the next
  // call.
  EXPECT_FALSE(DeleteObject(dc));
  EXPECT_TRUE(DeleteDC(dc));
  EXPECT_FALSE(DeleteDC(dc));
  EXPECT_EQ(GetStockObject(99), nullptr);
}

TEST(DcStateTest, GetObjectDescribesPensBrushesAndBitmaps) {
  HPEN pen = CreatePen(PS_DASH, 1, RGB(1, 2, 3));
  LOGPEN lp;
  EXPECT_EQ(GetObjectA(pen, sizeof lp, &lp), int(sizeof lp));
  EXPECT_EQ(lp.lopnStyle, UINT(PS_DASH));
  EXPECT_EQ(lp.lopnColor, RGB(1, 2, 3));
  HPEN wide = CreatePen(PS_DASH, 3, 0);
  GetObjectA(wide, sizeof lp, &lp);
  EXPECT_EQ(lp.lopnStyle, UINT(PS_SOLID));  // wide pens are never styled
  EXPECT_EQ(lp.lopnWidth.x, 3);

  HBRUSH hatch = CreateHatchBrush(HS_CROSS, RGB(4, 5, 6));
  LOGBRUSH lb;
  EXPECT_EQ(GetObjectA(hatch, sizeof lb, &lb), int(sizeof lb));
  EXPECT_EQ(lb.lbStyle, UINT(BS_HATCHED));
  EXPECT_EQ(lb.lbHatch, std::uintptr_t(HS_CROSS));

  BITMAPINFO info{};
  info.bmiHeader.biWidth = 3;
  info.bmiHeader.biHeight = 2;
  info.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  DIBSECTION ds;
  EXPECT_EQ(GetObjectA(dib, sizeof ds, &ds), int(sizeof ds));
  EXPECT_EQ(ds.dsBm.bmWidthBytes, 12);  // 9 bytes padded to 4
  EXPECT_EQ(ds.dsBm.bmBits, bits);
  // 12 bytes per row times 2 rows.
  EXPECT_EQ(ds.dsBmih.biSizeImage, 24u);
  BITMAP bm;
  // A buffer the size of BITMAP receives only that part of a DIB section's description.
  EXPECT_EQ(GetObjectA(dib, sizeof bm, &bm), int(sizeof bm));
  EXPECT_EQ(bm.bmBitsPixel, 24);
  // A null buffer asks for the size needed, which for a DIB section is the full structure.
  EXPECT_EQ(GetObjectA(dib, 0, nullptr), int(sizeof(DIBSECTION)));
  for (HGDIOBJ o : {HGDIOBJ(pen), HGDIOBJ(wide), HGDIOBJ(hatch), HGDIOBJ(dib)}) DeleteObject(o);
}

// Drawing lands on the right bytes whichever way a DIB section stores its rows.
TEST(DcStateTest, DibSectionsOfBothOrientationsAndDepths) {
  struct Case {
    int height;
    WORD bpp;
    int rowOfTopLine;  // where line 0 lives in memory
  };
  // A negative height stores the top line first and a positive one stores it last, so with two
  // rows the top line is memory row 0 or 1.
  for (const Case c : {Case{-2, 32, 0}, Case{2, 32, 1}, Case{-2, 24, 0}, Case{2, 24, 1}}) {
    BITMAPINFO info{};
    info.bmiHeader.biWidth = 2;
    info.bmiHeader.biHeight = c.height;
    info.bmiHeader.biBitCount = c.bpp;
    BYTE* bits = nullptr;
    HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits),
                                   nullptr, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, dib);
    SetPixel(dc, 1, 0, RGB(0x11, 0x22, 0x33));
    const int rowBytes = 8;  // 2 x 4 bytes, or 2 x 3 padded to 8
    const BYTE* pixel = bits + c.rowOfTopLine * rowBytes + (c.bpp / 8);
    EXPECT_EQ(pixel[0], 0x33) << c.height << " " << c.bpp;
    EXPECT_EQ(pixel[1], 0x22);
    EXPECT_EQ(pixel[2], 0x11);
    // Written directly, read back through the DC.
    bits[(1 - c.rowOfTopLine) * rowBytes + 2] = 0x44;
    EXPECT_EQ(GetPixel(dc, 0, 1), RGB(0x44, 0, 0));
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(dib);
  }
}

TEST(DcStateTest, GetDibitsAndSetDibitsRoundTrip) {
  HBITMAP bitmap = CreateBitmap(2, 2, 1, 32, nullptr);
  const std::uint32_t in[] = {0x010203, 0x040506, 0x070809, 0x0A0B0C};  // bottom-up rows
  BITMAPINFO info{};
  info.bmiHeader.biWidth = 2;
  info.bmiHeader.biHeight = 2;
  info.bmiHeader.biBitCount = 32;
  EXPECT_EQ(SetDIBits(nullptr, bitmap, 0, 2, in, &info, DIB_RGB_COLORS), 2);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  EXPECT_EQ(GetPixel(dc, 0, 1), RGB(0x01, 0x02, 0x03));  // first row of the bits is the bottom
  // GDI wants a bitmap to be out of any device context while GetDIBits reads it.
  SelectObject(dc, old);
  std::uint32_t out[4] = {};
  // A negative height asks for the top row first, so the two rows come out in the opposite order
  // to the input: out[0] is in[2].
  info.bmiHeader.biHeight = -2;
  EXPECT_EQ(GetDIBits(dc, bitmap, 0, 2, out, &info, DIB_RGB_COLORS), 2);
  EXPECT_EQ(out[0], 0x070809u);
  EXPECT_EQ(out[2], 0x010203u);
  DeleteDC(dc);
  DeleteObject(bitmap);
}

TEST(DcStateTest, ClipOperationsAndVisibility) {
  PixelCanvas canvas(10, 10);
  HDC dc = canvas.dc();
  EXPECT_EQ(IntersectClipRect(dc, 2, 2, 8, 8), SIMPLEREGION);
  // Cutting a pixel out of the middle leaves a shape that is no longer one rectangle.
  EXPECT_EQ(ExcludeClipRect(dc, 4, 4, 5, 5), COMPLEXREGION);
  EXPECT_FALSE(PtVisible(dc, 4, 4));
  EXPECT_TRUE(PtVisible(dc, 3, 4));
  const RECT outside{0, 0, 2, 2};
  EXPECT_FALSE(RectVisible(dc, &outside));
  // The hole moves with the clip from (4, 4) to (5, 4).
  EXPECT_EQ(OffsetClipRgn(dc, 1, 0), COMPLEXREGION);
  EXPECT_TRUE(PtVisible(dc, 4, 4));
  HRGN copy = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetClipRgn(dc, copy), 1);
  EXPECT_FALSE(PtInRegion(copy, 5, 4));
  HRGN extra = CreateRectRgn(0, 0, 1, 1);
  EXPECT_EQ(ExtSelectClipRgn(dc, extra, RGN_OR), COMPLEXREGION);
  EXPECT_TRUE(PtVisible(dc, 0, 0));
  // A null region is accepted only with RGN_COPY, where it removes the clip.
  EXPECT_EQ(ExtSelectClipRgn(dc, nullptr, RGN_AND), ERROR);
  EXPECT_EQ(SelectClipRgn(dc, nullptr), SIMPLEREGION);
  // Zero means that no clip region is set, as opposed to an empty one.
  EXPECT_EQ(GetClipRgn(dc, copy), 0);
  // The clip lives in device coordinates: moving the window origin does not move it.
  IntersectClipRect(dc, 0, 0, 3, 3);
  SetWindowOrgEx(dc, 1, 1, nullptr);
  RECT box;
  GetClipBox(dc, &box);
  // Device (0, 0) is now logical (1, 1), so the unmoved 3 x 3 clip is reported one further along
  // both axes.
  EXPECT_EQ(box, (RECT{1, 1, 4, 4}));
  DeleteObject(copy);
  DeleteObject(extra);
}

TEST(DcStateTest, SurfaceDcsDrawWithTheirOriginAndVisibleRegion) {
  std::vector<std::uint32_t> pixels(6 * 4, 0);
  gdi::Surface surface{reinterpret_cast<BYTE*>(pixels.data()), 6, 4, 6 * 4};
  const gdi::Region visible(RECT{0, 0, 2, 2});
  // The origin puts logical (0, 0) on surface pixel (3, 1). The visible region is relative to that
  // origin, so it covers columns 3 and 4 of rows 1 and 2.
  HDC dc = gdi::CreateSurfaceDC(surface, POINT{3, 1}, &visible);
  HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
  // Larger than the surface on all sides, so only the visible region can limit the painting.
  const RECT all{-10, -10, 10, 10};
  FillRect(dc, &all, brush);
  int painted = 0;
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) {
      const bool inside = x >= 3 && x < 5 && y >= 1 && y < 3;
      EXPECT_EQ(pixels[std::size_t(y * 6 + x)] != 0, inside) << x << "," << y;
      painted += pixels[std::size_t(y * 6 + x)] != 0;
    }
  }
  EXPECT_EQ(painted, 4);
  RECT box;
  GetClipBox(dc, &box);
  EXPECT_EQ(box, (RECT{0, 0, 2, 2}));
  DeleteObject(brush);
  DeleteDC(dc);
}

TEST(DcStateTest, PaintMaskBlendsCoverageThroughTheClip) {
  PixelCanvas canvas(4, 1, RGB(0, 0, 0));
  gdi::DeviceContext* dc = gdi::FindDC(canvas.dc());
  const BYTE alpha[] = {0, 128, 255, 255};
  gdi::CoverageMask mask{alpha, 4, 1, 4, gdi::MaskFormat::Alpha8};
  // Stops before the fourth pixel, which must stay black despite its full coverage.
  const RECT clip{0, 0, 3, 1};
  gdi::PaintMask(*dc, POINT{0, 0}, mask, RGB(255, 255, 255), &clip);
  EXPECT_EQ(canvas.At(0, 0), RGB(0, 0, 0));
  // Coverage 128 of 255 in white over black gives 128.
  EXPECT_EQ(canvas.At(1, 0), RGB(128, 128, 128));
  EXPECT_EQ(canvas.At(2, 0), RGB(255, 255, 255));
  EXPECT_EQ(canvas.At(3, 0), RGB(0, 0, 0));
  // The highest bit is the leftmost pixel, and with a width of 4 the lower half of the byte is not
  // used.
  const BYTE bits[] = {0x50};  // 0101 0000
  gdi::CoverageMask mono{bits, 4, 1, 1, gdi::MaskFormat::Mono1};
  canvas.Clear(RGB(0, 0, 0));
  gdi::PaintMask(*dc, POINT{0, 0}, mono, RGB(9, 9, 9));
  EXPECT_EQ(canvas.Picture({{RGB(0, 0, 0), '.'}, {RGB(9, 9, 9), '#'}}), ".#.#\n");
}

}  // namespace
}  // namespace win
