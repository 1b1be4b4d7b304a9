// UTF-8 through the text functions: characters are decoded before they are measured, wrapped,
// cut or underlined, and bytes that are no UTF-8 draw as their code page 1252 characters.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "TextTestCanvas.h"

namespace win::testing {
namespace {

class TextUtf8Test : public ::testing::Test {
 protected:
  TextUtf8Test() { canvas.UseFont("MS Sans Serif", -11); }

  int W(const std::string& text) const { return canvas.Extent(text.c_str()).cx; }

  // The pixels of `text` drawn at (5, 5) on a cleared canvas.
  std::vector<COLORREF> Picture(const std::string& text, UINT format = DT_SINGLELINE) {
    canvas.Clear();
    RECT r{5, 5, canvas.width, canvas.height};
    DrawTextA(canvas.dc, text.c_str(), int(text.size()), &r, format);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < canvas.height; ++y)
      for (int x = 0; x < canvas.width; ++x) pixels.push_back(canvas.Pixel(x, y));
    return pixels;
  }

  TextCanvas canvas{240, 40};
};

TEST_F(TextUtf8Test, ACharacterMeasuresAndDrawsOnceWhateverItsLength) {
  // "Grüße €" in UTF-8 and in code page 1252 bytes (read as such because they are no UTF-8)
  // are the same characters: the same width, the same pixels.
  const std::string utf8 = "Gr\u00FC\u00DFe \u20AC";
  const std::string cp1252 =
      "Gr\xFC\xDF"
      "e \x80";
  EXPECT_EQ(W(utf8), W(cp1252));
  EXPECT_EQ(Picture(utf8), Picture(cp1252));
  // Greek and Cyrillic letters are one character each, as wide as the face draws them.
  for (const char* letter : {"\u03A9", "\u0416", "\u20AC"}) {
    EXPECT_EQ(W(std::string("x") + letter + "x"), 2 * W("x") + W(letter)) << letter;
    EXPECT_GT(W(letter), 0);
    EXPECT_NE(Picture(letter), Picture("?"));
  }
  EXPECT_NE(Picture("\u03A9"), Picture("\u0416"));
}

TEST_F(TextUtf8Test, ExtentArraysAreByByteAndOnlyWholeCharactersFit) {
  const std::string text = "a\u00E9b";  // a, é (two bytes), b
  const int a = W("a"), e = W("\u00E9"), b = W("b");
  INT dx[4] = {};
  INT fit = -1;
  SIZE size;
  ASSERT_TRUE(GetTextExtentExPointA(canvas.dc, text.data(), 4, a + 1, &fit, dx, &size));
  EXPECT_EQ(size.cx, a + e + b);
  EXPECT_EQ(fit, 1);  // é does not fit: its first byte alone is no character
  EXPECT_EQ(dx[0], a);
  EXPECT_EQ(dx[1], a + e);
  EXPECT_EQ(dx[2], a + e);
  EXPECT_EQ(dx[3], a + e + b);
  GetTextExtentExPointA(canvas.dc, text.data(), 4, a + e, &fit, nullptr, nullptr);
  EXPECT_EQ(fit, 3);

  // ExtTextOut distances are per byte too: a character moves by the sum of its bytes', so "b"
  // stands at 20 + 10 + 10.
  const INT spaced[4] = {20, 10, 10, 20};
  canvas.Clear();
  TextOutA(canvas.dc, 5 + 40, 5, "b", 1);
  const RECT alone = canvas.Ink();
  canvas.Clear();
  ExtTextOutA(canvas.dc, 5, 5, 0, nullptr, text.data(), 4, spaced);
  EXPECT_EQ(canvas.Ink().right, alone.right);
}

TEST_F(TextUtf8Test, AnEllipsisCutsBeforeATwoByteCharacterNotInsideIt) {
  // The room leaves "Gr" and "..." but not the "ü" after them.
  const std::string caption = "Gr\u00FC\u00DFe aus K\u00F6ln";
  const int width = W("Gr...") + W("\u00FC") / 2;
  std::string shown = caption;
  RECT r{0, 0, width, 20};
  DrawTextA(canvas.dc, shown, &r, DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING);
  EXPECT_EQ(shown, "Gr...");
  // One pixel more than "Grü..." needs keeps the whole two-byte character.
  shown = caption;
  r = RECT{0, 0, W("Gr\u00FC..."), 20};
  DrawTextA(canvas.dc, shown, &r, DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING);
  EXPECT_EQ(shown, "Gr\u00FC...");
  // A path ellipsis keeps whole characters of the last element too.
  std::string path = "/\u00E4\u00E4\u00E4\u00E4\u00E4\u00E4/\u00F6";
  r = RECT{0, 0, W("/\u00E4.../\u00F6"), 20};
  DrawTextA(canvas.dc, path, &r, DT_SINGLELINE | DT_PATH_ELLIPSIS | DT_MODIFYSTRING);
  EXPECT_EQ(path, "/\u00E4.../\u00F6");
}

TEST_F(TextUtf8Test, WordBreaksAndAcceleratorsTakeWholeCharacters) {
  // Wrapping after "Ωμέγα" measures the word by its characters.
  const std::string words = "\u03A9\u03BC\u03AD\u03B3\u03B1 \u0416\u0436";
  RECT r{0, 0, W("\u03A9\u03BC\u03AD\u03B3\u03B1 \u0416"), 0};
  DrawTextA(canvas.dc, words.c_str(), -1, &r, DT_WORDBREAK | DT_CALCRECT);
  EXPECT_EQ(r.right, W("\u03A9\u03BC\u03AD\u03B3\u03B1"));
  EXPECT_EQ(r.bottom, 2 * 13);

  // "&Ä" underlines the whole Ä, as wide as the letter, and measures without the "&".
  r = RECT{0, 0, 0, 0};
  DrawTextA(canvas.dc, "&\u00C4x", -1, &r, DT_SINGLELINE | DT_CALCRECT);
  EXPECT_EQ(r.right, W("\u00C4x"));
  canvas.Clear();
  r = RECT{5, 5, 200, 30};
  DrawTextA(canvas.dc, "&\u00C4x", -1, &r, DT_SINGLELINE | DT_PREFIXONLY);
  EXPECT_EQ(canvas.Ink().left, 5);
  EXPECT_EQ(canvas.Ink().right, 5 + W("\u00C4"));
}

}  // namespace
}  // namespace win::testing
