/*
 * Runs the drawing calls against small 32-bit memory canvases and compares the pixels read back
 * from the bits, not through the DC. DrawTest gives each test a fresh 8 x 6 grey canvas; tests of
 * larger shapes build their own. Small results are compared as text, Picture turning pixels into
 * characters and Rows building the expected text, while larger shapes are probed at chosen points
 * or compared with a region. Tests that select no pen or brush rely on the DC starting with a
 * black pen and a white brush.
 */
#include <gtest/gtest.h>

#include "gdi/PixelCanvas.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/ClipApi.h"
#include "platform/gdi/DcPath.h"
#include "platform/gdi/Draw.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/RegionApi.h"
#include "platform/gdi/StockObjects.h"
#include "platform/gdi/SystemColors.h"

namespace win {
namespace {

using testing::PixelCanvas;
using testing::Rows;

// Must equal PixelCanvas's default background, since the tests take a grey pixel to be one that no
// call has painted.
constexpr COLORREF kGrey = RGB(128, 128, 128);
// Ink and fill match the black pen and white brush a new DC holds, so tests that select nothing
// can still use these names.
constexpr COLORREF kInk = RGB(0, 0, 0);
constexpr COLORREF kFill = RGB(255, 255, 255);

// Pen black ('#'), brush white (' '), background grey ('.').
std::string Picture(const PixelCanvas& canvas) {
  // A pixel of any fourth colour comes out as '?', so a stray colour fails the comparison instead
  // of passing as background.
  return canvas.Picture({{kGrey, '.'}, {kInk, '#'}, {kFill, ' '}});
}

// The canvas is built anew for each test, so raster mode, clip, origin and selected objects never
// carry over from one test to the next.
class DrawTest : public ::testing::Test {
 protected:
  void UsePen(int style, int width) {
    HPEN pen = CreatePen(style, width, kInk);
    // SelectObject answers the pen that was selected before, and that one is deleted. The new pen
    // stays in the DC, so a later call cleans up after an earlier one.
    DeleteObject(SelectObject(canvas.dc(), pen));
  }
  PixelCanvas canvas{8, 6};
};

TEST_F(DrawTest, FillRectExcludesRightAndBottomAndTakesSystemColourIndexes) {
  HBRUSH white = CreateSolidBrush(kFill);
  // Covers columns 1 to 3 and rows 1 to 2, six pixels in all.
  const RECT r{1, 1, 4, 3};
  FillRect(canvas.dc(), &r, white);
  // Left equals right, so the rectangle has a row but no width and must paint nothing.
  const RECT empty{5, 5, 5, 6};
  FillRect(canvas.dc(), &empty, white);
  const RECT sys{6, 0, 7, 1};
  // A system colour index plus one may stand in for a brush handle; the added one keeps index 0
  // apart from a null handle.
  FillRect(canvas.dc(), &sys, reinterpret_cast<HBRUSH>(std::uintptr_t(COLOR_WINDOWTEXT + 1)));
  EXPECT_EQ(Picture(canvas), Rows({"......#.",  //
                                   ".   ....",  //
                                   ".   ....",  //
                                   "........",  //
                                   "........",  //
                                   "........"}));
  DeleteObject(white);
}

TEST_F(DrawTest, LineToExcludesItsEndPointAndMovesThePosition) {
  MoveToEx(canvas.dc(), 1, 1, nullptr);
  // Paints x = 1 to 4 on row 1. The corner (5, 1) is painted by the next line, which starts there
  // and stops before (5, 4).
  LineTo(canvas.dc(), 5, 1);
  LineTo(canvas.dc(), 5, 4);
  POINT at;
  GetCurrentPositionEx(canvas.dc(), &at);
  EXPECT_EQ(at, (POINT{5, 4}));
  EXPECT_EQ(Picture(canvas), Rows({"........",  //
                                   ".#####..",  //
                                   ".....#..",  //
                                   ".....#..",  //
                                   "........",  //
                                   "........"}));
}

TEST_F(DrawTest, RectangleWithOnePixelPenNullPenAndWidePen) {
  struct Case {
    int style, width;
    RECT box;
    std::string expected;
  };
  // Without a pen the fill stops one pixel short on the right and bottom: {1, 1, 6, 5} fills
  // columns 1 to 4 and rows 1 to 3. The inside-frame pen keeps its full width within the box, so
  // {1, 1, 7, 6} leaves only columns 3 and 4 of row 3 for the brush.
  const Case cases[] = {
      {PS_SOLID,
       1,
       {1, 1, 6, 5},
       Rows({"........", ".#####..", ".#   #..", ".#   #..", ".#####..", "........"})},
      {PS_NULL,
       1,
       {1, 1, 6, 5},
       Rows({"........", ".    ...", ".    ...", ".    ...", "........", "........"})},
      // A 2-pixel pen covers c - 1 .. c around the frame through x = l and x = r - 1.
      {PS_SOLID,
       2,
       {1, 1, 7, 6},
       Rows({"#######.", "#######.", "##   ##.", "##   ##.", "#######.", "#######."})},
      {PS_INSIDEFRAME,
       2,
       {1, 1, 7, 6},
       Rows({"........", ".######.", ".######.", ".##  ##.", ".######.", ".######."})},
  };
  for (const Case& c : cases) {
    canvas.Clear(kGrey);
    UsePen(c.style, c.width);
    Rectangle(canvas.dc(), c.box.left, c.box.top, c.box.right, c.box.bottom);
    EXPECT_EQ(Picture(canvas), c.expected) << "style " << c.style << " width " << c.width;
  }
}

TEST_F(DrawTest, DottedPenStylesLinesAndLeavesGapsWhenTransparent) {
  // Twelve pixels hold two full periods of the dot pattern, three pixels of ink and three of gap.
  PixelCanvas wide(12, 1);
  HPEN dot = CreatePen(PS_DOT, 1, kInk);
  HGDIOBJ old = SelectObject(wide.dc(), dot);
  SetBkMode(wide.dc(), TRANSPARENT);
  MoveToEx(wide.dc(), 0, 0, nullptr);
  LineTo(wide.dc(), 12, 0);
  EXPECT_EQ(wide.Picture({{kGrey, '.'}, {kInk, '#'}}), Rows({"###...###..."}));
  // The second line goes over the first without a Clear. Opaque mode must overwrite the grey gaps
  // with the background colour; any grey left would show as '?', as this key has no entry for it.
  SetBkMode(wide.dc(), OPAQUE);
  SetBkColor(wide.dc(), kFill);
  // The first LineTo left the position at (12, 0), so it has to be moved back.
  MoveToEx(wide.dc(), 0, 0, nullptr);
  LineTo(wide.dc(), 12, 0);
  EXPECT_EQ(wide.Picture({{kFill, ' '}, {kInk, '#'}}), Rows({"###   ###   "}));
  DeleteObject(SelectObject(wide.dc(), old));
}

// Painting a shape with a null pen covers exactly the pixels of the region of the same shape.
TEST_F(DrawTest, ShapesWithoutPenPaintTheirRegions) {
  PixelCanvas big(40, 30);
  // The brush alone paints, so every white pixel belongs to the fill. Both objects are stock
  // objects and need no deletion.
  SelectObject(big.dc(), GetStockObject(NULL_PEN));
  SelectObject(big.dc(), GetStockObject(WHITE_BRUSH));
  struct Case {
    const char* name;
    void (*draw)(HDC);
    HRGN (*region)();
  };
  const Case cases[] = {
      {"ellipse", [](HDC dc) { Ellipse(dc, 3, 2, 31, 25); },
       [] { return CreateEllipticRgn(3, 2, 31, 25); }},
      {"round rect", [](HDC dc) { RoundRect(dc, 3, 2, 31, 25, 9, 7); },
       [] { return CreateRoundRectRgn(3, 2, 31, 25, 9, 7); }},
      {"polygon",
       [](HDC dc) {
         const POINT p[] = {{2, 2}, {30, 8}, {12, 27}};
         Polygon(dc, p, 3);
       },
       [] {
         const POINT p[] = {{2, 2}, {30, 8}, {12, 27}};
         // A triangle does not cross itself, so its inside is the same under either fill mode.
         return CreatePolygonRgn(p, 3, ALTERNATE);
       }},
  };
  for (const Case& c : cases) {
    big.Clear(kGrey);
    c.draw(big.dc());
    HRGN rgn = c.region();
    // Counting first gives one failure per shape instead of up to 1200, one for each pixel.
    int mismatches = 0;
    for (int y = 0; y < big.height(); ++y) {
      for (int x = 0; x < big.width(); ++x) {
        const bool painted = big.At(x, y) == kFill;
        if (painted != bool(PtInRegion(rgn, x, y))) ++mismatches;
      }
    }
    EXPECT_EQ(mismatches, 0) << c.name;
    DeleteObject(rgn);
  }
}

TEST_F(DrawTest, PieWithPenStaysInsideItsBoxAndFollowsArcDirection) {
  PixelCanvas big(21, 21);
  // From the right radial round to the top one: counter-clockwise is the upper-right quarter.
  Pie(big.dc(), 0, 0, 21, 21, 20, 10, 10, 0);
  // The centre is (10, 10), with radials to (20, 10) and (10, 0). The point (15, 5) lies in the
  // quarter between them and (5, 15) in the opposite one.
  EXPECT_EQ(big.At(15, 5), kFill);
  EXPECT_EQ(big.At(5, 15), kGrey);
  EXPECT_EQ(big.At(10, 10), kInk);  // the centre lies on both radii
  // Clockwise from right to top runs through the other three quarters, so the two probes swap
  // colours.
  SetArcDirection(big.dc(), AD_CLOCKWISE);
  big.Clear(kGrey);
  Pie(big.dc(), 0, 0, 21, 21, 20, 10, 10, 0);
  EXPECT_EQ(big.At(15, 5), kGrey);
  EXPECT_EQ(big.At(5, 15), kFill);
  // Column 20 is the last one inside the box. It may hold outline or background, but the fill must
  // not reach it.
  for (int y = 0; y < 21; ++y) {
    EXPECT_NE(big.At(20, y), kFill);
  }
}

// One quarter of the same arc, closed by both radii (pie), by the chord (chord) or not at all.
TEST_F(DrawTest, PieChordAndArcCloseTheArcDifferently) {
  using Shape = BOOL (*)(HDC, int, int, int, int, int, int, int, int);
  struct Case {
    const char* name;
    Shape draw;
    COLORREF centre;          // where the radii meet
    COLORREF betweenRadii;    // inside the pie, on the centre's side of the chord
    COLORREF beyondTheChord;  // inside the pie, on the arc's side of the chord
  };
  const Case cases[] = {
      {"pie", Pie, kInk, kFill, kFill},
      {"chord", Chord, kGrey, kGrey, kFill},
      {"arc", Arc, kGrey, kGrey, kGrey},
  };
  for (const Case& c : cases) {
    PixelCanvas big(21, 21);
    c.draw(big.dc(), 0, 0, 21, 21, 20, 10, 10, 0);
    EXPECT_EQ(big.At(10, 10), c.centre) << c.name;
    // The chord joins (20, 10) and (10, 0), where x - y = 10. At (12, 8) the difference is 4, on
    // the centre's side; at (17, 4) it is 13, on the arc's side.
    EXPECT_EQ(big.At(12, 8), c.betweenRadii) << c.name;
    EXPECT_EQ(big.At(17, 4), c.beyondTheChord) << c.name;
    EXPECT_EQ(big.At(17, 3), kInk) << c.name;  // on the arc
    EXPECT_EQ(big.At(5, 15), kGrey) << c.name;
  }
}

TEST_F(DrawTest, PieAndChordRecordIntoAPathAsTheyPaint) {
  using Shape = BOOL (*)(HDC, int, int, int, int, int, int, int, int);
  for (Shape draw : {Shape(Pie), Shape(Chord)}) {
    PixelCanvas painted(21, 21), recorded(21, 21);
    draw(painted.dc(), 0, 0, 21, 21, 20, 10, 10, 0);
    // Between BeginPath and EndPath the DC records the shape instead of painting it. PathToRegion
    // needs the finished path, so it comes after EndPath.
    BeginPath(recorded.dc());
    draw(recorded.dc(), 0, 0, 21, 21, 20, 10, 10, 0);
    EndPath(recorded.dc());
    EXPECT_EQ(recorded.At(17, 4), kGrey);  // recording paints nothing
    HRGN region = PathToRegion(recorded.dc());
    ASSERT_NE(region, nullptr);
    // The first point is in the pie but not in the chord shape, the second is in both and the
    // third in neither. None lies on an outline, so a pixel that is not grey was filled by the
    // brush.
    for (const POINT p : {POINT{12, 8}, POINT{17, 4}, POINT{5, 15}}) {
      EXPECT_EQ(bool(PtInRegion(region, p.x, p.y)), painted.At(p.x, p.y) != kGrey)
          << (draw == Shape(Pie) ? "pie" : "chord") << " at " << p.x << "," << p.y;
    }
    DeleteObject(region);
  }
}

TEST_F(DrawTest, XorPenPaintsEachPixelOnce) {
  // XOR with white inverts a pixel. A corner painted by two sides would flip twice and look
  // untouched, which is why corners are probed.
  HPEN white = CreatePen(PS_SOLID, 1, kFill);
  HGDIOBJ old = SelectObject(canvas.dc(), white);
  // Without a brush the interior keeps its colour, so (1, 1) stays black.
  SelectObject(canvas.dc(), GetStockObject(NULL_BRUSH));
  SetROP2(canvas.dc(), R2_XORPEN);
  canvas.Clear(RGB(0, 0, 0));
  Rectangle(canvas.dc(), 0, 0, 4, 4);
  EXPECT_EQ(canvas.At(0, 0), kFill);
  EXPECT_EQ(canvas.At(3, 3), kFill);
  EXPECT_EQ(canvas.At(1, 1), kInk);
  // Drawing the same frame again inverts the same pixels back to black.
  Rectangle(canvas.dc(), 0, 0, 4, 4);
  EXPECT_EQ(canvas.At(0, 0), kInk);
  DeleteObject(SelectObject(canvas.dc(), old));
}

TEST_F(DrawTest, Rop2TruthTable) {
  // Pen 0xCC, destination 0xAA in every channel: each code's result byte is its truth table.
  struct Case {
    int rop2;
    BYTE expected;
  };
  // The bits of 0xCC and 0xAA pair up in all four combinations of pen and destination. For
  // R2_MASKPENNOT, 0xCC & ~0xAA = 0xCC & 0x55 = 0x44.
  const Case cases[] = {
      {R2_BLACK, 0x00},      {R2_NOTMERGEPEN, 0x11}, {R2_MASKNOTPEN, 0x22}, {R2_NOTCOPYPEN, 0x33},
      {R2_MASKPENNOT, 0x44}, {R2_NOT, 0x55},         {R2_XORPEN, 0x66},     {R2_NOTMASKPEN, 0x77},
      {R2_MASKPEN, 0x88},    {R2_NOTXORPEN, 0x99},   {R2_NOP, 0xAA},        {R2_MERGENOTPEN, 0xBB},
      {R2_COPYPEN, 0xCC},    {R2_MERGEPENNOT, 0xDD}, {R2_MERGEPEN, 0xEE},   {R2_WHITE, 0xFF},
  };
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(0xCC, 0xCC, 0xCC));
  HGDIOBJ old = SelectObject(canvas.dc(), pen);
  for (const Case& c : cases) {
    // Clear writes the bits directly, so the raster mode left by the previous case does not affect
    // it.
    canvas.Clear(RGB(0xAA, 0xAA, 0xAA));
    SetROP2(canvas.dc(), c.rop2);
    MoveToEx(canvas.dc(), 0, 0, nullptr);
    // The line is one pixel long; its excluded end point (1, 0) must keep the destination colour.
    LineTo(canvas.dc(), 1, 0);
    EXPECT_EQ(canvas.At(0, 0), RGB(c.expected, c.expected, c.expected)) << "ROP2 " << c.rop2;
    EXPECT_EQ(canvas.At(1, 0), RGB(0xAA, 0xAA, 0xAA));
  }
  DeleteObject(SelectObject(canvas.dc(), old));
}

TEST_F(DrawTest, HatchBrushUsesBackgroundModeForGaps) {
  HBRUSH hatch = CreateHatchBrush(HS_HORIZONTAL, kInk);
  HGDIOBJ old = SelectObject(canvas.dc(), hatch);
  SelectObject(canvas.dc(), GetStockObject(NULL_PEN));
  SetBkMode(canvas.dc(), TRANSPARENT);
  Rectangle(canvas.dc(), 0, 0, 9, 7);  // fills 8 x 6 without a pen
  int ink = 0, untouched = 0;
  for (int y = 0; y < 6; ++y) {
    // The conditional picks one of the two counters itself, and the increment applies to that one.
    for (int x = 0; x < 8; ++x) (canvas.At(x, y) == kInk ? ink : untouched)++;
  }
  EXPECT_EQ(ink, 8);  // one hatch line in six rows
  EXPECT_EQ(untouched, 40);
  // The hatch brush has to leave the DC before it is deleted.
  SelectObject(canvas.dc(), old);
  DeleteObject(hatch);
}

TEST_F(DrawTest, SetPixelAndGetPixelHonourClipAndOrigins) {
  // Logical (0, 0) now lands on device (2, 1). SetPixel and GetPixel take logical coordinates,
  // while At reads device ones.
  SetViewportOrgEx(canvas.dc(), 2, 1, nullptr);
  EXPECT_EQ(SetPixel(canvas.dc(), 0, 0, RGB(1, 2, 3)), RGB(1, 2, 3));
  EXPECT_EQ(canvas.At(2, 1), RGB(1, 2, 3));
  EXPECT_EQ(GetPixel(canvas.dc(), 0, 0), RGB(1, 2, 3));
  EXPECT_EQ(GetPixel(canvas.dc(), 100, 0), CLR_INVALID);
  // The clip box is logical too, so only device pixel (2, 1) stays writable; logical (1, 0) is
  // device (3, 1), just outside.
  IntersectClipRect(canvas.dc(), 0, 0, 1, 1);
  EXPECT_EQ(SetPixel(canvas.dc(), 1, 0, RGB(1, 2, 3)), CLR_INVALID);
  EXPECT_EQ(canvas.At(3, 1), kGrey);
}

}  // namespace
}  // namespace win
