#pragma once
// TZuSmoothLabel: a plain-text label (no markup) that can draw its caption antialiased and with
// a drop shadow; otherwise it behaves like the platform label (word wrap, alignment, layout,
// accelerator character, autosize).
//
// Quality picks how the caption is drawn: smNoSmoothing with the font's own (aliased) glyphs,
// smGDISmoothing with the system's greyscale glyphs, smMMXSmoothing2x / 4x at two or four times
// the size into a bitmap of at most 256 x 256 pixels at a time, reduced by the box resamplers.
// The shadow lies ShadowDistance pixels away from the text in the direction ShadowAngle, in
// degrees from the right towards the bottom (the default 135 is down and to the left).
//
// Autosize measures at the enlarged font size and divides by the scale factor rounding up, so
// that the text drawn at that size fits in the width it measured (wrapped text is not cut).

#include "platform/gdi/WinTypes.h"
#include "platform/vcl/graphics/Canvas.h"
#include "src/foundation/ZuCommon.h"

namespace zu {

class TZuSmoothLabel : public TZuLabelControl {
  ZU_CLASS(TZuSmoothLabel, TZuLabelControl)
  ZU_PUBLISHED_TABLE

  explicit TZuSmoothLabel(vcl::TComponent* AOwner);

  TZuSmoothingMode GetQuality() const { return FQuality; }
  void SetQuality(TZuSmoothingMode Value);
  bool GetShadow() const { return FShadow; }
  void SetShadow(bool Value);
  vcl::Integer GetShadowAngle() const { return FShadowAngle; }
  void SetShadowAngle(vcl::Integer Value);
  vcl::Integer GetShadowDistance() const { return FShadowDistance; }
  void SetShadowDistance(vcl::Integer Value);
  vcl::TColor GetShadowColor() const { return FShadowColor; }
  void SetShadowColor(vcl::TColor Value);

  // Where the shadow lies relative to the text; (0, 0) until Shadow, ShadowAngle or
  // ShadowDistance is first set, current from then on.
  vcl::TPoint GetShadowOffset() const { return FShadowOffset; }

 protected:
  // Measures (DT_CALCRECT) at the enlarged size, or draws shadow, emboss and text.
  void DoDrawText(vcl::TRect& Rect, win::UINT Flags) override;
  // Draws the caption into Rect with the canvas's font colour and brush, in the label's
  // quality. A supersampled drawing that fails falls back to drawing directly.
  virtual void RenderText(vcl::TRect& Rect, win::UINT Flags);
  // Gives Font a handle of antialiased (On) or default quality, unless it has the one asked for.
  static void SetAntialiasedValue(vcl::TFont* Font, bool On);
  // The offset of the shadow from ShadowAngle and ShadowDistance, rounded half to even.
  void CalculateShadowOffset();

 private:
  void ShadowGeometryChanged();
  void RenderDirect(vcl::TRect& Rect, win::UINT Flags);
  void RenderSupersampled(const vcl::TRect& Rect, win::UINT Flags, vcl::Integer Scale);

  TZuSmoothingMode FQuality = smNoSmoothing;
  vcl::TPoint FShadowOffset{0, 0};
  bool FShadow = false;
  vcl::Integer FShadowAngle = 135;
  vcl::Integer FShadowDistance = 2;
  vcl::TColor FShadowColor = vcl::clSilver;
};

}  // namespace zu
