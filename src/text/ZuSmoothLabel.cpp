/*
 * Measures and draws a plain-text label with an optional drop shadow, a disabled look and
 * supersampled smoothing. DoDrawText either returns a size (DT_CALCRECT) or paints up to three
 * passes through RenderText: shadow, highlight, text. The passes differ in their rectangle and in
 * the colour of the canvas font, which RenderText takes as it finds it. RenderText then draws
 * directly or in enlarged tiles. FShadowOffset is derived from the angle and distance, and both
 * measuring and drawing read it, so it must be recalculated before the bounds are adjusted.
 */
#include "src/text/ZuSmoothLabel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <numbers>

#include "platform/gdi/Blit.h"
#include "platform/gdi/ObjectApi.h"
#include "platform/gdi/text/Font.h"
#include "platform/gdi/text/TextApi.h"
#include "platform/user/Rect.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/stdctrls/ControlPublishing.h"
#include "src/foundation/ZuUtils.h"

namespace zu {

using vcl::Integer;
using vcl::TRect;

namespace {

// The largest side, in bitmap pixels, of the bitmap one supersampled tile is drawn in.
constexpr Integer kTileBitmapSide = 256;

// Rounds to the nearest integer, halves to the even neighbour.
Integer RoundHalfToEven(double Value) {
  // std::round alone would take halves away from zero. Halving first avoids that: 2.5 gives 2 *
  // round(1.25) = 2, and 3.5 gives 2 * round(1.75) = 4.
  if (std::fabs(Value - std::trunc(Value)) == 0.5) return Integer(2.0 * std::round(Value / 2.0));
  return Integer(std::round(Value));
}

// Value / Divisor rounded towards positive infinity (Divisor > 0).
Integer DivideRoundingUp(Integer Value, Integer Divisor) {
  // Division truncates towards zero, so only a positive remainder needs the extra one: 7 / 2 gives
  // 3 + 1 = 4, while -7 / 2 is already rounded up at -3.
  const Integer quotient = Value / Divisor;
  return quotient + ((Value % Divisor) > 0 ? 1 : 0);
}

void ScaleFontSize(vcl::TFont* Font, Integer Scale) {
  if (Scale != 1) Font->SetSize(Font->GetSize() * Scale);
}

int DrawCaption(win::HDC DC, const vcl::String& Text, TRect& Rect, win::UINT Flags) {
  return win::DrawTextA(DC, Text.c_str(), int(Text.size()), &Rect, Flags);
}

}  // namespace

TZuSmoothLabel::TZuSmoothLabel(vcl::TComponent* AOwner) : TZuLabelControl(AOwner) {}

// The measured size depends on the scale factor, so a new quality needs new bounds as well as a
// repaint.
void TZuSmoothLabel::SetQuality(TZuSmoothingMode Value) {
  if (Value == FQuality) return;
  FQuality = Value;
  AdjustBounds();
  Invalidate();
}

// Goes through the full recalculation because the default angle and distance never passed a
// setter: the offset may still be (0, 0) when the shadow is first switched on.
void TZuSmoothLabel::SetShadow(bool Value) {
  if (Value == FShadow) return;
  FShadow = Value;
  ShadowGeometryChanged();
}

void TZuSmoothLabel::SetShadowAngle(Integer Value) {
  if (Value == FShadowAngle) return;
  FShadowAngle = Value;
  ShadowGeometryChanged();
}

void TZuSmoothLabel::SetShadowDistance(Integer Value) {
  if (Value == FShadowDistance) return;
  FShadowDistance = Value;
  ShadowGeometryChanged();
}

void TZuSmoothLabel::SetShadowColor(vcl::TColor Value) {
  if (Value == FShadowColor) return;
  FShadowColor = Value;
  Invalidate();
}

// The order matters: AdjustBounds has to see the new offset, since measuring adds it to the size.
void TZuSmoothLabel::ShadowGeometryChanged() {
  CalculateShadowOffset();
  AdjustBounds();
  Invalidate();
}

void TZuSmoothLabel::CalculateShadowOffset() {
  const double radians = FShadowAngle * std::numbers::pi / 180.0;
  // With the defaults, 135 degrees and distance 2, cosine and sine give -1.41 and 1.41, rounded to
  // (-1, 1). As y grows downwards, that is down and to the left.
  FShadowOffset.x = RoundHalfToEven(std::cos(radians) * FShadowDistance);
  FShadowOffset.y = RoundHalfToEven(std::sin(radians) * FShadowDistance);
}

void TZuSmoothLabel::DoDrawText(TRect& Rect, win::UINT Flags) {
  const bool measuring = (Flags & win::DT_CALCRECT) != 0;
  vcl::String text = GetLabelText();
  // An empty text (or a lone accelerator mark) still measures one line high.
  if (measuring && (text.empty() || (GetShowAccelChar() && text == "&"))) text += ' ';
  if (!GetShowAccelChar()) Flags |= win::DT_NOPREFIX;
  Flags = DrawTextBiDiModeFlags(Flags);
  vcl::TCanvas* canvas = GetCanvas();
  // Assigning Font again removes the enlarged size or the pass colour that an earlier call left on
  // the canvas font.
  canvas->SetFont(GetFont());

  if (measuring) {
    // Measured as drawn: at the enlarged size, in a rectangle as many times larger. The canvas
    // font keeps that size until the next call assigns Font again.
    const Integer scale = SmoothingScale(FQuality);
    ScaleFontSize(canvas->GetFont(), scale);
    TRect enlarged{Rect.left, Rect.top, Rect.right * scale, Rect.bottom * scale};
    DrawCaption(canvas->GetHandle(), text, enlarged, Flags);
    // Rounding up keeps the last partial pixel: at scale 4 an enlarged right edge of 333 becomes
    // 84, not 83. The shadow then widens it by its offset, whichever side it lies on.
    Integer right = DivideRoundingUp(enlarged.right, scale);
    Integer bottom = DivideRoundingUp(enlarged.bottom, scale);
    if (FShadow) {
      right += std::abs(FShadowOffset.x);
      bottom += std::abs(FShadowOffset.y);
    }
    Rect = TRect{enlarged.left, enlarged.top, right, bottom};
    return;
  }

  // The text gives up the strip on the shadow's side; the shadow is the text moved by the
  // offset, so both stay inside Rect for every alignment.
  TRect textRect = Rect;
  if (FShadow) {
    // For a Rect of (0, 0, 100, 20) and the offset (-1, 1), the text gets (1, 0, 100, 19) and the
    // shadow (0, 1, 99, 20).
    const vcl::TPoint d = FShadowOffset;
    if (d.x < 0)
      textRect.left -= d.x;
    else
      textRect.right -= d.x;
    if (d.y < 0)
      textRect.top -= d.y;
    else
      textRect.bottom -= d.y;
    TRect shadowRect = textRect;
    win::OffsetRect(&shadowRect, d.x, d.y);
    canvas->GetFont()->SetColor(FShadowColor);
    RenderText(shadowRect, Flags);
    canvas->GetFont()->SetColor(GetFont()->GetColor());
  }
  if (!GetEnabled()) {
    // The highlight copy goes first, one pixel right and down, so that the text drawn over it
    // leaves only a light edge showing.
    win::OffsetRect(&textRect, 1, 1);
    canvas->GetFont()->SetColor(vcl::clBtnHighlight);
    RenderText(textRect, Flags);
    win::OffsetRect(&textRect, -1, -1);
    canvas->GetFont()->SetColor(vcl::clBtnShadow);
  }
  RenderText(textRect, Flags);
}

void TZuSmoothLabel::RenderText(TRect& Rect, win::UINT Flags) {
  const Integer scale = SmoothingScale(FQuality);
  // The resamplers here are portable, so supersampling does not depend on the processor.
  if (scale == 1 || (Flags & win::DT_CALCRECT) != 0) {
    // Measuring has to come this way too: DrawTextA writes the size into Rect, which
    // RenderSupersampled takes as const and could not return.
    RenderDirect(Rect, Flags);
    return;
  }
  try {
    RenderSupersampled(Rect, Flags, scale);
  } catch (const std::exception&) {
    // Only the tile canvas's font was enlarged, so the direct drawing still has the normal size
    // and colour. It covers any tiles already copied.
    RenderDirect(Rect, Flags);
  }
}

void TZuSmoothLabel::RenderDirect(TRect& Rect, win::UINT Flags) {
  vcl::TCanvas* canvas = GetCanvas();
  SetAntialiasedValue(canvas->GetFont(), FQuality == smGDISmoothing);
  DrawCaption(canvas->GetHandle(), GetCaption(), Rect, Flags);
}

// Draws tile by tile over the part of Rect inside the canvas's clip box: the background
// enlarged into the bitmap, the caption drawn over it at the enlarged size, the bitmap reduced
// in place and copied back.
void TZuSmoothLabel::RenderSupersampled(const TRect& Rect, win::UINT Flags, Integer Scale) {
  vcl::TCanvas* canvas = GetCanvas();
  const Integer width = vcl::RectWidth(Rect);
  const Integer height = vcl::RectHeight(Rect);
  if (width <= 0 || height <= 0) return;
  const TRect clip = canvas->GetClipRect();
  TRect area;
  if (!win::IntersectRect(&area, &Rect, &clip)) return;

  // A tile covers 128 label pixels at scale 2 and 64 at scale 4, which keeps the bitmap within 256
  // on a side.
  const Integer tileWidth = std::min(kTileBitmapSide / Scale, width);
  const Integer tileHeight = std::min(kTileBitmapSide / Scale, height);
  vcl::TBitmap bitmap;
  bitmap.SetPixelFormat(vcl::pf32bit);
  bitmap.SetSize(Scale * tileWidth, Scale * tileHeight);
  vcl::TCanvas* tileCanvas = bitmap.GetCanvas();
  tileCanvas->SetBrush(canvas->GetBrush());
  // Taken from the canvas rather than from the label, because the canvas font carries the colour
  // of the current pass.
  tileCanvas->SetFont(canvas->GetFont());
  ScaleFontSize(tileCanvas->GetFont(), Scale);

  auto* pixels = static_cast<vcl::Byte*>(bitmap.ScanLine(0));
  const Integer pitch = Integer(static_cast<vcl::Byte*>(bitmap.ScanLine(1)) - pixels);
  const auto resample = Scale == 4 ? ZuResample4x32MMX : ZuResample2x32MMX;
  const vcl::String caption = GetCaption();
  const win::HDC target = canvas->GetHandle();
  const win::HDC tile = tileCanvas->GetHandle();

  // The enlarged caption's place stops at the ends of the coordinate range.
  const auto enlarged = [Scale](std::int64_t value) { return vcl::ClampToInteger(value * Scale); };
  // The counters have 64 bits so that adding a tile near the end of the coordinate range cannot
  // overflow.
  for (std::int64_t y = area.top; y < area.bottom; y += tileHeight) {
    const Integer h = Integer(std::min<std::int64_t>(tileHeight, area.bottom - y));
    for (std::int64_t x = area.left; x < area.right; x += tileWidth) {
      const Integer w = Integer(std::min<std::int64_t>(tileWidth, area.right - x));
      win::StretchBlt(tile, 0, 0, Scale * w, Scale * h, target, Integer(x), Integer(y), w, h,
                      win::SRCCOPY);
      // The rectangle has the same size for each tile and only its origin moves, so words wrap and
      // align alike in all of them. With Rect.left 0, x = 64 and scale 4 the left is -256.
      TRect textRect = vcl::Bounds(enlarged(Rect.left - x), enlarged(Rect.top - y),
                                   enlarged(width), enlarged(height));
      DrawCaption(tile, caption, textRect, Flags);
      // The reduced picture overwrites the top left w by h pixels of the bitmap, the part BitBlt
      // copies next.
      resample(pixels, pitch, vcl::Rect(0, 0, w, h), pixels, pitch, 0, 0);
      win::BitBlt(target, Integer(x), Integer(y), w, h, tile, 0, 0, win::SRCCOPY);
    }
  }
}

void TZuSmoothLabel::SetAntialiasedValue(vcl::TFont* Font, bool On) {
  win::LOGFONTA logFont;
  if (win::GetObjectA(Font->GetHandle(), sizeof(logFont), &logFont) != int(sizeof(logFont))) return;
  // Spares a new font when nothing changes. With On false, any quality other than antialiased is
  // also left alone.
  if ((logFont.lfQuality == win::ANTIALIASED_QUALITY) == On) return;
  logFont.lfQuality = On ? win::ANTIALIASED_QUALITY : win::DEFAULT_QUALITY;
  Font->SetHandle(win::CreateFontIndirectA(&logFont));
}

ZU_PUBLISHED_BEGIN(TZuSmoothLabel)
  using P = vcl::TControlProperty;
  // The defaults of Quality and the shadow properties repeat the field initialisers in the class;
  // change both together.
  ZU_PROPERTY(Enum, Quality).Default(smNoSmoothing);
  ZU_PROPERTY(Bool, Shadow).Default(false);
  ZU_PROPERTY(Int, ShadowAngle).Default(135);
  ZU_PROPERTY(Int, ShadowDistance).Default(2);
  ZU_PROPERTY(Color, ShadowColor).Default(vcl::clSilver);
  vcl::PublishControlProperties(p, table, {P::Align});
  ZU_PROPERTY(Enum, Alignment).Default(vcl::taLeftJustify);
  vcl::PublishControlProperties(p, table, {P::Anchors});
  ZU_PROPERTY(Bool, AutoSize).Default(true);
  vcl::PublishControlProperties(p, table,
                                {P::BiDiMode, P::Caption, P::Color, P::Constraints, P::DragCursor,
                                 P::DragKind, P::DragMode, P::Enabled});
  ZU_PROPERTY(Component, FocusControl);
  vcl::PublishControlProperties(
      p, table, {P::Font, P::ParentBiDiMode, P::ParentColor, P::ParentFont, P::ParentShowHint});
  ZU_PROPERTY(Bool, ShowAccelChar).Default(true);
  vcl::PublishControlProperties(p, table, {P::ShowHint});
  ZU_PROPERTY(Bool, Transparent).Default(false);
  ZU_PROPERTY(Enum, Layout).Default(vcl::tlTop);
  vcl::PublishControlProperties(p, table, {P::Visible});
  ZU_PROPERTY(Bool, WordWrap).Default(false);
  vcl::PublishControlProperties(
      p, table,
      {P::OnClick, P::OnContextPopup, P::OnDblClick, P::OnDragDrop, P::OnDragOver, P::OnEndDock,
       P::OnEndDrag, P::OnMouseDown, P::OnMouseMove, P::OnMouseUp, P::OnStartDock, P::OnStartDrag,
       P::OnMouseEnter, P::OnMouseLeave});
ZU_PUBLISHED_END

}  // namespace zu
