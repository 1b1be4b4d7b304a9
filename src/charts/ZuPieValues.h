#pragma once
// TZuPieValue: one slice of the pie chart; TZuPieValues: the pie's collection of them.
//
// A slice's size is the absolute value of Value against the sum of all absolute values. The
// pie computes each value's end angle and end point (EndAngle, EndX, EndY) and, at run time,
// the region of the picture its slice covers (Region).

#include "platform/gdi/WinTypes.h"
#include "platform/vcl/graphics/Color.h"
#include "src/charts/ZuChartCollection.h"

namespace zu {

class TZuCustomPie;

class TZuPieValue : public vcl::TCollectionItem {
  ZU_CLASS(TZuPieValue, vcl::TCollectionItem)
  ZU_PUBLISHED_TABLE

  // Value 10 and one of the sixteen standard colours, drawn from the runtime's generator.
  explicit TZuPieValue(vcl::TCollection* Collection);
  ~TZuPieValue() override;

  // Copies Value, Color, Legend, ShowLegend and Caption of another value.
  void Assign(vcl::TPersistent* Source) override;
  // Caption, or the class name while it is empty.
  vcl::String GetDisplayName() const override;

  vcl::Double GetValue() const { return FValue; }
  // Raises EMathError for NaN and infinite values, which have no share of a total.
  void SetValue(vcl::Double Value);
  vcl::TColor GetColor() const { return FColor; }
  void SetColor(vcl::TColor Value);
  const vcl::String& GetLegend() const { return FLegend; }
  // Reports a change only while ShowLegend is True.
  void SetLegend(const vcl::String& Value);
  bool GetShowLegend() const { return FShowLegend; }
  // Reports a change only while Legend is not empty.
  void SetShowLegend(bool Value);
  const vcl::String& GetCaption() const { return FCaption; }
  void SetCaption(const vcl::String& Value);

  // Where the slice ends, in degrees clockwise from the right, and the point of the top face's
  // rim at that angle; set by the pie's layout.
  vcl::Double GetEndAngle() const { return FEndAngle; }
  vcl::Double GetEndX() const { return FEndX; }
  vcl::Double GetEndY() const { return FEndY; }
  // The pixels of the pie's picture this slice covers, or 0 (design time, Value 0, no room).
  win::HRGN GetRegion() const { return FRegion; }

 private:
  friend class TZuCustomPie;
  // Takes ownership of Value (which may be 0) and deletes the region held before.
  void SetRegion(win::HRGN Value);
  template <class T>
  void Store(T& Field, const T& Value, bool Report);

  vcl::Double FValue = 10.0;
  vcl::TColor FColor = vcl::clBlack;
  vcl::String FLegend;
  bool FShowLegend = false;
  vcl::String FCaption;
  vcl::Double FEndAngle = 0;
  vcl::Double FEndX = 0;
  vcl::Double FEndY = 0;
  win::HRGN FRegion = nullptr;
};

class TZuPieValues : public TZuChartCollection {
  ZU_CLASS(TZuPieValues, TZuChartCollection)

  // AOwner is the pie the values belong to, or nullptr for values no pie shows.
  explicit TZuPieValues(vcl::TPersistent* AOwner)
      : TZuChartCollection(AOwner, TZuPieValue::StaticClass()) {}

  // The new value reports the change once it is constructed.
  TZuPieValue* Add() { return static_cast<TZuPieValue*>(TZuChartCollection::Add()); }
  TZuPieValue* GetItem(vcl::Integer Index) const {
    return static_cast<TZuPieValue*>(TZuChartCollection::GetItem(Index));
  }

 protected:
  // The owning pie lays itself out and paints again.
  void OwnerChanged() override;
  // A value entering the collection is not yet constructed; the owning pie forgets a value that
  // leaves it.
  void Notify(vcl::TCollectionItem* Item, vcl::TCollectionNotification Action) override;

 private:
  friend class TZuPieValue;
  TZuCustomPie* OwnerPie() const;
  // Called by a new value at the end of its constructor: the change is reported from then on.
  void ValueConstructed();

  // The framework reports a new item before the item's own constructor ran; no pie may read
  // it until then.
  bool FConstructing = false;
};

}  // namespace zu
