/*
 * Exercises the in-memory picture used by the PNG and JPEG codecs, without encoding anything. The
 * first tests build small images from a header and check how transparency and palette changes
 * alter header, alpha plane and pixels. The later ones check the alpha arithmetic for single
 * samples, then send a picture out to BGRA memory and back.
 */
#include <gtest/gtest.h>

#include "platform/gdi/codecs/BgraConversion.h"
#include "platform/gdi/codecs/Image.h"
#include "platform/rtl/Exception.h"

using namespace win::codecs;

namespace {

PngHeader HeaderOf(int colorType, int depth = 8) {
  PngHeader header;
  header.ColorType = std::uint8_t(colorType);
  header.BitDepth = std::uint8_t(depth);
  return header;
}

}  // namespace

TEST(CodecImage, RefusesSizesAndHeadersPngCannotHold) {
  EXPECT_THROW(Image(-1, 2, PngHeader()), vcl::EInvalidGraphicOperation);
  EXPECT_THROW(Image(1, 1, HeaderOf(ctRgb, 4)), vcl::EInvalidGraphicOperation);
  EXPECT_THROW(Image(1, 1, HeaderOf(ctPalette, 16)), vcl::EInvalidGraphicOperation);
  EXPECT_THROW(Image(1, 1, HeaderOf(5)), vcl::EInvalidGraphicOperation);
}

TEST(CodecImage, CreateAlphaAddsAnOpaquePlaneToGreyAndTruecolourOnly) {
  // PNG has no grey-with-alpha below 8 bits, so the depth has to rise from 4 to 8 with the colour
  // type.
  Image gray(3, 2, HeaderOf(ctGray, 4));
  gray.ColorKey() = Rgb{0, 0, 0};
  gray.CreateAlpha();
  EXPECT_EQ(gray.Header().ColorType, ctGrayAlpha);
  EXPECT_EQ(gray.Header().BitDepth, 8);
  EXPECT_FALSE(gray.ColorKey());
  EXPECT_EQ(gray.AlphaRow(1)[2], 255);
  EXPECT_EQ(gray.AlphaAt(0, 0), 255);  // the key no longer makes black transparent

  Image rgb(1, 1, HeaderOf(ctRgb, 16));
  rgb.CreateAlpha();
  EXPECT_EQ(rgb.Header(), HeaderOf(ctRgbAlpha, 16));

  Image palette(1, 1, HeaderOf(ctPalette));
  palette.CreateAlpha();
  EXPECT_EQ(palette.Header().ColorType, ctPalette);
  EXPECT_EQ(palette.AlphaRow(0), nullptr);

  Image empty;
  empty.CreateAlpha();
  EXPECT_EQ(empty.Header().ColorType, ctRgb);
  EXPECT_EQ(empty.AlphaRow(0), nullptr);
}

TEST(CodecImage, PaletteLookUpRefusesIndicesPastThePalette) {
  Image image(2, 1, HeaderOf(ctPalette, 1));
  image.Palette() = {Rgb{10, 20, 30}, Rgb{40, 50, 60}};
  image.IndexRow(0)[1] = 1;
  image.ApplyPalette();
  // Pixel rows hold blue, green, red triples, so offset 3 starts the second pixel.
  EXPECT_EQ(image.PixelRow(0)[3], 60);  // blue of entry 1
  EXPECT_EQ(image.PixelRow(0)[5], 40);
  // Index rows hold a byte per pixel, so 2 can be stored despite the 1-bit header; the palette of
  // two entries is what refuses it.
  image.IndexRow(0)[0] = 2;
  EXPECT_THROW(image.ApplyPalette(), vcl::EInvalidGraphicOperation);
}

TEST(CodecImage, PremultiplyingRoundsAndZeroAlphaGivesBlack) {
  struct Case {
    int Colour, Alpha, Premultiplied;
  };
  // 100 * 127 / 255 is 49.8 and gives 50; truncation would give 49.
  const Case cases[] = {{255, 255, 255}, {255, 0, 0}, {255, 128, 128},
                        {100, 127, 50},  {1, 128, 1}, {0, 200, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(Premultiply(std::uint8_t(c.Colour), std::uint8_t(c.Alpha)), c.Premultiplied)
        << c.Colour << " at " << c.Alpha;
  }
  EXPECT_EQ(Unpremultiply(128, 128), 255);
  EXPECT_EQ(Unpremultiply(200, 100), 255);  // impossible input is clamped
  EXPECT_EQ(Unpremultiply(50, 0), 0);
}

TEST(CodecImage, CopiesToBottomUpBgraWithTheImagesTransparency) {
  Image image(2, 2, HeaderOf(ctRgb));
  image.PixelRow(0)[0] = 200;  // top-left blue
  image.PixelRow(1)[5] = 90;   // bottom-right red
  image.ColorKey() = Rgb{0, 0, 0};
  std::uint8_t memory[2][8] = {};
  // The pointer names the top row and the stride of -8 steps back to memory[0] for the bottom one.
  CopyToBgra(image, memory[1], -8, AlphaForm::Premultiplied);
  EXPECT_EQ(memory[1][0], 200);
  EXPECT_EQ(memory[1][3], 255);
  EXPECT_EQ(memory[1][7], 0);  // top-right is black, the key
  EXPECT_EQ(memory[0][6], 90);
  EXPECT_EQ(memory[0][3], 0);

  Image alpha = ImageFromBgra(2, 2, memory[1], -8, AlphaForm::Straight);
  EXPECT_EQ(alpha.Header().ColorType, ctRgbAlpha);
  EXPECT_EQ(alpha.AlphaRow(0)[0], 255);
  EXPECT_EQ(alpha.AlphaRow(0)[1], 0);
}
