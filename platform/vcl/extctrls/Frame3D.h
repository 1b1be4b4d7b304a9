#pragma once
// Frame3D: Width nested one-pixel frames inside Rect, the top and left edges in TopColor, the
// bottom and right ones in BottomColor (which also takes the top-right and bottom-left corner
// pixels). Rect shrinks by Width on every side.

#include "platform/vcl/graphics/Canvas.h"

namespace vcl {

void Frame3D(TCanvas* Canvas, TRect& Rect, TColor TopColor, TColor BottomColor, Integer Width);

}  // namespace vcl
