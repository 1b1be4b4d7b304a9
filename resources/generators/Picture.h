#pragma once
// A small picture the generators draw into: straight (not premultiplied) RGBA pixels, row 0 at
// the top. Writers turn it into the file formats the library's loaders read.

#include <cstdint>
#include <vector>

namespace resgen {

struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  friend bool operator==(const Color&, const Color&) = default;
};

class Picture {
 public:
  Picture(int width, int height, Color background);

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  Color At(int x, int y) const;
  // Drawing outside the picture is a mistake in a generator: it throws, and the build stops.
  void Set(int x, int y, Color color);
  void HorizontalLine(int x0, int x1, int y, Color color);
  void VerticalLine(int x, int y0, int y1, Color color);

 private:
  int FWidth;
  int FHeight;
  std::vector<Color> FPixels;
};

}  // namespace resgen
