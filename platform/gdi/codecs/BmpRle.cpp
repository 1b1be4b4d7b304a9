// Run-length bitmaps: pairs of (count, value) for runs, and escapes after a zero count for end of
// line (0), end of bitmap (1), a jump (2, dx, dy) and literal pixels (3 and more, padded to an
// even number of bytes). Runs past the right edge are cut off.

#include <algorithm>
#include <string>

#include "platform/gdi/BitmapInfo.h"
#include "platform/gdi/codecs/BmpLayout.h"
#include "platform/gdi/codecs/CodecError.h"

namespace win::codecs::bmp {
namespace {

class RleDecoder {
 public:
  RleDecoder(std::span<const std::uint8_t> data, const BmpLayout& layout, Image& image)
      : FData(data), FLayout(layout), FImage(image), FPosition(layout.PixelOffset) {}

  std::size_t Run() {
    while (FRow < FLayout.Height) {
      const std::uint8_t count = NextByte();
      const std::uint8_t value = NextByte();
      if (count > 0) {
        PutRun(count, value);
      } else if (value == 0) {
        FColumn = 0;
        ++FRow;
      } else if (value == 1) {
        return FPosition;
      } else if (value == 2) {
        FColumn = std::min(FLayout.Width, FColumn + NextByte());
        FRow += NextByte();
      } else {
        PutLiteral(value);
      }
    }
    return FPosition;
  }

 private:
  std::uint8_t NextByte() {
    if (FPosition >= FData.size()) {
      RaiseInvalidImage(kFormat, "run-length data ends before the end-of-bitmap code",
                        FData.size());
    }
    return FData[FPosition++];
  }

  bool IsRle4() const { return FLayout.Compression == BI_RLE4; }

  void Put(unsigned index) {
    if (FColumn == FLayout.Width) return;
    SetPaletteColour(FLayout, FImage, FColumn, FRow, index);
    ++FColumn;
  }

  // RLE4 runs alternate the high and the low nibble of value.
  void PutRun(int count, std::uint8_t value) {
    for (int i = 0; i < count; ++i) {
      Put(IsRle4() ? ((i % 2 == 0) ? value >> 4 : value & 0x0F) : value);
    }
  }

  void PutLiteral(int count) {
    const std::size_t bytes = IsRle4() ? (std::size_t(count) + 1) / 2 : std::size_t(count);
    std::uint8_t current = 0;
    for (int i = 0; i < count; ++i) {
      if (!IsRle4()) {
        Put(NextByte());
      } else {
        if (i % 2 == 0) current = NextByte();
        Put((i % 2 == 0) ? current >> 4 : current & 0x0F);
      }
    }
    if (bytes % 2 == 1) NextByte();
  }

  std::span<const std::uint8_t> FData;
  const BmpLayout& FLayout;
  Image& FImage;
  std::size_t FPosition;
  int FColumn = 0;
  int FRow = 0;  // counted from the bottom, as the file stores rows
};

}  // namespace

std::size_t DecodeRle(std::span<const std::uint8_t> data, const BmpLayout& layout, Image& image) {
  return RleDecoder(data, layout, image).Run();
}

}  // namespace win::codecs::bmp
