#pragma once
// TSpeedButton: a button without a window, with a glyph and a caption.
//
// A press shows the button down while the pointer stays on it; releasing it there clicks. Buttons
// of one parent with the same non-zero GroupIndex latch: clicking one holds it Down and releases
// the others (told through CM_BUTTONPRESSED); with AllowAllUp a click also releases a held one.
// A Flat button shows its frame only while the pointer is over it.

#include "platform/vcl/controls/GraphicControl.h"
#include "platform/vcl/stdctrls/ButtonGlyph.h"

namespace vcl {

class TSpeedButton : public TGraphicControl {
  ZU_CLASS(TSpeedButton, TGraphicControl)
  ZU_PUBLISHED_TABLE

  explicit TSpeedButton(TComponent* AOwner);
  ~TSpeedButton() override;

  bool GetAllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool Value);
  // Only a button with a GroupIndex can be down; without AllowAllUp a held button stays down.
  bool GetDown() const { return FDown; }
  void SetDown(bool Value);
  bool GetFlat() const { return FFlat; }
  void SetFlat(bool Value);
  Integer GetGroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(Integer Value);
  // The glyph is copied; NumGlyphs follows its width-to-height ratio where that is 1 to 4.
  TBitmap* GetGlyph() const { return FGlyph->GetGlyph(); }
  void SetGlyph(TBitmap* Value);
  TNumGlyphs GetNumGlyphs() const { return FGlyph->GetNumGlyphs(); }
  void SetNumGlyphs(TNumGlyphs Value) { FGlyph->SetNumGlyphs(Value); }
  TButtonLayout GetLayout() const { return FLayout; }
  void SetLayout(TButtonLayout Value);
  // Distance of the glyph from the edge its layout names; -1 centres glyph and caption.
  Integer GetMargin() const { return FMargin; }
  void SetMargin(Integer Value);
  // Between glyph and caption; -1 spreads them evenly.
  Integer GetSpacing() const { return FSpacing; }
  void SetSpacing(Integer Value);
  bool GetTransparent() const { return FTransparent; }
  void SetTransparent(bool Value);

  TButtonState GetState() const { return FState; }
  bool GetMouseInControl() const { return FMouseInControl; }

 protected:
  void Loaded() override;
  void Paint() override;
  // Draws the glyph of the state at GlyphPos; a descendant with another picture replaces it.
  virtual void DrawGlyph(TCanvas* ACanvas, TPoint GlyphPos, TButtonState AState);
  TButtonGlyph* GetButtonGlyph() const { return FGlyph; }

  void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
  void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;

  void Dispatch(TMessage& Message) override;
  void CMEnabledChanged(TMessage& Message) override;
  void CMFontChanged(TMessage& Message) override;
  void CMTextChanged(TMessage& Message) override;
  void CMMouseEnter(TMessage& Message) override;
  void CMMouseLeave(TMessage& Message) override;
  void CMSysColorChange(TMessage& Message) override;
  virtual void CMButtonPressed(TMessage& Message);
  virtual void CMDialogChar(TMessage& Message);

 private:
  bool Contains(Integer X, Integer Y) const;
  void UpdateExclusive();
  void UpdateTracking();
  void PaintFrame(TRect& PaintRect);

  TButtonGlyph* FGlyph = nullptr;
  TBitmap* FPattern = nullptr;
  TButtonState FState = bsUp;
  TButtonLayout FLayout = blGlyphLeft;
  Integer FGroupIndex = 0;
  Integer FMargin = -1;
  Integer FSpacing = 4;
  bool FAllowAllUp = false;
  bool FDown = false;
  bool FDragging = false;
  bool FFlat = false;
  bool FMouseInControl = false;
  bool FTransparent = true;
};

}  // namespace vcl
