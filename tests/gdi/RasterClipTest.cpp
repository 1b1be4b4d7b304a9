// Shapes rasterised within a clip box: the same pixels inside it as without the box, whatever the
// coordinates, at the cost of the box rather than of the shape.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "PixelCanvas.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Draw.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/raster/Shapes.h"

namespace win::gdi {
namespace {

// The distance from kMin to kMax does not fit in a LONG, so shapes spanning it put the width and
// centre arithmetic to the test.
constexpr LONG kMin = std::numeric_limits<LONG>::min();
constexpr LONG kMax = std::numeric_limits<LONG>::max();

// Make builds the same shape for whatever clip it is given, so one entry yields both the unclipped
// reference and each clipped version. Name only labels failures.
struct ClippedShape {
  const char* Name;
  std::function<Region(const RECT& clip)> Make;
};

const StrokeShape kThin{1, false};
const StrokeShape kWide{7, false};
const StrokeShape kInside{5, true};

const ClippedShape kShapes[] = {
    {"Ellipse",
     [](const RECT& c) {
       return EllipseRegion({3, 2, 61, 45}, c);
     }},
    {"RoundRect",
     [](const RECT& c) {
       return RoundRectRegion({3, 2, 61, 45}, 20, 12, c);
     }},
    {"Pie",
     [](const RECT& c) {
       return PieRegion({3, 2, 61, 45}, {60, 10}, {10, 44}, 2, c);
     }},
    {"Chord",
     [](const RECT& c) {
       return ChordRegion({3, 2, 61, 45}, {60, 10}, {10, 44}, 2, c);
     }},
    {"Polygon",
     [](const RECT& c) {
       // The star's sides cross. Under WINDING its middle is filled, where ALTERNATE would leave a
       // hole.
       const POINT star[] = {{30, 0}, {40, 45}, {0, 15}, {60, 15}, {20, 45}};
       return PolygonRegion(star, WINDING, c);
     }},
    {"RectangleWideOutline",
     [](const RECT& c) {
       // A wide pen paints beyond the box, so a clip that misses the box's edge can still hold
       // outline pixels.
       return RectangleOutline({3, 2, 61, 45}, kWide, c);
     }},
    {"RectangleInsideFrame",
     [](const RECT& c) {
       return RectangleOutline({3, 2, 61, 45}, kInside, c);
     }},
    {"EllipseOutline",
     [](const RECT& c) {
       return EllipseOutline({3, 2, 61, 45}, kWide, c);
     }},
    {"RoundRectInside",
     [](const RECT& c) {
       return RoundRectInsideOutline({3, 2, 61, 45}, 20, 12, kWide, c);
     }},
    {"PieOutline",
     [](const RECT& c) {
       return PieOutline({3, 2, 61, 45}, {60, 10}, {10, 44}, 2, kThin, c);
     }},
    {"ChordInside",
     [](const RECT& c) {
       return ChordInsideOutline({3, 2, 61, 45}, {60, 10}, {10, 44}, 2, kWide, c);
     }},
    {"ThinPolyline",
     [](const RECT& c) {
       const POINT line[] = {{0, 0}, {63, 17}, {5, 47}, {50, 3}};
       return PolylineStroke(line, 1, c);
     }},
    {"WidePolyline",
     [](const RECT& c) {
       const POINT line[] = {{0, 0}, {63, 17}, {5, 47}, {50, 3}};
       return PolylineStroke(line, 9, c);
     }},
    {"SteepLines",
     [](const RECT& c) {
       // The first and last segments change mainly in y and run in opposite vertical directions,
       // while the middle one is nearly flat, so both stepping axes are used.
       const POINT line[] = {{10, 47}, {13, 0}, {60, 1}, {59, 47}};
       return PolylineStroke(line, 1, c);
     }},
};

TEST(RasterClipTest, ClippedShapesKeepEveryPixelInsideTheClip) {
  // The clips are the full area, an inner box, two that stick out past the edges of that area and
  // a single pixel.
  const RECT clips[] = {
      {0, 0, 64, 48}, {10, 7, 31, 29}, {-5, 20, 17, 70}, {40, -3, 90, 12}, {22, 22, 23, 23}};
  for (const ClippedShape& shape : kShapes) {
    const Region whole = shape.Make(kWholePlane);
    // Two empty regions would compare equal, so an empty reference would let every clip pass.
    ASSERT_FALSE(whole.IsEmpty()) << shape.Name;
    for (const RECT& clip : clips) {
      // Both sides are cut to the clip, because a clipped shape is only required to be right
      // inside it.
      EXPECT_TRUE((shape.Make(clip) & Region(clip)) == (whole & Region(clip)))
          << shape.Name << " in " << clip.left << "," << clip.top << "," << clip.right << ","
          << clip.bottom;
    }
  }
}

TEST(RasterClipTest, LineStepsWithinAClipAreOneRun) {
  const CosmeticLineSteps line({-1000, 7}, {3000, -401});
  // The line enters this box through its left side near y = -95 and leaves through the top near x
  // = 34, so an x limit sets one end of the run and a y limit the other.
  const RECT clip{-3, -98, 40, -90};
  const auto [first, last] = line.Within(clip);
  // Walking every step, not just the ends, shows that the steps inside the box form one run from
  // first up to but not including last.
  for (std::int64_t i = 0; i < line.Count(); ++i) {
    const POINT p = line.At(i);
    const bool inside =
        p.x >= clip.left && p.x < clip.right && p.y >= clip.top && p.y < clip.bottom;
    EXPECT_EQ(inside, i >= first && i < last) << i;
  }
  // If the line missed the box, an empty run would satisfy the loop, so the run must hold at least
  // one step.
  EXPECT_GT(last, first);
}

// Shapes spanning the whole coordinate range, drawn on a small surface: only the visible part is
// rasterised, so each call is quick, and nothing overflows.
TEST(RasterClipTest, ShapesAtTheCoordinateExtremesPaintTheirVisiblePart) {
  using win::testing::PixelCanvas;
  PixelCanvas canvas(40, 30, RGB(0, 0, 0));
  const HDC dc = canvas.dc();
  SelectObject(dc, CreateSolidBrush(RGB(0, 0, 255)));
  for (int width : {1, 3, 1000000, kMax}) {
    canvas.Clear(RGB(0, 0, 0));
    HPEN pen = CreatePen(PS_SOLID, width, RGB(255, 0, 0));
    HGDIOBJ old = SelectObject(dc, pen);
    // The frame lies far outside the surface; the brush covers what is seen.
    EXPECT_TRUE(Rectangle(dc, kMin, kMin, kMax, kMax));
    // Even the kMax pen reaches only about 2^30 inwards from edges near -2^31 and 2^31, so the
    // middle of the surface is still brush.
    EXPECT_EQ(canvas.At(20, 15), RGB(0, 0, 255)) << width;
    EXPECT_TRUE(Ellipse(dc, kMin, kMin, kMax, kMax));
    EXPECT_TRUE(RoundRect(dc, kMin, kMin, kMax, kMax, kMax, kMax));
    EXPECT_TRUE(Pie(dc, kMin, kMin, kMax, kMax, kMax, 0, kMin, 0));
    EXPECT_TRUE(Chord(dc, kMin, kMin, kMax, kMax, kMin, kMax, kMax, kMin));
    const POINT zigzag[] = {{kMin, kMin}, {kMax, kMax}, {kMin, kMax}, {kMax, kMin}};
    EXPECT_TRUE(Polygon(dc, zigzag, 4));
    // The first segment runs along y = 15. It is drawn last, so (20, 15) turns red for every pen
    // width, whatever the shapes before it painted there.
    const POINT across[] = {{kMin, 15}, {kMax, 15}, {kMax, kMax}};
    EXPECT_TRUE(Polyline(dc, across, 3));
    EXPECT_EQ(canvas.At(20, 15), RGB(255, 0, 0)) << width;
    // The old pen goes back first, so that the pen being deleted is no longer selected.
    SelectObject(dc, old);
    DeleteObject(pen);
  }

  canvas.Clear(RGB(0, 0, 0));
  HPEN dotted = CreatePen(PS_DOT, 1, RGB(0, 255, 0));
  HGDIOBJ old = SelectObject(dc, dotted);
  // The line starts about 2^31 pixels left of the surface, so the dot pattern is far along when it
  // comes into view.
  MoveToEx(dc, kMin, 10, nullptr);
  LineTo(dc, kMax, 10);
  SelectObject(dc, old);
  DeleteObject(dotted);
  int dots = 0;
  for (int x = 0; x < 40; ++x) dots += canvas.At(x, 10) == RGB(0, 255, 0);
  // The bounds ask for both dots and gaps in the 40 visible pixels without fixing where the
  // pattern stands at x = 0.
  EXPECT_GE(dots, 10);
  EXPECT_LT(dots, 40);
}

}  // namespace
}  // namespace win::gdi
