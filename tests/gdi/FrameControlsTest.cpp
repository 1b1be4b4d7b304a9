/*
 * Draws focus rectangles, edges and button or scroll controls on small canvases and checks single
 * pixels or whole pictures. Apart from the focus rectangle, the expected colours are looked up
 * with GetSysColor, so the tests fix which system colour goes where and not its value. A control
 * is often redrawn over the previous one, and the rectangle is reset after calls that shrink it.
 */
#include <gtest/gtest.h>

#include "gdi/PixelCanvas.h"
#include "platform/gdi/FrameControls.h"
#include "platform/gdi/SystemColors.h"

namespace win {
namespace {

using testing::PixelCanvas;
using testing::Rows;

TEST(FrameControlsTest, FocusRectDotsTheFrameAndUndoesItself) {
  // On black, inverting a pixel gives white, so each dot shows. Dots fall where x + y is even: (4,
  // 0), then (5, 1) round the corner.
  PixelCanvas canvas(6, 4, RGB(0, 0, 0));
  const RECT r{0, 0, 6, 4};
  DrawFocusRect(canvas.dc(), &r);
  EXPECT_EQ(canvas.Picture({{RGB(0, 0, 0), '.'}, {RGB(255, 255, 255), '#'}}),
            Rows({"#.#.#.", ".....#", "#.....", ".#.#.#"}));
  DrawFocusRect(canvas.dc(), &r);
  // White has no key here, so a dot left behind would show as '?'.
  EXPECT_EQ(canvas.Picture({{RGB(0, 0, 0), '.'}}), Rows({"......", "......", "......", "......"}));
}

std::string EdgePicture(const PixelCanvas& canvas) {
  // Where two keys share a colour the later symbol wins, so the pictures below need these system
  // colours to differ from one another.
  return canvas.Picture({{GetSysColor(COLOR_3DLIGHT), 'l'},
                         {GetSysColor(COLOR_BTNHIGHLIGHT), 'h'},
                         {GetSysColor(COLOR_BTNSHADOW), 's'},
                         {GetSysColor(COLOR_3DDKSHADOW), 'd'},
                         {GetSysColor(COLOR_BTNFACE), 'f'},
                         {RGB(1, 2, 3), '.'}});
}

TEST(FrameControlsTest, DrawEdgeColoursCornersAndAdjust) {
  // A raised edge on a 6 x 5 rectangle: far corners belong to the dark sides.
  PixelCanvas canvas(6, 5, RGB(1, 2, 3));
  RECT r{0, 0, 6, 5};
  // Each of the two rings is one pixel wide, so BF_ADJUST shrinks {0, 0, 6, 5} to {2, 2, 4, 3},
  // the two pixels BF_MIDDLE fills with the face colour.
  DrawEdge(canvas.dc(), &r, EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_ADJUST);
  EXPECT_EQ(EdgePicture(canvas), Rows({"llllld", "lhhhsd", "lhffsd", "lssssd", "dddddd"}));
  EXPECT_EQ(r, (RECT{2, 2, 4, 3}));

  canvas.Clear(RGB(1, 2, 3));
  // The call above shrank the rectangle, so it is set again.
  r = {0, 0, 6, 5};
  DrawEdge(canvas.dc(), &r, EDGE_SUNKEN, BF_TOP | BF_LEFT);
  // With no right or bottom side, the top lines run to the right edge and the left lines to the
  // bottom. Without BF_MIDDLE the inside keeps the background.
  EXPECT_EQ(EdgePicture(canvas), Rows({"ssssss", "sddddd", "sd....", "sd....", "sd...."}));
  EXPECT_EQ(r, (RECT{0, 0, 6, 5}));  // no BF_ADJUST

  canvas.Clear(RGB(1, 2, 3));
  r = {0, 0, 6, 5};
  DrawEdge(canvas.dc(), &r, EDGE_RAISED, BF_RECT | BF_SOFT | BF_FLAT);
  // Flat edges use the same colour on all four sides, shadow outside and face inside, even with
  // BF_SOFT set.
  EXPECT_EQ(EdgePicture(canvas), Rows({"ssssss", "sffffs", "sf..fs", "sffffs", "ssssss"}));
}

TEST(FrameControlsTest, CheckBoxStates) {
  PixelCanvas canvas(14, 14, RGB(1, 2, 3));
  RECT r{0, 0, 14, 14};
  DrawFrameControl(canvas.dc(), &r, DFC_BUTTON, DFCS_BUTTONCHECK);
  EXPECT_EQ(canvas.At(0, 0), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(canvas.At(1, 1), GetSysColor(COLOR_3DDKSHADOW));
  EXPECT_EQ(canvas.At(13, 13), GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(canvas.At(12, 12), GetSysColor(COLOR_3DLIGHT));
  EXPECT_EQ(canvas.At(7, 7), GetSysColor(COLOR_WINDOW));

  DrawFrameControl(canvas.dc(), &r, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED);
  int mark = 0;
  // Only the 10 x 10 inside of the two-pixel edge is scanned, so an edge colour equal to the text
  // colour cannot add to the count.
  for (int y = 2; y < 12; ++y) {
    for (int x = 2; x < 12; ++x) mark += canvas.At(x, y) == GetSysColor(COLOR_WINDOWTEXT);
  }
  EXPECT_EQ(mark, 21);  // the 7 x 7 check glyph

  DrawFrameControl(canvas.dc(), &r, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_INACTIVE);
  EXPECT_EQ(canvas.At(7, 7), GetSysColor(COLOR_BTNFACE));
}

TEST(FrameControlsTest, PushButtonPushedAndAdjusted) {
  PixelCanvas canvas(10, 8, RGB(1, 2, 3));
  RECT r{0, 0, 10, 8};
  DrawFrameControl(canvas.dc(), &r, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_ADJUSTRECT);
  EXPECT_EQ(r, (RECT{2, 2, 8, 6}));
  // The highlight is outermost here, whereas the EDGE_RAISED picture above starts with
  // COLOR_3DLIGHT.
  EXPECT_EQ(canvas.At(0, 0), GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(canvas.At(9, 7), GetSysColor(COLOR_3DDKSHADOW));
  EXPECT_EQ(canvas.At(5, 4), GetSysColor(COLOR_BTNFACE));
  r = {0, 0, 10, 8};
  DrawFrameControl(canvas.dc(), &r, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_PUSHED);
  // Pushing swaps the outer colours: dark at the top left, highlight at the bottom right.
  EXPECT_EQ(canvas.At(0, 0), GetSysColor(COLOR_3DDKSHADOW));
  EXPECT_EQ(canvas.At(9, 7), GetSysColor(COLOR_BTNHIGHLIGHT));
}

TEST(FrameControlsTest, ScrollArrowPointsTheRightWay) {
  PixelCanvas canvas(17, 17, RGB(1, 2, 3));
  RECT r{0, 0, 17, 17};
  const COLORREF text = GetSysColor(COLOR_BTNTEXT);
  DrawFrameControl(canvas.dc(), &r, DFC_SCROLL, DFCS_SCROLLUP);
  // Rows of the arrow grow downwards for an up arrow.
  int previous = 0;
  int rows = 0;
  // Skips a two-pixel border on each side, leaving the button's inside.
  for (int y = 2; y < 15; ++y) {
    int count = 0;
    for (int x = 2; x < 15; ++x) count += canvas.At(x, y) == text;
    if (count == 0) continue;
    // Each row must be wider than the one above it, so an arrow pointing down would fail at its
    // second row.
    EXPECT_GT(count, previous);
    previous = count;
    ++rows;
  }
  EXPECT_EQ(rows, 4);
}

}  // namespace
}  // namespace win
