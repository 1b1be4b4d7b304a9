#pragma once
// The gradients of headers, bodies and the group, painted straight into 32-bit bitmaps: one
// colour per row or per column, as a line of that colour across the bitmap would paint it.

#include <functional>

#include "platform/vcl/graphics/Bitmap.h"

namespace zu {

using TGradientColorOf = std::function<vcl::TColor(vcl::Integer Index)>;

// Step Index of Count from Start to End (both resolved first), channel by channel:
// start + MulDiv(Index, end - start, Count).
vcl::TColor LinearGradientColor(vcl::TColor Start, vcl::TColor End, vcl::Integer Index,
                                vcl::Integer Count);

// Paints every row (Vertical) or column i of a 32-bit bitmap in ColorOf(i).
void PaintGradient(vcl::TBitmap* Bitmap, bool Vertical, const TGradientColorOf& ColorOf);

// A new 32-bit bitmap of Width x Height painted so; the caller frees it.
vcl::TBitmap* CreateGradient(vcl::Integer Width, vcl::Integer Height, bool Vertical,
                             const TGradientColorOf& ColorOf);

}  // namespace zu
