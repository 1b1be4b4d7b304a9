#pragma once
// Small helpers for the graphics tests: solid bitmaps and pixel read-back.

#include "platform/gdi/Draw.h"
#include "platform/vcl/graphics/Graphics.h"

namespace vcl::testing {

// A bitmap of the given format filled with one colour.
inline TBitmap* SolidBitmap(Integer width, Integer height, TColor colour,
                            TPixelFormat format = pf32bit) {
  auto* bitmap = new TBitmap();
  bitmap->SetPixelFormat(format);
  bitmap->SetSize(width, height);
  bitmap->GetCanvas()->GetBrush()->SetColor(colour);
  bitmap->GetCanvas()->FillRect(Rect(0, 0, width, height));
  return bitmap;
}

inline TColor PixelOf(TBitmap* bitmap, Integer x, Integer y) {
  return bitmap->GetCanvas()->GetPixel(x, y);
}

}  // namespace vcl::testing
