// "QUORVANE_HEADER_BUTTON": the vendor look's header buttons, four 16 x 16 frames on pure red
// (masked out): 0 light blue up chevrons, 1 light blue down chevrons, 2 and 3 the same in white.
// A whole .bmp file, 24 bits per pixel.

#include "Chevrons.h"
#include "Writers.h"

namespace {

using resgen::Color;
using resgen::Picture;
using resgen::Pointing;

constexpr int kFrame = 16;
constexpr Color kRed{255, 0, 0};
constexpr Color kLightBlue{210, 229, 255};
constexpr Color kWhite{255, 255, 255};

Picture DrawButtons() {
  Picture picture(4 * kFrame, kFrame, kRed);
  const Color colors[] = {kLightBlue, kLightBlue, kWhite, kWhite};
  for (int frame = 0; frame < 4; ++frame) {
    const Pointing pointing = frame % 2 == 0 ? Pointing::Up : Pointing::Down;
    resgen::DrawDoubleChevron(picture, frame * kFrame + 7, 4, pointing, colors[frame]);
  }
  return picture;
}

}  // namespace

int main(int argc, char** argv) {
  return resgen::RunGenerator(argc, argv, [] { return resgen::Bmp24(DrawButtons(), true); });
}
