/*
 * Computes gradient colours and fills bitmaps with them, one colour per column or per row. The
 * colour comes from a callback that receives the pixel position, so the painting does not depend
 * on the formula; LinearGradientColor offers a straight blend.
 */
#include "src/panels/ZuGradients.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/gdi/MulDiv.h"

namespace zu {
namespace {

vcl::Integer Channel(vcl::TColor C, int Shift) { return vcl::Integer((C >> Shift) & 0xFF); }

// Swaps red and blue for the 32-bit pixel layout: 0x0000FF (red) becomes 0x00FF0000. System
// colours are resolved first, and the top byte stays 0.
std::uint32_t Bgra(vcl::TColor C) {
  const vcl::TColor rgb = vcl::TColor(vcl::ColorToRGB(C));
  return std::uint32_t(Channel(rgb, 0) << 16 | Channel(rgb, 8) << 8 | Channel(rgb, 16));
}

}  // namespace

vcl::TColor LinearGradientColor(vcl::TColor Start, vcl::TColor End, vcl::Integer Index,
                                vcl::Integer Count) {
  const vcl::TColor from = vcl::TColor(vcl::ColorToRGB(Start));
  const vcl::TColor to = vcl::TColor(vcl::ColorToRGB(End));
  vcl::TColor result = 0;
  for (int shift : {0, 8, 16}) {
    const vcl::Integer a = Channel(from, shift);
    // From 100 to 200 at Index 1 of 4 the step is 25, giving 125. End is reached at Index ==
    // Count, not at Count - 1.
    const vcl::Integer step = win::MulDiv(Index, Channel(to, shift) - a, Count);
    result |= vcl::TColor(std::clamp(a + step, 0, 255)) << shift;
  }
  return result;
}

void PaintGradient(vcl::TBitmap* Bitmap, bool Vertical, const TGradientColorOf& ColorOf) {
  const vcl::Integer width = Bitmap->GetWidth();
  const vcl::Integer height = Bitmap->GetHeight();
  if (width <= 0 || height <= 0) return;
  std::vector<std::uint32_t> row(std::size_t(width), 0);
  if (!Vertical) {
    for (vcl::Integer x = 0; x < width; ++x) row[std::size_t(x)] = Bgra(ColorOf(x));
  }
  for (vcl::Integer y = 0; y < height; ++y) {
    if (Vertical) std::fill(row.begin(), row.end(), Bgra(ColorOf(y)));
    // Writes four bytes per pixel, so the bitmap must already be pf32bit.
    std::copy(row.begin(), row.end(), static_cast<std::uint32_t*>(Bitmap->ScanLine(y)));
  }
}

// The caller owns the returned bitmap. Negative sizes become 0, which PaintGradient leaves
// unpainted.
vcl::TBitmap* CreateGradient(vcl::Integer Width, vcl::Integer Height, bool Vertical,
                             const TGradientColorOf& ColorOf) {
  auto* bitmap = new vcl::TBitmap;
  bitmap->SetPixelFormat(vcl::pf32bit);
  bitmap->SetSize(std::max(Width, 0), std::max(Height, 0));
  PaintGradient(bitmap, Vertical, ColorOf);
  return bitmap;
}

}  // namespace zu
