/*
 * Finds an icon's name in a table of painter functions, lets the painter draw on an enlarged
 * bitmap, and averages that down into a PNG with alpha. Whatever differs from the ground colour
 * counts as covered, which is how the reduction tells shape from background. Painters place their
 * shapes by fractions of the side length they are given, so they are not tied to one size. A new
 * icon needs a painter and a row in kIcons, because both public functions search that table.
 */
#include "apps/gallery/GalleryIcons.h"

#include <array>
#include <cstdint>
#include <memory>

#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/graphics/Canvas.h"

namespace gallery {
namespace {

// Each icon pixel is made from 4 x 4 = 16 sub-pixels; a 24-pixel icon is painted 96 pixels wide.
constexpr int kScale = 4;
// The colour of the enlarged picture's ground, which no icon paints with.
constexpr vcl::TColor kGround = 0x00010203;

void Shape(vcl::TCanvas& canvas, vcl::TColor fill, vcl::TColor line, vcl::Integer width) {
  canvas.GetBrush()->SetStyle(vcl::bsSolid);
  canvas.GetBrush()->SetColor(fill);
  canvas.GetPen()->SetColor(line);
  canvas.GetPen()->SetWidth(width);
}

void Pie(vcl::TCanvas& c, vcl::Integer s) {
  const vcl::Integer m = s / 12;
  Shape(c, 0x003050D0, 0x00202020, s / 24);
  // A slice runs counterclockwise from its first radial point to its second. This one goes from
  // the right to the top, 90 degrees; the next two take 135 each, by way of the lower left corner,
  // and close the circle.
  c.Pie(m, m, s - m, s - m, s, s / 2, s / 2, 0);
  Shape(c, 0x00D09040, 0x00202020, s / 24);
  c.Pie(m, m, s - m, s - m, s / 2, 0, 0, s);
  Shape(c, 0x0040C0E0, 0x00202020, s / 24);
  c.Pie(m, m, s - m, s - m, 0, s, s, s / 2);
}

void Meter(vcl::TCanvas& c, vcl::Integer s) {
  Shape(c, 0x00202020, 0x00202020, 1);
  c.RoundRect(s / 4, 0, 3 * s / 4, s, s / 6, s / 6);
  for (int row = 0; row < 6; ++row) {
    Shape(c, row < 2 ? 0x00404040 : row < 4 ? 0x0000C0FF : 0x0000D040, 0x00202020, 1);
    // Multiplying before dividing spreads the rounding over the rows: for s = 96 the bars start at
    // 8, 21, 34, 48, 61 and 74, each 9 high.
    const vcl::Integer top = s / 12 + row * (s - s / 6) / 6;
    c.FillRect(vcl::Rect(s / 3, top, 2 * s / 3, top + s / 10));
  }
}

void Graph(vcl::TCanvas& c, vcl::Integer s) {
  Shape(c, 0x00302010, 0x00302010, 1);
  c.RoundRect(0, s / 8, s, 7 * s / 8, s / 5, s / 5);
  c.GetPen()->SetColor(0x0040E040);
  c.GetPen()->SetWidth(s / 14);
  c.Polyline({vcl::TPoint{s / 8, 2 * s / 3}, vcl::TPoint{3 * s / 8, s / 3},
              vcl::TPoint{5 * s / 8, 3 * s / 5}, vcl::TPoint{7 * s / 8, s / 4}});
}

void Label(vcl::TCanvas& c, vcl::Integer s) {
  Shape(c, 0x00A06020, 0x00A06020, 1);
  c.Ellipse(0, 0, s, s);
  c.GetFont()->SetName("Arial");
  // A negative height sets the size of the characters themselves, without the leading above them.
  c.GetFont()->SetHeight(-3 * s / 4);
  c.GetFont()->SetStyle({vcl::fsBold});
  c.GetFont()->SetColor(vcl::clWhite);
  // A clear brush keeps the text from painting a filled box over the disc. The font must be set by
  // now, since the centring below measures with it.
  c.GetBrush()->SetStyle(vcl::bsClear);
  const vcl::TSize size = c.TextExtent("A");
  c.TextOut((s - size.cx) / 2, (s - size.cy) / 2, "A");
}

void Button(vcl::TCanvas& c, vcl::Integer s) {
  Shape(c, 0x00E0E0E0, 0x00606060, s / 16);
  c.RoundRect(s / 16, s / 4, s - s / 16, 3 * s / 4, s / 4, s / 4);
  Shape(c, 0x00C08030, 0x00C08030, 1);
  c.Ellipse(s / 3, 3 * s / 8, 2 * s / 3, 5 * s / 8);
}

void Panel(vcl::TCanvas& c, vcl::Integer s) {
  Shape(c, 0x00F0D0B0, 0x00805030, s / 20);
  c.RoundRect(s / 16, s / 16, s - s / 16, s - s / 16, s / 5, s / 5);
  Shape(c, 0x00805030, 0x00805030, 1);
  c.FillRect(vcl::Rect(s / 16, s / 16, s - s / 16, s / 3));
}

// The painter's second argument is the side of the enlarged picture, not of the finished icon.
struct TIcon {
  std::string_view name;
  void (*paint)(vcl::TCanvas&, vcl::Integer);
};

constexpr std::array<TIcon, 6> kIcons = {{{"pie", Pie},
                                          {"meter", Meter},
                                          {"graph", Graph},
                                          {"label", Label},
                                          {"button", Button},
                                          {"panel", Panel}}};

const TIcon* FindIcon(std::string_view name) {
  for (const TIcon& icon : kIcons)
    if (icon.name == name) return &icon;
  return nullptr;
}

}  // namespace

bool IsGalleryIcon(std::string_view name) { return FindIcon(name) != nullptr; }

void DrawGalleryIcon(std::string_view name, vcl::Integer Size, vcl::TPNGObject& Png) {
  const TIcon* icon = FindIcon(name);
  if (!icon || Size < 1) return;
  const vcl::Integer large = Size * kScale;
  vcl::TBitmap picture;
  // One 32-bit word for each pixel lets the rows be read as uint32_t below.
  picture.SetPixelFormat(vcl::pf32bit);
  picture.SetSize(large, large);
  vcl::TCanvas* canvas = picture.GetCanvas();
  canvas->GetBrush()->SetColor(kGround);
  canvas->FillRect(vcl::Rect(0, 0, large, large));
  icon->paint(*canvas, large);

  // Each icon pixel: the mean colour of the covered sub-pixels, covered ones out of 16 as alpha.
  std::unique_ptr<vcl::TPNGObject> png(
      vcl::TPNGObject::CreateBlank(vcl::COLOR_RGBALPHA, 8, Size, Size));
  // A TColor keeps red in its lowest byte, a bitmap pixel keeps blue there, so the same colour
  // reads in reverse. It has to change together with kGround, or the whole background would count
  // as covered.
  const std::uint32_t ground = 0x00030201;  // kGround as a pixel's bytes B, G, R
  for (vcl::Integer y = 0; y < Size; ++y) {
    vcl::Byte* alpha = png->AlphaScanline(y);
    for (vcl::Integer x = 0; x < Size; ++x) {
      unsigned covered = 0, red = 0, green = 0, blue = 0;
      for (int dy = 0; dy < kScale; ++dy) {
        const auto* row = static_cast<const std::uint32_t*>(picture.ScanLine(y * kScale + dy));
        for (int dx = 0; dx < kScale; ++dx) {
          // The fourth byte is masked off so that its content cannot upset the comparison with the
          // ground.
          const std::uint32_t pixel = row[x * kScale + dx] & 0xFFFFFF;
          if (pixel == ground) continue;
          ++covered;
          red += (pixel >> 16) & 0xFF;
          green += (pixel >> 8) & 0xFF;
          blue += pixel & 0xFF;
        }
      }
      // An untouched pixel has sums of 0; dividing by 1 makes it black with alpha 0.
      const unsigned n = covered ? covered : 1;
      // Averaging over the covered sub-pixels alone keeps the ground from tinting the edges: four
      // of them with red 200 give 800 / 4 = 200, and an alpha of 4 * 255 / 16 = 63.
      png->SetPixel(x, y, vcl::TColor((red / n) | ((green / n) << 8) | ((blue / n) << 16)));
      alpha[x] = vcl::Byte(covered * 255 / (kScale * kScale));
    }
  }
  Png.Assign(png.get());
}

}  // namespace gallery
