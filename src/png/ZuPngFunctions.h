#pragma once
// Helpers on PNG images shared by the PNG image list and the PNG speed button.

#include "platform/vcl/graphics/PngImage.h"

namespace zu {

// Halves every pixel's alpha, rounding down (255 becomes 127): the faded look of disabled
// images. Greyscale and truecolour images first gain an opaque alpha channel; palette images
// and empty images are left as they are.
void MakeImageHalfTransparent(vcl::TPNGObject* Png);

}  // namespace zu
