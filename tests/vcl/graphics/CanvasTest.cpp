/*
 * Exercises the canvas as a layer over a device context: which pen, brush and font settings reach
 * the context, when a handle is obtained, and what drawing does to pixels, pen position and change
 * events. Nearly all drawing goes to small memory bitmaps, whose pixels are then read or counted.
 * Settings made on the canvas objects take effect at the next drawing call or handle access, so
 * the tests fetch the handle again after changing them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GraphicsTestSupport.h"
#include "platform/gdi/text/TextApi.h"
#include "platform/rtl/Exception.h"

namespace vcl {
namespace {

using testing::PixelOf;
using testing::SolidBitmap;

// Counts the colours in a rectangle of the bitmap.
int CountPixels(TBitmap* bitmap, const TRect& r, TColor colour) {
  // Each match adds one. The right and bottom edges are excluded, so a rectangle from 0 to 10
  // covers pixels 0 to 9.
  int count = 0;
  for (Integer y = r.top; y < r.bottom; ++y) {
    for (Integer x = r.left; x < r.right; ++x) count += PixelOf(bitmap, x, y) == colour;
  }
  return count;
}

TEST(CanvasTest, RawHandleGetsFontColourAndBrushBackground) {
  std::unique_ptr<TBitmap> bitmap(SolidBitmap(40, 20, clWhite));
  TCanvas* canvas = bitmap->GetCanvas();
  canvas->GetFont()->SetColor(clRed);
  canvas->GetBrush()->SetColor(clYellow);
  TRect r = Rect(0, 0, 40, 20);
  // Drawing straight through the handle shows what GetHandle selected into the context; the length
  // -1 means the text ends at its null.
  win::DrawTextA(canvas->GetHandle(), "WW", -1, &r, win::DT_SINGLELINE);
  EXPECT_GT(CountPixels(bitmap.get(), Rect(0, 0, 40, 20), clRed), 0);
  EXPECT_EQ(PixelOf(bitmap.get(), 1, 1), clYellow);  // opaque on the brush colour

  // A font changed after the first use is selected again on the next Handle access.
  canvas->GetBrush()->SetStyle(bsClear);
  canvas->GetFont()->SetColor(clBlue);
  bitmap->GetCanvas()->FillRect(Rect(0, 0, 40, 20));  // clear brush: paints nothing
  r = Rect(0, 0, 40, 20);
  win::DrawTextA(canvas->GetHandle(), "WW", -1, &r, win::DT_SINGLELINE);
  EXPECT_GT(CountPixels(bitmap.get(), Rect(0, 0, 40, 20), clBlue), 0);
  EXPECT_EQ(PixelOf(bitmap.get(), 1, 1), clYellow);  // transparent now
}

TEST(CanvasTest, FillRectFollowsTheBrush) {
  std::unique_ptr<TBitmap> bitmap(SolidBitmap(10, 10, clWhite));
  TCanvas* canvas = bitmap->GetCanvas();
  canvas->GetBrush()->SetStyle(bsClear);
  canvas->FillRect(Rect(0, 0, 10, 10));
  EXPECT_EQ(PixelOf(bitmap.get(), 5, 5), clWhite);
  // Giving a clear brush a colour makes it solid again, so no style is set here. The rectangle
  // from 2 to 5 then covers 3 x 3 = 9 pixels.
  canvas->GetBrush()->SetColor(clGreen);
  canvas->FillRect(Rect(2, 2, 5, 5));
  EXPECT_EQ(CountPixels(bitmap.get(), Rect(0, 0, 10, 10), clGreen), 9);
}

TEST(CanvasTest, CopyRectWithinOneCanvasIsOverlapSafe) {
  std::unique_ptr<TBitmap> bitmap(SolidBitmap(8, 1, clBlack));
  TCanvas* canvas = bitmap->GetCanvas();
  // Each pixel gets its own red value, 0, 10, 20 up to 70, so a wrongly copied one can be told
  // apart.
  for (Integer x = 0; x < 8; ++x) canvas->SetPixel(x, 0, TColor(win::RGB(Byte(x * 10), 0, 0)));
  // Source and target share pixels 2 to 5. A plain left-to-right copy would read pixel 2 after
  // overwriting it and repeat the first two values; instead pixel x must hold (x - 2) * 10.
  canvas->CopyRect(Rect(2, 0, 8, 1), canvas, Rect(0, 0, 6, 1));
  for (Integer x = 2; x < 8; ++x) {
    EXPECT_EQ(PixelOf(bitmap.get(), x, 0), TColor(win::RGB(Byte((x - 2) * 10), 0, 0))) << x;
  }
  // The opposite direction brings 0 to 50 back to pixels 0 to 5, so neither copying order alone
  // would pass both checks.
  canvas->CopyRect(Rect(0, 0, 6, 1), canvas, Rect(2, 0, 8, 1));
  for (Integer x = 0; x < 6; ++x) {
    EXPECT_EQ(PixelOf(bitmap.get(), x, 0), TColor(win::RGB(Byte(x * 10), 0, 0))) << x;
  }
}

TEST(CanvasTest, LinesAndTextMoveThePen) {
  std::unique_ptr<TBitmap> bitmap(SolidBitmap(60, 20, clWhite));
  TCanvas* canvas = bitmap->GetCanvas();
  canvas->GetPen()->SetColor(clRed);
  canvas->MoveTo(1, 1);
  canvas->LineTo(5, 1);
  EXPECT_EQ(CountPixels(bitmap.get(), Rect(0, 1, 10, 2), clRed), 4);  // end point excluded
  EXPECT_EQ(canvas->GetPenPos(), Point(5, 1));
  canvas->TextOut(3, 4, "Hi");
  // Text leaves the pen at its right end, on the same y it was given.
  EXPECT_EQ(canvas->GetPenPos(), Point(3 + canvas->TextWidth("Hi"), 4));
  EXPECT_EQ(canvas->TextHeight("W"), canvas->TextExtent("W").cy);
}

TEST(CanvasTest, PenPositionCarriesOverToAnotherHandle) {
  std::unique_ptr<TBitmap> a(SolidBitmap(4, 4, clWhite));
  std::unique_ptr<TBitmap> b(SolidBitmap(4, 4, clWhite));
  TCanvas canvas;
  canvas.SetHandle(a->GetCanvas()->GetHandle());
  // The position is set while the first bitmap's handle is in use and read under the second's, so
  // the canvas has to carry it across.
  canvas.MoveTo(2, 3);
  canvas.SetHandle(b->GetCanvas()->GetHandle());
  EXPECT_EQ(canvas.GetPenPos(), Point(2, 3));
  // The handle belongs to the bitmap's canvas, so this one lets go of it before it is destroyed.
  canvas.SetHandle(nullptr);
}

// A canvas that counts how often it is asked for a handle and answers with a device context it was
// given and does not own.
class TCountingCanvas : public TCanvas {
 public:
  explicit TCountingCanvas(win::HDC dc) : FDC(dc) {}
  int Created = 0;

 protected:
  void CreateHandle() override {
    ++Created;
    // The hook has to pass its handle to SetHandle; a canvas left without one cannot draw, as the
    // plain canvas in the test below shows.
    SetHandle(FDC);
  }

 private:
  win::HDC FDC;
};

TEST(CanvasTest, HandleComesFromTheVirtualHookOnFirstUse) {
  std::unique_ptr<TBitmap> bitmap(SolidBitmap(4, 4, clWhite));
  TCountingCanvas canvas(bitmap->GetCanvas()->GetHandle());
  // Neither construction nor setting the brush colour needs a handle. The first fill asks for it
  // and the second reuses it, hence a count of one.
  EXPECT_FALSE(canvas.HandleAllocated());
  canvas.GetBrush()->SetColor(clRed);
  canvas.FillRect(Rect(0, 0, 2, 2));
  canvas.FillRect(Rect(0, 0, 4, 1));
  EXPECT_EQ(canvas.Created, 1);
  EXPECT_EQ(PixelOf(bitmap.get(), 1, 1), clRed);
  canvas.SetHandle(nullptr);

  TCanvas plain;
  EXPECT_THROW(plain.FillRect(Rect(0, 0, 1, 1)), EInvalidOperation);
}

TEST(CanvasTest, LockCounting) {
  TCanvas canvas;
  EXPECT_TRUE(canvas.TryLock());
  // A second try fails even on the same thread and leaves the count at 1, so a single Unlock is
  // enough.
  EXPECT_FALSE(canvas.TryLock());
  EXPECT_EQ(canvas.GetLockCount(), 1);
  canvas.Unlock();
  EXPECT_EQ(canvas.GetLockCount(), 0);
}

TEST(CanvasTest, ChangeEventsBracketEveryDrawing) {
  std::unique_ptr<TBitmap> bitmap(SolidBitmap(4, 4, clWhite));
  TCanvas* canvas = bitmap->GetCanvas();
  // Collects "<" before and ">" after a drawing, so nested or unpaired events would show as a
  // different string.
  String trace;
  canvas->SetOnChanging([&](TObject*) { trace += "<"; });
  canvas->SetOnChange([&](TObject*) { trace += ">"; });
  canvas->FillRect(Rect(0, 0, 1, 1));
  canvas->Rectangle(0, 0, 2, 2);
  EXPECT_EQ(trace, "<><>");
}

TEST(CanvasTest, FloodFillSurfaceAndBorder) {
  std::unique_ptr<TBitmap> bitmap(SolidBitmap(10, 10, clWhite));
  TCanvas* canvas = bitmap->GetCanvas();
  canvas->GetPen()->SetColor(clBlack);
  canvas->GetBrush()->SetStyle(bsClear);
  canvas->Rectangle(2, 2, 8, 8);  // a frame around 4 x 4 white pixels
  canvas->GetBrush()->SetColor(clRed);
  // A surface fill spreads over white and stops at any other colour, so the 16 pixels inside the
  // frame turn red.
  canvas->FloodFill(4, 4, clWhite, fsSurface);
  EXPECT_EQ(CountPixels(bitmap.get(), Rect(0, 0, 10, 10), clRed), 16);
  canvas->GetBrush()->SetColor(clBlue);
  // A border fill runs over any colour until it meets black. From the corner it covers all but the
  // 6 x 6 square of frame and inside, which is 100 - 36 = 64 pixels.
  canvas->FloodFill(0, 0, clBlack, fsBorder);
  EXPECT_EQ(CountPixels(bitmap.get(), Rect(0, 0, 10, 10), clBlue), 100 - 36);
}

}  // namespace
}  // namespace vcl
