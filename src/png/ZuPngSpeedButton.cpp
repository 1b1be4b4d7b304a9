/*
 * Renders a PNG into a glyph bitmap that the inherited speed button can draw by itself. At run
 * time both SetPngImage and Loaded end in CreatePngGlyph; at design time Paint draws the PNG over
 * the inherited button instead. FGlyphFromPng remembers whether the present glyph was built here.
 */
#include "src/png/ZuPngSpeedButton.h"

#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/graphics/Canvas.h"
#include "src/png/ZuPngFunctions.h"

namespace zu {

using vcl::Integer;

TZuPngSpeedButton::TZuPngSpeedButton(vcl::TComponent* AOwner)
    : vcl::TSpeedButton(AOwner), FPngImage(new vcl::TPNGObject()) {}

TZuPngSpeedButton::~TZuPngSpeedButton() { vcl::FreeAndNil(FPngImage); }

void TZuPngSpeedButton::SetPngImage(vcl::TPNGObject* Value) {
  FPngImage->Assign(Value);
  if (IsDesigning()) {
    Invalidate();
  } else {
    CreatePngGlyph();
  }
}

void TZuPngSpeedButton::CreatePngGlyph() {
  if (FPngImage->GetEmpty()) {
    // Loaded also gets here for a button with its own Glyph and no PNG; without the flag that
    // glyph would be wiped.
    if (!FGlyphFromPng) return;
    FGlyphFromPng = false;
    vcl::TBitmap none;
    SetGlyph(&none);
    SetNumGlyphs(1);
    return;
  }
  const Integer width = FPngImage->GetWidth();
  const Integer height = FPngImage->GetHeight();
  vcl::TBitmap glyph;
  glyph.SetPixelFormat(vcl::pf24bit);
  // A 16 x 16 PNG makes a 32 x 16 bitmap, with the faded image starting at column 16.
  glyph.SetSize(2 * width, height);
  vcl::TCanvas* canvas = glyph.GetCanvas();
  canvas->GetBrush()->SetColor(vcl::clBtnFace);
  canvas->FillRect(vcl::Rect(0, 0, 2 * width, height));
  canvas->StretchDraw(vcl::Rect(0, 0, width, height), FPngImage);
  vcl::TPNGObject faded;
  // Fading changes pixels in place, so it works on a copy and FPngImage stays as assigned.
  faded.Assign(FPngImage);
  MakeImageHalfTransparent(&faded);
  canvas->StretchDraw(vcl::Rect(width, 0, 2 * width, height), &faded);
  glyph.SetTransparentColor(vcl::clBtnFace);
  SetGlyph(&glyph);
  SetNumGlyphs(2);
  FGlyphFromPng = true;
}

void TZuPngSpeedButton::Loaded() {
  inherited::Loaded();
  if (!IsDesigning()) CreatePngGlyph();
}

void TZuPngSpeedButton::Paint() {
  inherited::Paint();
  if (!IsDesigning() || FPngImage->GetEmpty()) return;
  vcl::TPNGObject shown;
  shown.Assign(FPngImage);
  if (!GetEnabled()) MakeImageHalfTransparent(&shown);
  const vcl::TRect client = GetClientRect();
  // A client 25 wide and a PNG 16 wide give 4; a wider PNG gives a negative start.
  const Integer x0 = (client.right - client.left - shown.GetWidth()) / 2;
  const Integer y0 = (client.bottom - client.top - shown.GetHeight()) / 2;
  const vcl::TRect place = vcl::Rect(x0, y0, x0 + shown.GetWidth(), y0 + shown.GetHeight());
  vcl::TCanvas* canvas = GetCanvas();
  canvas->GetBrush()->SetStyle(vcl::bsSolid);
  canvas->GetBrush()->SetColor(vcl::clBtnFace);
  // Covers what the inherited Paint left here, which would otherwise show through the PNG's clear
  // parts.
  canvas->FillRect(place);
  canvas->StretchDraw(place, &shown);
}

// clang-format off
ZU_PUBLISHED_BEGIN(TZuPngSpeedButton)
  ZU_PROPERTY(Object, PngImage);
  p.Redeclare<vcl::TBitmap*>("Glyph").Stored(&TZuPngSpeedButton::IsGlyphStored);
  p.Redeclare<Integer>("NumGlyphs").Stored(&TZuPngSpeedButton::IsGlyphStored);
ZU_PUBLISHED_END
// clang-format on

}  // namespace zu
