/*
 * Holds the settings of a value scale and derives its texts and width from them on every call, so
 * no cached text can go stale. Setters pass through Store and call Changed only for a real
 * difference; edits made directly to the font reach the same Changed through its handler. GetWidth
 * measures what the text getters return, so a new text format changes the width with it.
 */
#include "src/charts/ZuGridScale.h"

#include <algorithm>

#include "platform/rtl/IntConvert.h"

namespace zu {

using vcl::Integer;
using vcl::String;

namespace {

template <class T>
bool Store(T& Field, const T& Value) {
  if (Field == Value) return false;
  Field = Value;
  return true;
}

// An empty label still leaves the separating space: the value 100 gives " 100".
String NumericText(const String& Label, Integer Value) {
  return Label + " " + vcl::IntToStr(Value);
}

}  // namespace

TZuGridScale::TZuGridScale() {
  FFont = new vcl::TFont();
  // The handler captures this, which holds because the scale owns the font and frees it in its
  // destructor.
  FFont->SetOnChange([this](vcl::TObject*) { Changed(); });
}

TZuGridScale::~TZuGridScale() { vcl::FreeAndNil(FFont); }

void TZuGridScale::Assign(vcl::TPersistent* Source) {
  auto* source = dynamic_cast<TZuGridScale*>(Source);
  if (!source) {
    inherited::Assign(Source);
    return;
  }
  FStyle = source->FStyle;
  FTopLabel = source->FTopLabel;
  FMiddleLabel = source->FMiddleLabel;
  FBottomLabel = source->FBottomLabel;
  FMiddleLabelEnabled = source->FMiddleLabelEnabled;
  FShowScale = source->FShowScale;
  FTopValue = source->FTopValue;
  FBottomValue = source->FBottomValue;
  // Copying the font last reports the one change for everything: a font's Assign always does.
  FFont->Assign(source->FFont);
}

String TZuGridScale::GetTopText() const {
  return FStyle == TS_Percent ? String("100 %") : NumericText(FTopLabel, FTopValue);
}

String TZuGridScale::GetMiddleText() const {
  if (!FMiddleLabelEnabled) return String();
  if (FStyle == TS_Percent) return "50 %";
  // Added in 64 bits, since two large Integers could overflow. The division drops the fraction
  // towards zero: 100 and 25 give 62, -5 and 0 give -2.
  const Integer middle = Integer((vcl::Int64(FTopValue) + FBottomValue) / 2);
  return NumericText(FMiddleLabel, middle);
}

String TZuGridScale::GetBottomText() const {
  return FStyle == TS_Percent ? String("0 %") : NumericText(FBottomLabel, FBottomValue);
}

Integer TZuGridScale::GetWidth(vcl::TCanvas* Canvas) const {
  if (!FShowScale) return 0;
  // FFont is not selected here, so the caller must put the font it will draw with on the canvas
  // first.
  Integer width = std::max(Canvas->TextWidth(GetTopText()), Canvas->TextWidth(GetBottomText()));
  if (FMiddleLabelEnabled) width = std::max(width, Canvas->TextWidth(GetMiddleText()));
  // Added once, to the widest text: widths of 30, 12 and 22 give 35.
  return width + 5;
}

void TZuGridScale::SetStyle(TTypeScale Value) {
  if (Store(FStyle, Value)) Changed();
}

void TZuGridScale::SetTopLabel(const String& Value) {
  if (Store(FTopLabel, Value)) Changed();
}

void TZuGridScale::SetMiddleLabel(const String& Value) {
  if (Store(FMiddleLabel, Value)) Changed();
}

void TZuGridScale::SetBottomLabel(const String& Value) {
  if (Store(FBottomLabel, Value)) Changed();
}

void TZuGridScale::SetMiddleLabelEnabled(bool Value) {
  if (Store(FMiddleLabelEnabled, Value)) Changed();
}

void TZuGridScale::SetShowScale(bool Value) {
  if (Store(FShowScale, Value)) Changed();
}

void TZuGridScale::SetTopValue(Integer Value) {
  if (Store(FTopValue, Value)) Changed();
}

void TZuGridScale::SetBottomValue(Integer Value) {
  if (Store(FBottomValue, Value)) Changed();
}

// clang-format off
ZU_PUBLISHED_BEGIN(TZuGridScale)
  ZU_PROPERTY(Object, Font);
  // These defaults repeat the field initialisers in the header; change both together.
  ZU_PROPERTY(Enum, Style).Default(TS_Percent);
  ZU_PROPERTY(Str, TopLabel);
  ZU_PROPERTY(Str, MiddleLabel);
  ZU_PROPERTY(Str, BottomLabel);
  ZU_PROPERTY(Bool, MiddleLabelEnabled).Default(false);
  ZU_PROPERTY(Bool, ShowScale).Default(true);
  ZU_PROPERTY(Int, TopValue).Default(100);
  ZU_PROPERTY(Int, BottomValue).Default(0);
ZU_PUBLISHED_END
// clang-format on

}  // namespace zu
