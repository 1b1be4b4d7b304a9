/*
 * Keeps the pixels in one array, row after row, with each access checked against the size; the
 * lines draw through Set, so they are checked too.
 */
#include "Picture.h"

#include <stdexcept>

namespace resgen {

Picture::Picture(int width, int height, Color background)
    : FWidth(width),
      FHeight(height),
      FPixels(std::size_t(width) * std::size_t(height), background) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("a picture needs a positive size");
}

Color Picture::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= FWidth || y >= FHeight)
    throw std::out_of_range("pixel outside the picture");
  // In a picture 3 wide, column 1 of row 2 is element 2 * 3 + 1 = 7.
  return FPixels[std::size_t(y) * std::size_t(FWidth) + std::size_t(x)];
}

void Picture::Set(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= FWidth || y >= FHeight)
    throw std::out_of_range("drawing outside the picture");
  FPixels[std::size_t(y) * std::size_t(FWidth) + std::size_t(x)] = color;
}

void Picture::HorizontalLine(int x0, int x1, int y, Color color) {
  // Both ends are included: 2 to 6 draws five pixels.
  for (int x = x0; x <= x1; ++x) Set(x, y, color);
}

void Picture::VerticalLine(int x, int y0, int y1, Color color) {
  for (int y = y0; y <= y1; ++y) Set(x, y, color);
}

}  // namespace resgen
