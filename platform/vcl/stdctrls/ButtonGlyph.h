#pragma once
// TButtonGlyph: the picture of a speed button. The glyph bitmap holds NumGlyphs frames side by
// side, in the order up, disabled, down, exclusive (held down); a missing down or exclusive
// frame shows the up frame, a missing disabled frame is made from the up frame: every pixel that
// is neither the transparent colour nor white is embossed, clBtnHighlight one pixel down and
// right under clBtnShadow, on the button face. The transparent colour is the glyph's
// (TransparentColor: the bottom-left pixel unless fixed); its pixels show the face beneath.

#include <array>

#include "platform/vcl/graphics/Bitmap.h"

namespace vcl {

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
ZU_ENUM(TButtonLayout, blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom)

enum TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };
ZU_ENUM(TButtonState, bsUp, bsDisabled, bsDown, bsExclusive)

using TNumGlyphs = Integer;

// Where CalcLayout puts the glyph and the caption.
struct TButtonLayoutResult {
  TPoint GlyphPos;
  TRect TextBounds;
};

class TButtonGlyph {
 public:
  TButtonGlyph();
  ~TButtonGlyph();
  TButtonGlyph(const TButtonGlyph&) = delete;
  TButtonGlyph& operator=(const TButtonGlyph&) = delete;

  TBitmap* GetGlyph() const { return FOriginal; }
  // Copies the bitmap; a width that is 1 to 4 times the height sets NumGlyphs to that ratio.
  void SetGlyph(TBitmap* Value);
  TNumGlyphs GetNumGlyphs() const { return FNumGlyphs; }
  // Clamped to 1..4.
  void SetNumGlyphs(TNumGlyphs Value);
  // The size of one frame.
  TSize GetFrameSize() const;

  // Forgets the state images (after a change of the glyph or of the system colours).
  void Invalidate();

  // The layout of the framework's speed button: Margin -1 centres, Spacing -1 spreads evenly;
  // BiDiFlags with DT_RIGHT swap left and right layouts.
  TButtonLayoutResult CalcLayout(TCanvas* Canvas, const TRect& Client, TPoint Offset,
                                 const String& Caption, TButtonLayout Layout, Integer Margin,
                                 Integer Spacing, win::UINT BiDiFlags) const;
  // Draws the frame for the state at Pos; opaque draws the transparent pixels as clBtnFace.
  void DrawGlyph(TCanvas* Canvas, TPoint Pos, TButtonState State, bool Transparent);
  // The caption centred in TextBounds, embossed when disabled.
  static void DrawText(TCanvas* Canvas, const String& Caption, TRect TextBounds,
                       TButtonState State, win::UINT BiDiFlags);

  // Told after the glyph or NumGlyphs changed.
  TNotifyEvent OnChange;

 private:
  struct TStateImage {
    TBitmap* Image = nullptr;
    TColor Key = clNone;  // the colour that is not drawn
  };

  void GlyphChanged(TObject* Sender);
  const TStateImage& StateImage(TButtonState State);
  TStateImage CopyFrame(Integer Frame) const;
  TStateImage MakeDisabled() const;

  TBitmap* FOriginal = nullptr;
  TNumGlyphs FNumGlyphs = 1;
  std::array<TStateImage, 4> FImages{};
};

}  // namespace vcl
