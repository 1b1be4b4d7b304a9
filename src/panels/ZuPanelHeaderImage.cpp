// The header image: a picture cut at one column and stretched to any header width.

#include <algorithm>
#include <cstdint>

#include "platform/gdi/Blit.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/graphics/PngImage.h"
#include "src/panels/ZuClipSaver.h"
#include "src/panels/ZuPanelStyles.h"
#include "src/panels/ZuStoreValue.h"

namespace zu {
namespace {

// Column X of a PNG picture as a PNG of width 1, with the colour and alpha of every pixel.
vcl::TGraphic* PngColumn(const vcl::TPNGObject& Png, vcl::Integer X) {
  const win::codecs::Image& source = Png.GetImage();
  vcl::TPNGObject* column =
      vcl::TPNGObject::CreateBlank(vcl::COLOR_RGBALPHA, 8, 1, source.Height());
  win::codecs::Image& target = column->GetImage();
  for (int y = 0; y < source.Height(); ++y) {
    // Colour is stored as three bytes a pixel, so column 10 starts at byte 30 of its row. Alpha is
    // kept in rows of its own and needs a separate copy.
    std::copy_n(source.PixelRow(y) + 3 * X, 3, target.PixelRow(y));
    target.AlphaRow(y)[0] = source.AlphaAt(X, y);
  }
  return column;
}

// Column X of any other graphic, drawn onto a bitmap of width 1.
vcl::TGraphic* BitmapColumn(vcl::TGraphic* Graphic, vcl::Integer X) {
  auto* column = new vcl::TBitmap;
  column->SetSize(1, Graphic->GetHeight());
  // Drawing at -X puts column X on the bitmap's single column, and the rest falls outside. The
  // caller owns the result.
  column->GetCanvas()->Draw(-X, 0, Graphic);
  return column;
}

}  // namespace

TZuPanelHeaderImage::TZuPanelHeaderImage() : FImage(new vcl::TPicture) {
  FImage->SetOnChange([this](vcl::TObject*) { ImageChanged(); });
}

TZuPanelHeaderImage::~TZuPanelHeaderImage() {
  vcl::FreeAndNil(FDrawn);
  vcl::FreeAndNil(FColumn);
  vcl::FreeAndNil(FImage);
}

// Copies through the setters, so the cached bitmaps are dropped as needed. A source of another
// class is left to the base class.
void TZuPanelHeaderImage::Assign(vcl::TPersistent* Source) {
  auto* source = dynamic_cast<TZuPanelHeaderImage*>(Source);
  if (!source) return TChangeablePersistent::Assign(Source);
  SetImage(source->FImage);
  SetDoStretch(source->FDoStretch);
  SetStretchPointAt(source->FStretchPointAt);
  SetTransparent(source->FTransparent);
}

void TZuPanelHeaderImage::SetDoStretch(bool Value) {
  if (StoreValue(FDoStretch, Value)) Changed();
}

void TZuPanelHeaderImage::SetStretchPointAt(vcl::Integer Value) {
  // -1 is the lowest value accepted and stands for no stretch point; anything below is ignored.
  if (Value < -1) return;
  if (StoreValue(FStretchPointAt, Value)) Changed();
}

void TZuPanelHeaderImage::SetTransparent(bool Value) {
  if (StoreValue(FTransparent, Value)) Changed();
}

bool TZuPanelHeaderImage::ContainsImage() const {
  return FImage->GetGraphic() && !FImage->GetGraphic()->GetEmpty();
}

// A new picture makes both caches stale: the column here and the finished bitmap in Changed.
void TZuPanelHeaderImage::ImageChanged() {
  vcl::FreeAndNil(FColumn);
  Changed();
}

void TZuPanelHeaderImage::Changed() {
  // The column survives this, because it depends on the picture and its position alone, and
  // StretchColumn checks the position.
  vcl::FreeAndNil(FDrawn);
  TChangeablePersistent::Changed();
}

// The returned graphic stays owned by this object, so callers must not free it. It is rebuilt when
// P differs from the cached column. A PNG is copied pixel by pixel so that its alpha is kept.
vcl::TGraphic* TZuPanelHeaderImage::StretchColumn(vcl::Integer P) {
  if (FColumn && FColumnAt == P) return FColumn;
  vcl::FreeAndNil(FColumn);
  vcl::TGraphic* graphic = FImage->GetGraphic();
  auto* png = dynamic_cast<vcl::TPNGObject*>(graphic);
  FColumn = png ? PngColumn(*png, P) : BitmapColumn(graphic, P);
  FColumnAt = P;
  return FColumn;
}

void TZuPanelHeaderImage::DrawTo(vcl::TCanvas* Canvas, vcl::Integer Width, vcl::Integer Height) {
  if (!ContainsImage() || Width <= 0 || Height <= 0) return;
  PrepareDrawn(Width, Height);
  const win::HDC source = FDrawn->GetCanvas()->GetHandle();
  // When every pixel is opaque a plain copy gives the same result as blending.
  if (FDrawnOpaque) {
    win::BitBlt(Canvas->GetHandle(), 0, 0, Width, Height, source, 0, 0, win::SRCCOPY);
    return;
  }
  win::BLENDFUNCTION blend;
  blend.AlphaFormat = win::AC_SRC_ALPHA;
  win::AlphaBlend(Canvas->GetHandle(), 0, 0, Width, Height, source, 0, 0, Width, Height, blend);
}

// Painted once on black and once on white: the two give each pixel's alpha and its colour
// premultiplied by it, and blending that back over any background gives what painting the parts
// there gives.
void TZuPanelHeaderImage::PrepareDrawn(vcl::Integer Width, vcl::Integer Height) {
  // The finished bitmap is reused for the same size; Changed frees it when a property changes.
  if (FDrawn && FDrawn->GetWidth() == Width && FDrawn->GetHeight() == Height) return;
  vcl::FreeAndNil(FDrawn);
  FDrawn = new vcl::TBitmap;
  FDrawn->SetPixelFormat(vcl::pf32bit);
  FDrawn->SetSize(Width, Height);
  vcl::TBitmap onWhite;
  onWhite.SetPixelFormat(vcl::pf32bit);
  onWhite.SetSize(Width, Height);
  const vcl::TRect whole{0, 0, Width, Height};
  FDrawn->GetCanvas()->GetBrush()->SetColor(vcl::clBlack);
  FDrawn->GetCanvas()->FillRect(whole);
  onWhite.GetCanvas()->GetBrush()->SetColor(vcl::clWhite);
  onWhite.GetCanvas()->FillRect(whole);
  PaintParts(FDrawn->GetCanvas(), Width, Height);
  PaintParts(onWhite.GetCanvas(), Width, Height);
  FDrawnOpaque = true;
  for (vcl::Integer y = 0; y < Height; ++y) {
    auto* black = static_cast<std::uint32_t*>(FDrawn->ScanLine(y));
    const auto* white = static_cast<const std::uint32_t*>(onWhite.ScanLine(y));
    for (vcl::Integer x = 0; x < Width; ++x) {
      // The green channel stands for all: a pixel shows 255 - alpha of the white behind it.
      const std::uint32_t alpha = 255 - (((white[x] >> 8) & 0xFF) - ((black[x] >> 8) & 0xFF));
      // Over black the colour is already multiplied by its alpha, so just the alpha byte is added.
      // A green of 200 at alpha 128 shows 100 on black and 227 on white, and 255 - (227 - 100)
      // gives 128 again.
      black[x] = (black[x] & 0x00FFFFFF) | (alpha << 24);
      FDrawnOpaque = FDrawnOpaque && alpha == 255;
    }
  }
  FDrawn->SetAlphaFormat(vcl::afPremultiplied);
}

void TZuPanelHeaderImage::PaintParts(vcl::TCanvas* Canvas, vcl::Integer Width,
                                     vcl::Integer Height) {
  if (!ContainsImage()) return;
  vcl::TGraphic* graphic = FImage->GetGraphic();
  const vcl::Integer w = graphic->GetWidth();
  const vcl::Integer h = graphic->GetHeight();
  // Without stretching the picture keeps its own size at the top left, and the rest of the header
  // stays uncovered.
  if (!FDoStretch || FStretchPointAt == -1) {
    Canvas->Draw(0, 0, graphic);
    return;
  }
  // A stretch point beyond the picture falls back to its last column: 80 in a picture 50 wide
  // becomes 49.
  const vcl::Integer p = std::min(FStretchPointAt, w - 1);
  // There is no room to widen anything, so the whole picture is scaled to the header.
  if (Width <= w) {
    Canvas->StretchDraw(vcl::TRect{0, 0, Width, Height}, graphic);
    return;
  }
  {
    TClipSaver clip(Canvas->GetHandle());
    // For a picture 50 wide cut at 20 in a header of 200, the right part fills 170 to 200. Drawing
    // the picture at 150 puts its column 20 exactly on 170.
    clip.IntersectRect(Width - (w - p), 0, Width, h);
    Canvas->Draw(Width - w, 0, graphic);
  }
  {
    TClipSaver clip(Canvas->GetHandle());
    clip.IntersectRect(0, 0, p, h);
    Canvas->Draw(0, 0, graphic);
  }
  // Fills the gap between the parts by repeating column p: in the same example from 20 to 200 + 20
  // - 50 = 170. The parts keep the picture's own height.
  Canvas->StretchDraw(vcl::TRect{p, 0, Width + p - w, h}, StretchColumn(p));
}

// clang-format off
ZU_PUBLISHED_BEGIN(TZuPanelHeaderImage)
  ZU_PROPERTY(Object, Image);
  ZU_PROPERTY(Bool, DoStretch);
  ZU_PROPERTY(Int, StretchPointAt);
  ZU_PROPERTY(Bool, Transparent);
ZU_PUBLISHED_END
// clang-format on

}  // namespace zu
