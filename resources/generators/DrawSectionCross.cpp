// "ZUSECTION_CROSS": the list view's section cross, two 9 x 9 frames side by side: frame 0 a
// minus sign (the section is open), frame 1 a plus sign (it is collapsed), black on a face shaded
// from white down to grey inside a one-pixel grey border. A bitmap resource, 24 bits per pixel.

#include <cstdint>

#include "Writers.h"

namespace {

using resgen::Color;
using resgen::Picture;

constexpr int kFrame = 9;
constexpr Color kBorder{143, 147, 150};
constexpr Color kSign{0, 0, 0};
// The face's grey level in rows 1 to 7, in equal steps from white.
constexpr std::uint8_t kFaceShade[] = {255, 245, 235, 225, 215, 205, 195};

Picture DrawCross() {
  Picture picture(2 * kFrame, kFrame, kBorder);
  for (int frame = 0; frame < 2; ++frame) {
    const int left = frame * kFrame;
    for (int row = 1; row <= 7; ++row) {
      const std::uint8_t shade = kFaceShade[row - 1];
      picture.HorizontalLine(left + 1, left + 7, row, Color{shade, shade, shade});
    }
    picture.HorizontalLine(left + 2, left + 6, 4, kSign);
    if (frame == 1) picture.VerticalLine(left + 4, 2, 6, kSign);
  }
  return picture;
}

}  // namespace

int main(int argc, char** argv) {
  return resgen::RunGenerator(argc, argv, [] { return resgen::Bmp24(DrawCross(), false); });
}
