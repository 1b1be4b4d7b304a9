#pragma once
// TZuSimpleGrid: a level meter. One percentage is shown as two columns of horizontal segments
// lit from the bottom up, with the number and a percent sign below them. Everything is drawn
// into an off-screen bitmap of the control's size, which Paint copies to the screen.
//
// At run time only RepaintGrid (and a font change) lights segments; a resize or a property
// change redraws the meter unlit with the stored number until the next RepaintGrid. At design
// time every paint lights the stored Value.

#include "platform/vcl/controls/CustomControl.h"
#include "platform/vcl/graphics/Bitmap.h"

namespace zu {

using vcl::TColor;

// Colour presets; the type is a byte so that any stored value stays representable.
enum TZuSimpleGridStyle : vcl::Byte { DS_Classic, DS_Olive, DS_Acid, DS_XPStyle };
ZU_ENUM(TZuSimpleGridStyle, DS_Classic, DS_Olive, DS_Acid, DS_XPStyle)

class TZuSimpleGrid : public vcl::TCustomControl {
  ZU_CLASS(TZuSimpleGrid, vcl::TCustomControl)
  ZU_PUBLISHED_TABLE

  explicit TZuSimpleGrid(vcl::TComponent* AOwner);
  ~TZuSimpleGrid() override;

  // Shows a new value: DrawValue(Value, true).
  void RepaintGrid(vcl::Cardinal Value);
  // Draws every segment unlit, with the stored Value as text, then invalidates.
  void InitRepaint();
  // Draws the meter with Value lit. A value above 100 (any negative one included, as an
  // unsigned number) is drawn and stored as 0.
  void DrawValue(vcl::Cardinal Value, bool Invalidate);

  // The off-screen picture Paint copies.
  vcl::TBitmap* GetBitmap() const { return FBitmap; }

  TZuSimpleGridStyle GetStyle() const { return FStyle; }
  // Stores the style and takes its five colours (a value outside the presets only stores).
  void SetStyle(TZuSimpleGridStyle Value);
  TColor GetBackGroundColor() const { return FBackGroundColor; }
  void SetBackGroundColor(TColor Value);
  TColor GetGridLinesColor() const { return FGridLinesColor; }
  void SetGridLinesColor(TColor Value);
  TColor GetTopShowLineColor() const { return FTopShowLineColor; }
  void SetTopShowLineColor(TColor Value);
  TColor GetBottomShowLineColor() const { return FBottomShowLineColor; }
  void SetBottomShowLineColor(TColor Value);
  TColor GetScaleColor() const { return FScaleColor; }
  void SetScaleColor(TColor Value);
  // Height of a segment and of the gap between segments; values below 1 are drawn as 1.
  vcl::Integer GetGridThickness() const { return FGridThickness; }
  void SetGridThickness(vcl::Integer Value);
  vcl::Integer GetValue() const { return FValue; }
  // Stores the value; only the designer shows it at once.
  void SetValue(vcl::Integer Value);

 protected:
  void Paint() override;
  void Loaded() override;
  // Resizes the bitmap and redraws unlit; OnResize is not raised.
  void Resize() override;
  void WMEraseBkgnd(vcl::TMessage& Message) override;
  void CMFontChanged(vcl::TMessage& Message) override;

 private:
  // Frame and background, the segments (lit from the bottom up to LitRows) and the text.
  void DrawMeter(std::int64_t LitRows, const vcl::String& Text);

  vcl::Integer FValue = 0;
  TColor FBackGroundColor = vcl::clBlack;
  TColor FGridLinesColor = vcl::clGreen;
  TColor FTopShowLineColor = vcl::clRed;
  TColor FBottomShowLineColor = vcl::clBlue;
  TColor FScaleColor = vcl::clGreen;
  vcl::Integer FGridThickness = 2;
  TZuSimpleGridStyle FStyle = DS_Classic;
  vcl::TBitmap* FBitmap = nullptr;
};

}  // namespace zu
