/*
 * Holds what one pie slice shows and passes changes on to the pie that owns the collection.
 * Setters go through Store, which drops equal values; a reported change travels by Changed to the
 * collection, whose OwnerChanged has the pie lay out and repaint. Adding an item is special:
 * Notify raises FConstructing, and the item's constructor lowers it again through
 * ValueConstructed.
 */
#include "src/charts/ZuPieValues.h"

#include <cmath>

#include "platform/gdi/ObjectApi.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FloatConvert.h"
#include "platform/rtl/Math.h"
#include "src/charts/ZuPie.h"

namespace zu {
namespace {

// White, maroon, green, olive, navy, purple, teal, grey, silver, red, lime, yellow, blue,
// fuchsia, aqua and silver again, as the chart has always picked them.
constexpr vcl::TColor kSliceColors[16] = {
    0xFFFFFF, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
    0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xC0C0C0};

}  // namespace

TZuPieValue::TZuPieValue(vcl::TCollection* Collection)
    : vcl::TCollectionItem(Collection), FColor(kSliceColors[vcl::Random(16)]) {
  // A null Collection, or one of another class, fails the cast and nothing is reported.
  if (auto* values = dynamic_cast<TZuPieValues*>(Collection)) values->ValueConstructed();
}

TZuPieValue::~TZuPieValue() { SetRegion(nullptr); }

// Writes the fields directly and calls Changed once at the end, so the pie does not react to a
// half-copied slice. Angles, end point and region are left out: they belong to this item's own
// layout, and a shared region handle would be deleted twice.
void TZuPieValue::Assign(vcl::TPersistent* Source) {
  auto* source = dynamic_cast<TZuPieValue*>(Source);
  if (!source) {
    inherited::Assign(Source);
    return;
  }
  FValue = source->FValue;
  FColor = source->FColor;
  FLegend = source->FLegend;
  FShowLegend = source->FShowLegend;
  FCaption = source->FCaption;
  Changed(false);
}

vcl::String TZuPieValue::GetDisplayName() const {
  return FCaption.empty() ? ClassName() : FCaption;
}

template <class T>
void TZuPieValue::Store(T& Field, const T& Value, bool Report) {
  if (Field == Value) return;
  Field = Value;
  if (Report) Changed(false);
}

void TZuPieValue::SetValue(vcl::Double Value) {
  // Checked before Store, so a rejected number leaves the old value in place.
  if (!std::isfinite(Value)) {
    throw vcl::EMathError("A pie value must be a finite number, not " + vcl::FloatToStr(Value));
  }
  Store(FValue, Value, true);
}

void TZuPieValue::SetColor(vcl::TColor Value) { Store(FColor, Value, true); }
void TZuPieValue::SetLegend(const vcl::String& Value) { Store(FLegend, Value, FShowLegend); }
void TZuPieValue::SetShowLegend(bool Value) { Store(FShowLegend, Value, !FLegend.empty()); }
void TZuPieValue::SetCaption(const vcl::String& Value) { Store(FCaption, Value, true); }

void TZuPieValue::SetRegion(win::HRGN Value) {
  // The old handle is deleted first, so Value must not be the region already held.
  if (FRegion) win::DeleteObject(FRegion);
  FRegion = Value;
}

TZuCustomPie* TZuPieValues::OwnerPie() const { return dynamic_cast<TZuCustomPie*>(GetOwner()); }

void TZuPieValues::OwnerChanged() {
  if (FConstructing) return;
  if (TZuCustomPie* pie = OwnerPie()) pie->InitAndRepaint();
}

void TZuPieValues::ValueConstructed() {
  // Lowered first, because OwnerChanged ignores changes while the flag is up.
  FConstructing = false;
  Changed();
}

void TZuPieValues::Notify(vcl::TCollectionItem* Item, vcl::TCollectionNotification Action) {
  inherited::Notify(Item, Action);
  if (Action == vcl::cnAdded) {
    FConstructing = true;
    return;
  }
  // Reached for every action other than cnAdded.
  if (TZuCustomPie* pie = OwnerPie()) pie->ValueRemoved(static_cast<TZuPieValue*>(Item));
}

// clang-format off
ZU_PUBLISHED_BEGIN(TZuPieValue)
  // The initial value is the stream default, so a value of 0 is written and read back as 0.
  ZU_PROPERTY(Float, Value).Default(10.0);
  ZU_PROPERTY(Color, Color);
  ZU_PROPERTY(Str, Legend);
  ZU_PROPERTY(Bool, ShowLegend).Default(false);
  ZU_PROPERTY(Str, Caption);
ZU_PUBLISHED_END
// clang-format on

}  // namespace zu
