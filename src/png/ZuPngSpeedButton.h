#pragma once
// TZuPngSpeedButton: a speed button whose glyph is a PNG image with per-pixel alpha.
//
// At run time the PNG, composed on clBtnFace, becomes the button's two-part glyph (the image,
// then the faded disabled image), which the button draws in every state; the glyph's
// transparent colour is clBtnFace, so the face shows wherever the PNG is clear. The glyph is
// built after loading and after each assignment of PngImage, not when the PNG object is changed
// in place. At design time no glyph is built: the button paints the PNG centred, faded while
// disabled. Without a PNG the button keeps whatever glyph it was given; a glyph built from the
// PNG is not streamed, the PNG is.

#include "platform/vcl/graphics/PngImage.h"
#include "platform/vcl/stdctrls/SpeedButton.h"

namespace zu {

class TZuPngSpeedButton : public vcl::TSpeedButton {
  ZU_CLASS(TZuPngSpeedButton, vcl::TSpeedButton)
  ZU_PUBLISHED_TABLE

  explicit TZuPngSpeedButton(vcl::TComponent* AOwner);
  ~TZuPngSpeedButton() override;

  virtual vcl::TPNGObject* GetPngImage() const { return FPngImage; }
  // Copies the PNG; then at run time builds the glyph, at design time repaints.
  virtual void SetPngImage(vcl::TPNGObject* Value);
  // Builds the glyph from the PNG; an empty PNG removes a glyph built from an earlier one and
  // leaves any other glyph alone.
  virtual void CreatePngGlyph();

 protected:
  void Loaded() override;
  void Paint() override;

 private:
  // The glyph and its part count are the PNG's at run time, so they are streamed only
  // without one.
  bool IsGlyphStored() const { return FPngImage->GetEmpty(); }

  vcl::TPNGObject* FPngImage = nullptr;
  bool FGlyphFromPng = false;
};

}  // namespace zu
