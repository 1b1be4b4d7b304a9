/*
 * Keeps the look and position of marker lines and reports edits to them. Setters call
 * Changed(false) only when a value differs, Assign once for all four fields, and the collection's
 * GridChanged merely invalidates the grid.
 */
#include "src/charts/ZuGridMarkerLines.h"

#include "src/charts/ZuGrid.h"

namespace zu {

void TZuGridMarkerLine::Assign(vcl::TPersistent* Source) {
  auto* source = dynamic_cast<TZuGridMarkerLine*>(Source);
  if (!source) {
    inherited::Assign(Source);
    return;
  }
  FColor = source->FColor;
  FThickness = source->FThickness;
  FPosition = source->FPosition;
  FStyle = source->FStyle;
  Changed(false);
}

template <class T>
void TZuGridMarkerLine::Store(T& Field, T Value) {
  if (Field == Value) return;
  Field = Value;
  Changed(false);
}

void TZuGridMarkerLine::SetColor(vcl::TColor Value) { Store(FColor, Value); }
void TZuGridMarkerLine::SetThickness(vcl::Word Value) { Store(FThickness, Value); }
void TZuGridMarkerLine::SetStyle(vcl::TPenStyle Value) { Store(FStyle, Value); }

void TZuGridMarkerLine::SetPosition(vcl::Byte Value) {
  // Rejected, not clamped: with 50 stored, setting 101 leaves 50 and reports nothing, while 100 is
  // still accepted.
  if (Value > 100) return;
  Store(FPosition, Value);
}

void TZuGridMarkerLines::GridChanged(TZuGrid* Grid) { Grid->Invalidate(); }

// clang-format off
ZU_PUBLISHED_BEGIN(TZuGridMarkerLine)
  ZU_PROPERTY(Color, Color);
  ZU_PROPERTY(Int, Thickness);
  ZU_PROPERTY(Int, Position);
  ZU_PROPERTY(Enum, Style);
ZU_PUBLISHED_END
// clang-format on

}  // namespace zu
