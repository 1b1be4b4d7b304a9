/*
 * Gives a text test a fresh drawing surface whose pixels it can read straight from memory. The
 * constructor puts a DIB section into a DC and sets red text on a transparent background. Tests
 * then select fonts, draw through GDI calls on the public DC, and judge the result by colour
 * counts or bounding boxes. Drawing and reading share the same pixel memory, so no copying step
 * lies between them.
 */
#pragma once
// A white 32-bit memory DC for text tests, with the fonts it selects and pixel read-back.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/BitmapInfo.h"
#include "platform/gdi/DcApi.h"
#include "platform/gdi/ObjectApi.h"
#include "platform/gdi/text/Font.h"
#include "platform/gdi/text/TextApi.h"

namespace win::testing {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kInk = RGB(200, 0, 0);
constexpr COLORREF kPaper = RGB(0, 0, 120);

class TextCanvas {
 public:
  TextCanvas(int width, int height) : width(width), height(height) {
    gdi::text::InitializeText();
    dc = CreateCompatibleDC(nullptr);
    BITMAPINFO info{};
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biBitCount = 32;
    void* memory = nullptr;
    bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &memory, nullptr, 0);
    pixels = static_cast<std::uint32_t*>(memory);
    oldBitmap = SelectObject(dc, bitmap);
    Clear();
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kInk);
  }
  ~TextCanvas() {
    // Bitmap and font must leave the DC before they are deleted, so the selections are undone
    // first and the fonts the canvas made go last.
    SelectObject(dc, oldBitmap);
    if (oldFont) SelectObject(dc, oldFont);
    DeleteDC(dc);
    DeleteObject(bitmap);
    for (HFONT font : fonts) DeleteObject(font);
  }
  TextCanvas(const TextCanvas&) = delete;
  TextCanvas& operator=(const TextCanvas&) = delete;

  void Clear() {
    for (int i = 0; i < width * height; ++i) pixels[i] = 0xFFFFFFFF;
  }

  // Creates and selects a font; it is deleted with the canvas.
  HFONT UseFont(const char* face, LONG heightValue, LONG weight = FW_NORMAL,
                BYTE quality = DEFAULT_QUALITY, bool underline = false, bool strikeOut = false) {
    LOGFONTA lf;
    lf.lfHeight = heightValue;
    lf.lfWeight = weight;
    lf.lfQuality = quality;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strikeOut;
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    HFONT font = CreateFontIndirectA(&lf);
    fonts.push_back(font);
    HGDIOBJ previous = SelectObject(dc, font);
    // The first call keeps what it replaced, the DC's initial font; later calls replace fonts that
    // the canvas owns.
    if (!oldFont) oldFont = previous;
    return font;
  }

  COLORREF Pixel(int x, int y) const {
    // Memory holds red in bits 16 to 23, COLORREF in the low byte: kInk is stored as 0x00C80000
    // and comes back as 0x000000C8.
    const std::uint32_t p = pixels[y * width + x];
    return RGB(BYTE(p >> 16), BYTE(p >> 8), BYTE(p));
  }

  // The area is not clipped and must lie inside the canvas, as Pixel has no range check.
  int Count(COLORREF colour, RECT area) const {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) n += Pixel(x, y) == colour;
    return n;
  }
  int Count(COLORREF colour) const { return Count(colour, All()); }
  bool Only(COLORREF a, COLORREF b) const { return Count(a) + Count(b) == width * height; }

  // The bounding box of pixels other than white (empty when there are none).
  RECT Ink() const { return InkOf(kWhite, true); }
  // The bounding box of pixels of one colour.
  RECT InkOf(COLORREF colour, bool allBut = false) const {
    // Starts inverted, so the first match sets all four edges. With no match, left stays at width
    // and the empty box is returned.
    RECT box{width, height, 0, 0};
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        // With allBut the test is reversed: pixels of the colour are skipped and the others widen
        // the box.
        if ((Pixel(x, y) != colour) != allBut) continue;
        box.left = std::min<LONG>(box.left, x);
        box.top = std::min<LONG>(box.top, y);
        box.right = std::max<LONG>(box.right, x + 1);
        box.bottom = std::max<LONG>(box.bottom, y + 1);
      }
    return box.left < box.right ? box : RECT{};
  }
  RECT All() const { return {0, 0, width, height}; }

  SIZE Extent(const char* text) const {
    SIZE size;
    GetTextExtentPoint32A(dc, text, int(std::strlen(text)), &size);
    return size;
  }

  const int width;
  const int height;
  HDC dc = nullptr;

 private:
  HBITMAP bitmap = nullptr;
  HGDIOBJ oldBitmap = nullptr;
  HGDIOBJ oldFont = nullptr;
  std::uint32_t* pixels = nullptr;
  std::vector<HFONT> fonts;
};

}  // namespace win::testing
