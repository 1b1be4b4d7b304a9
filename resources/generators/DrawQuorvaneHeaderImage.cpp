// "QUORVANE_HEADER_IMAGE": the vendor look's header face, 3 x 23, stretched across a header with
// its middle column. Columns 0 and 2 are the blue outline, fully transparent in row 0 so that the
// top corners look rounded; column 1 is the outline in row 0 and a light-to-dark gradient below.
// A whole PNG file, RGBA.

#include "Writers.h"

namespace {

using resgen::Color;
using resgen::Picture;

constexpr Color kOutline{30, 73, 189, 255};
constexpr Color kClear{255, 255, 255, 0};
constexpr Color kGradient[22] = {
    {162, 221, 255}, {136, 213, 255}, {128, 208, 255}, {121, 201, 255}, {116, 195, 255},
    {110, 184, 255}, {110, 184, 255}, {102, 179, 255}, {100, 176, 255}, {90, 166, 255},
    {105, 169, 250}, {48, 136, 237},  {49, 131, 234},  {46, 127, 231},  {44, 125, 226},
    {42, 118, 221},  {46, 115, 217},  {46, 115, 217},  {41, 107, 216},  {41, 105, 211},
    {40, 97, 208},   {38, 95, 203},
};

Picture DrawHeaderImage() {
  Picture picture(3, 23, kOutline);
  picture.Set(0, 0, kClear);
  picture.Set(2, 0, kClear);
  for (int row = 1; row < 23; ++row) picture.Set(1, row, kGradient[row - 1]);
  return picture;
}

}  // namespace

int main(int argc, char** argv) {
  return resgen::RunGenerator(argc, argv, [] { return resgen::PngRgba(DrawHeaderImage()); });
}
