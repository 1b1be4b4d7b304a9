/*
 * Copies pixels between Image, with three colour bytes per pixel and a separate alpha row, and
 * 32-bit BGRA rows. Both directions keep the blue, green, red order and differ only in how alpha
 * is applied to or removed from the colours.
 */
#include "platform/gdi/codecs/BgraConversion.h"

#include <algorithm>

namespace win::codecs {

// Adding 127 before dividing rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
std::uint8_t Premultiply(std::uint8_t colour, std::uint8_t alpha) {
  return std::uint8_t((unsigned(colour) * alpha + 127) / 255);
}

std::uint8_t Unpremultiply(std::uint8_t colour, std::uint8_t alpha) {
  // Avoids a division by zero; the colour cannot be recovered at alpha 0.
  if (alpha == 0) return 0;
  // The cap handles a colour larger than its alpha: 200 at alpha 100 gives 510, which would wrap
  // in a byte.
  return std::uint8_t(std::min(255u, (unsigned(colour) * 255 + alpha / 2) / alpha));
}

void CopyToBgra(const Image& image, std::uint8_t* topRow, std::ptrdiff_t stride, AlphaForm form) {
  const bool premultiplied = form == AlphaForm::Premultiplied;
  for (int y = 0; y < image.Height(); ++y) {
    const std::uint8_t* source = image.PixelRow(y);
    // The alpha plane is read directly; other images answer per pixel (palette, colour key).
    const std::uint8_t* alphas = image.HasAlpha() ? image.AlphaRow(y) : nullptr;
    // The product is signed, so a negative stride walks towards lower addresses.
    std::uint8_t* dest = topRow + stride * y;
    for (int x = 0; x < image.Width(); ++x, source += 3, dest += 4) {
      const std::uint8_t alpha = alphas ? alphas[x] : image.AlphaAt(x, y);
      for (int channel = 0; channel < 3; ++channel) {
        dest[channel] = premultiplied
                            ? std::uint8_t((unsigned(source[channel]) * alpha + 127) / 255)
                            : source[channel];
      }
      dest[3] = alpha;
    }
  }
}

Image ImageFromBgra(int width, int height, const std::uint8_t* topRow, std::ptrdiff_t stride,
                    std::optional<AlphaForm> alpha) {
  PngHeader header;
  header.ColorType = alpha ? ctRgbAlpha : ctRgb;
  Image image(width, height, header);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* source = topRow + stride * y;
    std::uint8_t* pixels = image.PixelRow(y);
    std::uint8_t* alphas = image.AlphaRow(y);
    for (int x = 0; x < width; ++x, source += 4, pixels += 3) {
      const std::uint8_t a = source[3];
      for (int channel = 0; channel < 3; ++channel) {
        // An empty optional compares unequal to Premultiplied, so without alpha the colours are
        // copied unchanged.
        pixels[channel] =
            alpha == AlphaForm::Premultiplied ? Unpremultiply(source[channel], a) : source[channel];
      }
      if (alphas) alphas[x] = a;
    }
  }
  return image;
}

}  // namespace win::codecs
