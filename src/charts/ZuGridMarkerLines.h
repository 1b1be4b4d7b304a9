#pragma once
// TZuGridMarkerLine: a horizontal line across the value graph at a chosen percentage, drawn over
// the history on every paint; TZuGridMarkerLines, the graph's collection of them.

#include "platform/vcl/graphics/Color.h"
#include "platform/vcl/graphics/Pen.h"
#include "src/charts/ZuGridCollection.h"

namespace zu {

class TZuGridMarkerLine : public vcl::TCollectionItem {
  ZU_CLASS(TZuGridMarkerLine, vcl::TCollectionItem)
  ZU_PUBLISHED_TABLE

  explicit TZuGridMarkerLine(vcl::TCollection* Collection) : vcl::TCollectionItem(Collection) {}

  void Assign(vcl::TPersistent* Source) override;

  vcl::TColor GetColor() const { return FColor; }
  void SetColor(vcl::TColor Value);
  vcl::Word GetThickness() const { return FThickness; }
  void SetThickness(vcl::Word Value);
  // Percent of the plot height, 0..100; a larger value is ignored.
  vcl::Byte GetPosition() const { return FPosition; }
  void SetPosition(vcl::Byte Value);
  vcl::TPenStyle GetStyle() const { return FStyle; }
  void SetStyle(vcl::TPenStyle Value);

 private:
  template <class T>
  void Store(T& Field, T Value);

  vcl::TColor FColor = vcl::clMaroon;
  vcl::Word FThickness = 1;
  vcl::Byte FPosition = 50;
  vcl::TPenStyle FStyle = vcl::psSolid;
};

class TZuGridMarkerLines : public TZuGridCollection {
  ZU_CLASS(TZuGridMarkerLines, TZuGridCollection)

  explicit TZuGridMarkerLines(vcl::TPersistent* AOwner)
      : TZuGridCollection(AOwner, TZuGridMarkerLine::StaticClass()) {}

  TZuGridMarkerLine* Add() { return static_cast<TZuGridMarkerLine*>(AddItem()); }
  TZuGridMarkerLine* GetItem(vcl::Integer Index) const {
    return static_cast<TZuGridMarkerLine*>(TZuGridCollection::GetItem(Index));
  }

 protected:
  // Marker lines are drawn at paint time, so the history stays.
  void GridChanged(TZuGrid* Grid) override;
};

}  // namespace zu
