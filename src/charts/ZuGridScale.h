#pragma once
// TZuGridScale: the scale at the left of the value graph, which labels the top, the bottom and
// optionally the middle of the plot. Every change is reported through OnChange.

#include "platform/vcl/graphics/Canvas.h"
#include "platform/vcl/graphics/Font.h"
#include "src/foundation/ZuChangeable.h"

namespace zu {

enum TTypeScale { TS_Numeric, TS_Percent };
ZU_ENUM(TTypeScale, TS_Numeric, TS_Percent)

class TZuGridScale : public TChangeablePersistent {
  ZU_CLASS(TZuGridScale, TChangeablePersistent)
  ZU_PUBLISHED_TABLE

  TZuGridScale();
  ~TZuGridScale() override;

  // Copies the published fields of another scale and reports one change.
  void Assign(vcl::TPersistent* Source) override;

  // "100 %", "50 %", "0 %" with TS_Percent; with TS_Numeric the label, a space and the value
  // (the middle value is the midpoint of BottomValue..TopValue). The middle text is empty while
  // MiddleLabelEnabled is False.
  vcl::String GetTopText() const;
  vcl::String GetMiddleText() const;
  vcl::String GetBottomText() const;
  // The width the texts need with the canvas's current font (each plus 5); 0 without a scale.
  vcl::Integer GetWidth(vcl::TCanvas* Canvas) const;

  vcl::TFont* GetFont() const { return FFont; }
  void SetFont(vcl::TFont* Value) { FFont->Assign(Value); }
  TTypeScale GetStyle() const { return FStyle; }
  void SetStyle(TTypeScale Value);
  vcl::String GetTopLabel() const { return FTopLabel; }
  void SetTopLabel(const vcl::String& Value);
  vcl::String GetMiddleLabel() const { return FMiddleLabel; }
  void SetMiddleLabel(const vcl::String& Value);
  vcl::String GetBottomLabel() const { return FBottomLabel; }
  void SetBottomLabel(const vcl::String& Value);
  bool GetMiddleLabelEnabled() const { return FMiddleLabelEnabled; }
  void SetMiddleLabelEnabled(bool Value);
  bool GetShowScale() const { return FShowScale; }
  void SetShowScale(bool Value);
  vcl::Integer GetTopValue() const { return FTopValue; }
  void SetTopValue(vcl::Integer Value);
  vcl::Integer GetBottomValue() const { return FBottomValue; }
  void SetBottomValue(vcl::Integer Value);

 private:
  vcl::TFont* FFont = nullptr;
  TTypeScale FStyle = TS_Percent;
  vcl::String FTopLabel;
  vcl::String FMiddleLabel;
  vcl::String FBottomLabel;
  bool FMiddleLabelEnabled = false;
  bool FShowScale = true;
  vcl::Integer FTopValue = 100;
  vcl::Integer FBottomValue = 0;
};

}  // namespace zu
