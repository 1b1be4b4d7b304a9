#pragma once
// TZuGrid: a scrolling value graph in the manner of a processor-load history. Each RepaintGrid
// shifts the picture left by MoveDelta pixels and draws the newest piece of every series at the
// right edge; a scale on the left labels the plot, and marker lines are drawn over the history
// on every paint.
//
// The history lives only in an off-screen bitmap that is Overhang pixels wider than the control.
// InitRepaint (construction's first resize, Loaded, every grid or scale property, any change of
// the series) clears it; RepaintGrid adds to it. At design time the graph shows the empty grid.
//
// Grid distances and the grid thickness below 1 are drawn as 1.

#include "platform/rtl/Saturate.h"
#include "platform/vcl/controls/CustomControl.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "src/charts/ZuGridMarkerLines.h"
#include "src/charts/ZuGridScale.h"
#include "src/charts/ZuGridValues.h"

namespace zu {

class TZuGrid : public vcl::TCustomControl {
  ZU_CLASS(TZuGrid, vcl::TCustomControl)
  ZU_PUBLISHED_TABLE

  explicit TZuGrid(vcl::TComponent* AOwner);
  ~TZuGrid() override;

  // Scrolls the picture and draws the newest piece of every series.
  void RepaintGrid();
  // Draws the empty grid and the scale; the history is lost.
  void InitRepaint(bool Invalidate);
  void DrawMarkerLines(vcl::TCanvas* Canvas);
  // Limits drawing on the canvas to the plot rows (between the bevels), and lifts the limit.
  void ClipToPlot(vcl::TCanvas* Canvas) const;
  void EndClipToPlot(vcl::TCanvas* Canvas) const;

  vcl::TBitmap* GetBitmap() const { return FBitmap; }
  // Extra bitmap width right of the visible area.
  vcl::Integer GetOverhang() const { return FOverhang; }
  vcl::Integer GetBitmapWidth() const { return vcl::AddSaturated(GetWidth(), FOverhang); }
  // x of the most recent vertical grid line.
  vcl::Integer GetLastGridX() const { return FLastGridX; }

  // 0 is taken as 1.
  vcl::Word GetMoveDelta() const { return FMoveDelta; }
  void SetMoveDelta(vcl::Word Value);
  vcl::TColor GetBackGroundColor() const { return FBackGroundColor; }
  void SetBackGroundColor(vcl::TColor Value);
  vcl::TColor GetGridLinesColor() const { return FGridLinesColor; }
  void SetGridLinesColor(vcl::TColor Value);
  // Distance of the horizontal grid lines.
  vcl::Integer GetGridHeight() const { return FGridHeight; }
  void SetGridHeight(vcl::Integer Value);
  // Distance of the vertical grid lines.
  vcl::Integer GetGridWidth() const { return FGridWidth; }
  void SetGridWidth(vcl::Integer Value);
  vcl::Integer GetTopBevelHeight() const { return FTopBevelHeight; }
  void SetTopBevelHeight(vcl::Integer Value);
  vcl::Integer GetBottomBevelHeight() const { return FBottomBevelHeight; }
  void SetBottomBevelHeight(vcl::Integer Value);
  // Pen width of the grid lines.
  vcl::Integer GetGridThickness() const { return FGridThickness; }
  void SetGridThickness(vcl::Integer Value);
  TZuGridValues* GetGraphs() const { return FGraphs; }
  void SetGraphs(TZuGridValues* Value) { FGraphs->Assign(Value); }
  TZuGridMarkerLines* GetMarkerLines() const { return FMarkerLines; }
  void SetMarkerLines(TZuGridMarkerLines* Value) { FMarkerLines->Assign(Value); }
  TZuGridScale* GetScale() const { return FScale; }
  void SetScale(TZuGridScale* Value) { FScale->Assign(Value); }

 protected:
  void Paint() override;
  void Loaded() override;
  void Resize() override;
  void WMEraseBkgnd(vcl::TMessage& Message) override;

 private:
  void ScaleChanged(vcl::TObject* Sender);
  // Whether the picture may be drawn now.
  bool CanDraw() const;
  // Selects the scale's font on the bitmap canvas and measures the scale with it.
  vcl::Integer MeasureScale();
  void DrawScale(vcl::Integer ScaleWidth);
  void DrawGridLines(vcl::Integer ScaleWidth);
  // Moves the vertical grid line bookkeeping by a step and continues the lines into the strip
  // that scrolled in; answers the x from which the horizontal lines are redrawn.
  vcl::Integer ContinueVerticalLines();
  // The drawing values of the grid distances and thickness.
  vcl::Integer GridThickness() const;
  vcl::Integer GridRowStep() const;
  vcl::Integer GridColumnStep() const;

  vcl::TBitmap* FBitmap = nullptr;
  vcl::Integer FOverhang = 0;
  vcl::Integer FLastGridX = 0;
  // The scale's width, measured with the scale's font by the last InitRepaint; every scale
  // change runs InitRepaint, so scrolling and marker lines always use the width drawn.
  vcl::Integer FScaleWidth = 0;
  vcl::Word FMoveDelta = 1;
  vcl::TColor FBackGroundColor = vcl::clBlack;
  vcl::TColor FGridLinesColor = vcl::clGreen;
  vcl::Integer FGridHeight = 15;
  vcl::Integer FGridWidth = 15;
  vcl::Integer FTopBevelHeight = 5;
  vcl::Integer FBottomBevelHeight = 5;
  vcl::Integer FGridThickness = 1;
  TZuGridValues* FGraphs = nullptr;
  TZuGridMarkerLines* FMarkerLines = nullptr;
  TZuGridScale* FScale = nullptr;
};

}  // namespace zu
