// "XP_HEADER_BUTTON": the XP look's header buttons when no theme draws them, four 18 x 18 frames
// on pure red (masked out), black double chevrons: 0 down, 1 up in a raised box, 2 up, 3 down in
// a sunken box. A box spans columns 0 to 16 and rows 1 to 16, one pixel wide, and leaves its
// inside red; where a row and a column of it meet, the column's colour wins. A whole .bmp file,
// 24 bits per pixel.

#include "Chevrons.h"
#include "Writers.h"

namespace {

using resgen::Color;
using resgen::Picture;
using resgen::Pointing;

constexpr int kFrame = 18;
constexpr Color kRed{255, 0, 0};
constexpr Color kBlack{0, 0, 0};
constexpr Color kWhite{255, 255, 255};
constexpr Color kGrey{128, 128, 128};

struct BoxColors {
  Color top, bottom, left, right;
};
constexpr BoxColors kRaised{kWhite, kGrey, kWhite, kGrey};
constexpr BoxColors kSunken{kGrey, kWhite, kWhite, kGrey};

void DrawBox(Picture& picture, int frameLeft, const BoxColors& colors) {
  const int left = frameLeft, right = frameLeft + 16, top = 1, bottom = 16;
  picture.HorizontalLine(left, right, top, colors.top);
  picture.HorizontalLine(left, right, bottom, colors.bottom);
  picture.VerticalLine(left, top, bottom, colors.left);
  picture.VerticalLine(right, top, bottom, colors.right);
}

Picture DrawButtons() {
  Picture picture(4 * kFrame, kFrame, kRed);
  const Pointing pointing[] = {Pointing::Down, Pointing::Up, Pointing::Up, Pointing::Down};
  for (int frame = 0; frame < 4; ++frame)
    resgen::DrawDoubleChevron(picture, frame * kFrame + 8, 5, pointing[frame], kBlack);
  DrawBox(picture, 1 * kFrame, kRaised);
  DrawBox(picture, 3 * kFrame, kSunken);
  return picture;
}

}  // namespace

int main(int argc, char** argv) {
  return resgen::RunGenerator(argc, argv, [] { return resgen::Bmp24(DrawButtons(), true); });
}
