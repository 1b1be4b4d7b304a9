/*
 * Describes a brush by colour, style and optional pattern bitmap, and makes the GDI brush from
 * that description when GetHandle first needs it. Setters drop the cached handle and report the
 * change, while SetHandle works the other way and derives the description from a given brush.
 */
#include "platform/vcl/graphics/Brush.h"

#include "platform/gdi/Brush.h"
#include "platform/gdi/ObjectApi.h"
#include "platform/gdi/StockObjects.h"
#include "platform/vcl/graphics/Bitmap.h"

namespace vcl {

// The defaults declared here match the initial values of FColor and FStyle and should change
// together with them.
ZU_PUBLISHED_BEGIN(TBrush)
  ZU_PROPERTY(Color, Color).Default(clWhite);
  ZU_PROPERTY(Enum, Style).Default(bsSolid);
ZU_PUBLISHED_END

void TBrush::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TBrush*>(Source);
  if (!source) {
    TGraphicsObject::Assign(Source);
    return;
  }
  if (source != this) {
    FHandle.Reset();
    FColor = source->FColor;
    FStyle = source->FStyle;
    // Only the pointer is taken over, so both brushes refer to the same bitmap, which has to
    // outlive their use of it.
    FBitmap = source->FBitmap;
  }
  Changed();
}

win::HBRUSH TBrush::GetHandle() {
  if (!FHandle.Get()) FHandle.Reset(CreateDescribedBrush());
  return FHandle.Get();
}

win::HBRUSH TBrush::CreateDescribedBrush() const {
  // A bitmap with pixels takes precedence over the style; an empty one has no handle, so the style
  // decides.
  if (FBitmap && !FBitmap->GetEmpty()) return win::CreatePatternBrush(FBitmap->GetHandle());
  if (FStyle == bsSolid) return win::CreateSolidBrush(ColorToRGB(FColor));
  if (FStyle == bsClear) {
    win::LOGBRUSH hollow;
    hollow.lbStyle = win::BS_NULL;
    return win::CreateBrushIndirect(&hollow);
  }
  // The hatch styles run in the same order as the HS_ constants: bsCross is 4 after bsHorizontal
  // and gives HS_CROSS, which is 4.
  return win::CreateHatchBrush(win::HS_HORIZONTAL + (FStyle - bsHorizontal), ColorToRGB(FColor));
}

void TBrush::SetHandle(win::HBRUSH Value) {
  if (Value == FHandle.Get()) return;
  win::LOGBRUSH brush;
  if (Value && win::GetObjectA(Value, sizeof(brush), &brush) == sizeof(brush)) {
    FColor = TColor(brush.lbColor);
    FBitmap = nullptr;
    if (brush.lbStyle == win::BS_NULL) {
      FStyle = bsClear;
    } else if (brush.lbStyle == win::BS_HATCHED) {
      FStyle = TBrushStyle(bsHorizontal + int(brush.lbHatch));
    } else {
      // Other kinds, patterns included, are described as solid, though the adopted handle itself
      // is used until the description changes.
      FStyle = bsSolid;
    }
  }
  FHandle.Reset(Value);
  Changed();
}

void TBrush::DescriptionChanged() {
  FHandle.Reset();
  Changed();
}

void TBrush::SetColor(TColor Value) {
  // On a clear brush even the same colour goes through, because setting it makes the brush solid.
  if (Value == FColor && FStyle != bsClear) return;
  FColor = Value;
  if (FStyle == bsClear) FStyle = bsSolid;
  DescriptionChanged();
}

void TBrush::SetStyle(TBrushStyle Value) {
  // The same style still matters while a bitmap is set, since choosing a style removes the
  // pattern.
  if (Value == FStyle && !FBitmap) return;
  FStyle = Value;
  FBitmap = nullptr;
  DescriptionChanged();
}

void TBrush::SetBitmap(TBitmap* Value) {
  if (Value == FBitmap) return;
  FBitmap = Value;
  DescriptionChanged();
}

}  // namespace vcl
