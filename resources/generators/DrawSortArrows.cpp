// "ZUHEADER_SORT_ARROWS": the list header's sort marks for a header without its own, two 9 x 9
// frames side by side: frame 0 a silver triangle pointing up, frame 1 one pointing down, on pure
// red (the list masks red out). A bitmap resource of 16 colours, 4 bits per pixel.

#include "Writers.h"

namespace {

using resgen::Color;
using resgen::Picture;

constexpr int kFrame = 9;
constexpr Color kRed{255, 0, 0};
constexpr Color kSilver{192, 192, 192};
// The usual 16-colour table, in its usual order (silver is entry 7, red entry 9).
constexpr Color kPalette[16] = {
    {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128}, {128, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0}, {255, 255, 0},
    {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
};

// A solid triangle four rows tall and seven pixels wide at its base, centred in the frame. The
// downward one is the upward one flipped about the frame's middle row.
Picture DrawArrows() {
  Picture picture(2 * kFrame, kFrame, kRed);
  constexpr int kCentre = 4;
  constexpr int kApexRow = 2;
  for (int step = 0; step < 4; ++step) {
    const int up = kApexRow + step;
    const int down = kFrame - 1 - up;
    picture.HorizontalLine(kCentre - step, kCentre + step, up, kSilver);
    picture.HorizontalLine(kFrame + kCentre - step, kFrame + kCentre + step, down, kSilver);
  }
  return picture;
}

}  // namespace

int main(int argc, char** argv) {
  return resgen::RunGenerator(argc, argv,
                              [] { return resgen::Bmp4(DrawArrows(), kPalette, false); });
}
