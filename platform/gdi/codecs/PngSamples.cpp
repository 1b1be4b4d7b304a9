/*
 * Converts single rows between PNG samples and the Image's own layout, which keeps blue, green,
 * red pixels, alpha and palette indices in separate rows. UnpackSampleRow and PackSampleRow choose
 * by colour type: indices are copied as they are, and the rest goes through the gray or RGB
 * helpers. Channels are held at 8 bits, so a 16-bit sample loses its low byte when read and is
 * written with its high byte repeated.
 */
#include "platform/gdi/codecs/PngSamples.h"

#include <cstring>

namespace win::codecs {

int SamplesPerPixel(int colorType) {
  switch (colorType) {
    case ctRgb:
      return 3;
    case ctGrayAlpha:
      return 2;
    case ctRgbAlpha:
      return 4;
    default:
      return 1;
  }
}

namespace {

// Reading the high byte of a 16-bit sample is the step of two bytes per sample.
void UnpackGray(const std::uint8_t* samples, int width, int depth, int step, std::uint8_t* pixels,
                std::uint8_t* alpha) {
  // A null alpha row means the samples carry no alpha, so the pointer also sets how far each pixel
  // advances.
  const int channels = alpha ? 2 : 1;
  for (int x = 0; x < width; ++x, pixels += 3, samples += channels * step) {
    // At depth 2 the sample 2 becomes 2 * 255 / 3 = 170.
    const std::uint8_t gray = depth < 8 ? ScaleSampleTo8(samples[0], depth) : samples[0];
    pixels[0] = pixels[1] = pixels[2] = gray;
    // At 16 bits the gray sample fills bytes 0 and 1, so step 2 lands on the high byte of alpha.
    if (alpha) alpha[x] = samples[step];
  }
}

void UnpackRgb(const std::uint8_t* samples, int width, int step, std::uint8_t* pixels,
               std::uint8_t* alpha) {
  const int channels = alpha ? 4 : 3;
  for (int x = 0; x < width; ++x, pixels += 3, samples += channels * step) {
    pixels[0] = samples[2 * step];
    pixels[1] = samples[step];
    pixels[2] = samples[0];
    if (alpha) alpha[x] = samples[3 * step];
  }
}

void PackGray(const std::uint8_t* pixels, const std::uint8_t* alpha, int width, int depth,
              std::uint8_t* samples) {
  for (int x = 0; x < width; ++x, pixels += 3) {
    const std::uint8_t gray = GrayOf(pixels[2], pixels[1], pixels[0]);
    if (depth == 16) {
      // 0xAB is written as 0xABAB, so reading the high byte gives the same value back.
      samples[0] = samples[1] = gray;
      samples += 2;
      if (alpha) {
        samples[0] = samples[1] = alpha[x];
        samples += 2;
      }
    } else {
      *samples++ = depth < 8 ? std::uint8_t(ScaleSampleFrom8(gray, depth)) : gray;
      // PNG has gray with alpha only at 8 and 16 bits, so alpha needs no scaling.
      if (alpha) *samples++ = alpha[x];
    }
  }
}

void PackRgb(const std::uint8_t* pixels, const std::uint8_t* alpha, int width, int depth,
             std::uint8_t* samples) {
  const int repeat = depth == 16 ? 2 : 1;
  for (int x = 0; x < width; ++x, pixels += 3) {
    // The fourth entry is a filler without alpha; the loop below then stops at three.
    const std::uint8_t channels[4] = {pixels[2], pixels[1], pixels[0],
                                      alpha ? alpha[x] : std::uint8_t(0)};
    for (int c = 0; c < (alpha ? 4 : 3); ++c) {
      for (int r = 0; r < repeat; ++r) *samples++ = channels[c];
    }
  }
}

}  // namespace

void UnpackSampleRow(const std::uint8_t* samples, Image& image, int y) {
  const int width = image.Width();
  const int depth = image.Header().BitDepth;
  const int step = depth == 16 ? 2 : 1;
  switch (image.Header().ColorType) {
    case ctPalette:
      std::memcpy(image.IndexRow(y), samples, std::size_t(width));
      break;
    case ctGray:
    case ctGrayAlpha:
      UnpackGray(samples, width, depth, step, image.PixelRow(y), image.AlphaRow(y));
      break;
    default:
      // PNG has RGB only at 8 and 16 bits, so no depth is passed for scaling.
      UnpackRgb(samples, width, step, image.PixelRow(y), image.AlphaRow(y));
      break;
  }
}

void PackSampleRow(const Image& image, int y, std::uint8_t* samples) {
  const int width = image.Width();
  const int depth = image.Header().BitDepth;
  switch (image.Header().ColorType) {
    case ctPalette:
      // Indices stay one per byte and unscaled; libpng packs them later.
      std::memcpy(samples, image.IndexRow(y), std::size_t(width));
      break;
    case ctGray:
    case ctGrayAlpha:
      PackGray(image.PixelRow(y), image.AlphaRow(y), width, depth, samples);
      break;
    default:
      PackRgb(image.PixelRow(y), image.AlphaRow(y), width, depth, samples);
      break;
  }
}

}  // namespace win::codecs
