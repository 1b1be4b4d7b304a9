#pragma once
// TZuGridValue: one series of the value graph, and TZuGridValues, the graph's collection of them.
//
// The application sets DynamicValue (a percentage) and calls the graph's RepaintGrid, which asks
// every series to Draw its newest piece at the right edge of the graph's bitmap: a line from the
// previous point to the new one whose colour follows its height, or, in bar mode, a striped bar
// on every BarThickness-th step.

#include "platform/vcl/graphics/Canvas.h"
#include "src/charts/ZuGridCollection.h"

namespace zu {

using vcl::TColor;

class TZuGridValue : public vcl::TCollectionItem {
  ZU_CLASS(TZuGridValue, vcl::TCollectionItem)
  ZU_PUBLISHED_TABLE

  explicit TZuGridValue(vcl::TCollection* Collection);

  // Copies the published fields of another series.
  void Assign(vcl::TPersistent* Source) override;
  vcl::String GetDisplayName() const override;

  // The graph that owns the collection, or nullptr.
  TZuGrid* GetOwnerGrid() const;
  // Draws the newest piece on the canvas (the graph's bitmap canvas), clipped to the plot;
  // nothing without a graph.
  void Draw(vcl::TCanvas* Canvas);
  // The same on a canvas the graph has already clipped to its plot (ClipToPlot), as it does once
  // for all its series.
  void DrawInPlot(vcl::TCanvas* Canvas);
  // One point of a line walk, in the colour of its height.
  void DrawLinePointAt(vcl::Integer X, vcl::Integer Y);
  // Per red, green and blue byte From + (To - From) * Percent div 100, kept to 8 bits; the
  // colours are used as stored.
  static TColor GetGradientColor(TColor From, TColor To, vcl::Integer Percent);

  vcl::String GetValueName() const { return FValueName; }
  void SetValueName(const vcl::String& Value) { FValueName = Value; }
  // The percentage to plot at the next step; values above 100 are plotted and stored as 100.
  vcl::Integer GetDynamicValue() const { return FDynamicValue; }
  void SetDynamicValue(vcl::Integer Value) { FDynamicValue = Value; }
  TColor GetBottomShowLineColor() const { return FBottomShowLineColor; }
  void SetBottomShowLineColor(TColor Value);
  TColor GetTopShowLineColor() const { return FTopShowLineColor; }
  void SetTopShowLineColor(TColor Value);
  vcl::Word GetLineThickness() const { return FLineThickness; }
  void SetLineThickness(vcl::Word Value);
  vcl::Word GetBarThickness() const { return FBarThickness; }
  void SetBarThickness(vcl::Word Value);
  bool GetBarShowLine() const { return FBarShowLine; }
  void SetBarShowLine(bool Value);

  // The y of the previous point (0 before the first).
  vcl::Integer GetLastY() const { return FLastY; }
  vcl::Integer GetPlotHeight() const { return FPlotHeight; }

 private:
  void DrawLine(const TZuGrid& Grid, vcl::Integer Y);
  void DrawBar(const TZuGrid& Grid, vcl::Integer Y);
  // The colour of a line point at height Y.
  TColor PointColor(vcl::Integer Y) const;
  template <class T>
  void Store(T& Field, T Value);

  vcl::String FValueName;
  vcl::Integer FDynamicValue = 0;
  TColor FBottomShowLineColor = vcl::clBlue;
  TColor FTopShowLineColor = vcl::clRed;
  vcl::Word FLineThickness = 1;
  vcl::Word FBarThickness = 4;
  bool FBarShowLine = false;
  vcl::Integer FLastY = 0;
  vcl::Integer FBarCounter = 1;
  vcl::Integer FPlotHeight = 0;
  // The top bevel of the graph during one draw, for the point colours.
  vcl::Integer FTopBevel = 0;
  // The canvas the point callback draws on during one draw, nullptr otherwise.
  vcl::TCanvas* FCanvas = nullptr;
};

class TZuGridValues : public TZuGridCollection {
  ZU_CLASS(TZuGridValues, TZuGridCollection)

  explicit TZuGridValues(vcl::TPersistent* AOwner)
      : TZuGridCollection(AOwner, TZuGridValue::StaticClass()) {}

  TZuGridValue* Add() { return static_cast<TZuGridValue*>(AddItem()); }
  TZuGridValue* GetItem(vcl::Integer Index) const {
    return static_cast<TZuGridValue*>(TZuGridCollection::GetItem(Index));
  }

 protected:
  // The whole history is drawn again.
  void GridChanged(TZuGrid* Grid) override;
};

}  // namespace zu
