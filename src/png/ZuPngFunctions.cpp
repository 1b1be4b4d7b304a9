/*
 * Fades a PNG image in place by halving its alpha channel, after adding one where the colour type
 * allows it.
 */
#include "src/png/ZuPngFunctions.h"

namespace zu {

void MakeImageHalfTransparent(vcl::TPNGObject* Png) {
  if (!Png || Png->GetEmpty()) return;
  const vcl::Byte type = Png->GetHeader()->GetColorType();
  if (type == vcl::COLOR_GRAYSCALE || type == vcl::COLOR_RGB) Png->CreateAlpha();
  // Read again because CreateAlpha changes the colour type; palette images stop at the next check.
  const vcl::Byte withAlpha = Png->GetHeader()->GetColorType();
  if (withAlpha != vcl::COLOR_GRAYSCALEALPHA && withAlpha != vcl::COLOR_RGBALPHA) return;
  const vcl::Integer width = Png->GetWidth();
  for (vcl::Integer row = 0; row < Png->GetHeight(); ++row) {
    vcl::Byte* alpha = Png->AlphaScanline(row);
    for (vcl::Integer x = 0; x < width; ++x) alpha[x] >>= 1;
  }
}

}  // namespace zu
