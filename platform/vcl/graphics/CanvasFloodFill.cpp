// TCanvas::FloodFill: a scan-line fill that collects the area first and then paints it with the
// brush in one region, so the brush pattern and the clip apply as for any other fill.

#include <vector>

#include "platform/gdi/DcApi.h"
#include "platform/gdi/Draw.h"
#include "platform/gdi/ObjectApi.h"
#include "platform/gdi/RegionApi.h"
#include "platform/gdi/RgnPaint.h"
#include "platform/vcl/graphics/Canvas.h"

namespace vcl {

namespace {

// Searches without recursion, holding pending points in a vector and one visited flag per pixel of
// the box. It only reads from the DC and does not own it.
class TFloodArea {
 public:
  // The box must not have a negative width or height, since the product below is unsigned and
  // would become huge. FloodFill checks this beforehand.
  TFloodArea(win::HDC dc, const TRect& box, win::COLORREF colour, bool surface)
      : FDC(dc),
        FBox(box),
        FColour(colour),
        FSurface(surface),
        FVisited(std::size_t(RectWidth(box)) * std::size_t(RectHeight(box)), false) {}

  // The rectangles (one-row spans) of the area around the seed.
  std::vector<TRect> Collect(Integer x, Integer y) {
    std::vector<TRect> spans;
    std::vector<TPoint> seeds{{x, y}};
    while (!seeds.empty()) {
      const TPoint seed = seeds.back();
      seeds.pop_back();
      // Seeds are pushed unchecked, so this drops those outside the box, already taken or of the
      // wrong colour. A bad starting point therefore yields no spans.
      if (!Fillable(seed.x, seed.y)) continue;
      Integer left = seed.x;
      Integer right = seed.x + 1;
      while (Fillable(left - 1, seed.y)) --left;
      while (Fillable(right, seed.y)) ++right;
      // Marking the run keeps a pixel out of a second span and makes the loop end. With pixels 3
      // to 6 of row 5 fillable and a seed at 4, left is 3, right is 7 and the span is {3, 5, 7,
      // 6}.
      for (Integer i = left; i < right; ++i) Visit(i, seed.y);
      spans.push_back(TRect{left, seed.y, right, seed.y + 1});
      // Only the pixels straight above and below are tried, so areas that touch just at a corner
      // stay separate.
      for (Integer i = left; i < right; ++i) {
        seeds.push_back({i, seed.y - 1});
        seeds.push_back({i, seed.y + 1});
      }
    }
    return spans;
  }

 private:
  bool Inside(Integer x, Integer y) const {
    return x >= FBox.left && x < FBox.right && y >= FBox.top && y < FBox.bottom;
  }
  // Counts row by row from the box's corner: with a box 100 wide at (10, 20), pixel (12, 21) has
  // index 102. Valid only for points that pass Inside.
  std::size_t Index(Integer x, Integer y) const {
    return std::size_t(y - FBox.top) * std::size_t(RectWidth(FBox)) + std::size_t(x - FBox.left);
  }
  void Visit(Integer x, Integer y) { FVisited[Index(x, y)] = true; }
  bool Fillable(Integer x, Integer y) const {
    if (!Inside(x, y) || FVisited[Index(x, y)]) return false;
    const win::COLORREF pixel = win::GetPixel(FDC, x, y);
    // The box may contain clipped pixels, which read as CLR_INVALID. Without this test the border
    // mode would take them as fillable, since they differ from FColour.
    if (pixel == win::CLR_INVALID) return false;
    // Surface mode spreads over pixels of the given colour; the other mode spreads until it meets
    // that colour.
    return FSurface ? pixel == FColour : pixel != FColour;
  }

  win::HDC FDC;
  TRect FBox;
  win::COLORREF FColour;
  bool FSurface;
  std::vector<bool> FVisited;
};

}  // namespace

void TCanvas::FloodFill(Integer X, Integer Y, TColor Color, TFillStyle FillStyle) {
  Changing();
  RequiredState({csHandleValid, csBrushValid});
  const TRect box = GetClipRect();
  if (RectWidth(box) > 0 && RectHeight(box) > 0) {
    TFloodArea area(FHandle, box, win::COLORREF(ColorToRGB(Color)), FillStyle == fsSurface);
    const std::vector<TRect> spans = area.Collect(X, Y);
    if (!spans.empty()) {
      win::HRGN region = win::gdi::CreateRegionHandle(win::gdi::Region::FromRects(spans));
      win::FillRgn(FHandle, region, FBrush->GetHandle());
      // FillRgn does not take over the region, so it is released here.
      win::DeleteObject(region);
    }
  }
  Changed();
}

}  // namespace vcl
