#pragma once
// A memory DC on a small 32-bit bitmap (top-down unless asked otherwise), with helpers to read
// its pixels back as text.

#include <string>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DcApi.h"
#include "platform/gdi/ObjectApi.h"
#include "platform/gdi/Pixel.h"

namespace win::testing {

class PixelCanvas {
 public:
  enum class Order { TopDown, BottomUp };
  PixelCanvas(int width, int height, COLORREF background = RGB(128, 128, 128),
              Order order = Order::TopDown)
      : FWidth(width), FHeight(height), FBottomUp(order == Order::BottomUp) {
    FDC = CreateCompatibleDC(nullptr);
    BITMAPINFO info{};
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = FBottomUp ? height : -height;
    info.bmiHeader.biBitCount = 32;
    FBitmap =
        CreateDIBSection(FDC, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&FBits), nullptr, 0);
    FPrevious = SelectObject(FDC, FBitmap);
    Clear(background);
  }
  ~PixelCanvas() {
    SelectObject(FDC, FPrevious);
    DeleteObject(FBitmap);
    DeleteDC(FDC);
  }
  PixelCanvas(const PixelCanvas&) = delete;
  PixelCanvas& operator=(const PixelCanvas&) = delete;

  HDC dc() const { return FDC; }
  HBITMAP bitmap() const { return FBitmap; }
  int width() const { return FWidth; }
  int height() const { return FHeight; }

  void Clear(COLORREF colour) {
    for (int i = 0; i < FWidth * FHeight; ++i) FBits[i] = gdi::ColorToPixel(colour);
  }
  // The colour of a pixel, read straight from the bits (no clip, no origin).
  COLORREF At(int x, int y) const { return gdi::PixelToColor(FBits[Index(x, y)]); }
  std::uint32_t Raw(int x, int y) const { return FBits[Index(x, y)]; }
  void SetRaw(int x, int y, std::uint32_t value) { FBits[Index(x, y)] = value; }

  // One character per pixel: the key's character for its colour, '?' for any other.
  struct Key {
    COLORREF colour;
    char symbol;
  };
  std::string Picture(std::initializer_list<Key> keys) const {
    std::string text;
    for (int y = 0; y < FHeight; ++y) {
      for (int x = 0; x < FWidth; ++x) {
        char symbol = '?';
        for (const Key& key : keys) {
          if (At(x, y) == key.colour) symbol = key.symbol;
        }
        text += symbol;
      }
      text += '\n';
    }
    return text;
  }

 private:
  int Index(int x, int y) const { return (FBottomUp ? FHeight - 1 - y : y) * FWidth + x; }

  int FWidth;
  int FHeight;
  bool FBottomUp;
  HDC FDC = nullptr;
  HBITMAP FBitmap = nullptr;
  HGDIOBJ FPrevious = nullptr;
  std::uint32_t* FBits = nullptr;
};

// Joins rows into the text Picture answers.
inline std::string Rows(std::initializer_list<const char*> rows) {
  std::string text;
  for (const char* row : rows) (text += row) += '\n';
  return text;
}

}  // namespace win::testing
