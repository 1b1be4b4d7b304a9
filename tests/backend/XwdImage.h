#pragma once
// Reads the screen dumps xwd writes (ZPixmap, 24 or 32 bits per pixel, true or direct colour).

#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

namespace backendtest {

struct ScreenRgb {
  int r = 0, g = 0, b = 0;
  friend bool operator==(const ScreenRgb&, const ScreenRgb&) = default;
  friend std::ostream& operator<<(std::ostream& out, const ScreenRgb& c) {
    return out << "rgb(" << c.r << "," << c.g << "," << c.b << ")";
  }
};

class XwdImage {
 public:
  // nullopt for anything else than such a dump.
  static std::optional<XwdImage> Parse(const std::vector<std::uint8_t>& file);

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  ScreenRgb At(int x, int y) const;

 private:
  std::vector<std::uint8_t> FFile;
  std::size_t FPixels = 0;  // offset of the first pixel row
  int FWidth = 0, FHeight = 0, FBytesPerPixel = 0, FBytesPerLine = 0;
  bool FMsbFirst = false;
  std::uint32_t FMasks[3] = {};
};

}  // namespace backendtest
