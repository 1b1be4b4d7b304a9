#pragma once
// TZuCustomPie / TZuPie: a pie chart without a window, optionally tilted into a disc with a
// visible side wall, with a drop shadow, a text on every slice, a legend and mouse events per
// slice.
//
// Slices run clockwise on the screen from PieStartAngle degrees (0 points right, 90 down towards
// the viewer). PieZAngle is the viewing elevation: 90 looks straight down on a flat circle, 0
// looks at the disc edge-on; a negative elevation looks as its magnitude does.
//
// Every change (a property, an option object, a value outside an update bracket, the size, the
// font or the colour) lays the chart out again at scale 1, paints it into PieBitmap and, at run
// time, finds again which pixels each slice covers; Paint only copies PieBitmap. Supersampled
// qualities draw the disc at 2 or 4 times the size, tile by tile, and reduce it.
//
// The implementation is split by concern: ZuPie.cpp (properties and lifecycle),
// ZuPieGeometry.cpp (angles, layout, slice pieces), ZuPiePaint.cpp (painting),
// ZuPieMouse.cpp (hit regions and sector events).

#include <vector>

#include "platform/gdi/WinTypes.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/graphics/Canvas.h"
#include "src/charts/ZuPieOptions.h"
#include "src/charts/ZuPieValues.h"
#include "src/foundation/ZuColorUtils.h"
#include "src/foundation/ZuCommon.h"

namespace zu {

using TZuPieSectionMouseOverEvent =
    vcl::TEvent<vcl::TShiftState, vcl::Integer, vcl::Integer, TZuPieValue*>;
using TZuPieSectionMouseClickEvent =
    vcl::TEvent<vcl::TMouseButton, vcl::TShiftState, vcl::Integer, vcl::Integer, TZuPieValue*>;
using TZuPieSectionMouseEnterLeaveEvent = vcl::TEvent<TZuPieValue*>;

// The layout of the chart for one drawing area and scale.
struct TZuPieGeometry {
  // Bounding box of the top face's ellipse.
  vcl::TRect PieRect{0, 0, 0, 0};
  // Horizontal radius; the geometry can be drawn only when it is above 2.
  vcl::Double PieRadius = 0;
  // Height of the side wall.
  vcl::Double PieDepth = 0;
  vcl::Double PieCenterX = 0;
  vcl::Double PieCenterY = 0;
  // Horizontal radius minus vertical radius.
  vcl::Double PieYInset = 0;
  // The sum of the absolute values, kept wide enough that no sum of doubles overflows.
  vcl::Extended ValuesTotal = 0;
  // How many drawing values are not 0. A lone one fills the whole disc.
  vcl::Integer SliceCount = 0;
  // 1, or the supersampling factor while the chart is drawn enlarged.
  vcl::Integer DrawScale = 1;
  // False when the legend gave up its room to the disc.
  bool LegendFits = true;

  bool Drawable() const { return PieRadius > 2; }
};

// How one slice is drawn: its top face and up to two pieces of the side wall.
struct TZuPieSlicePieces {
  enum TTopFace { tfEllipse, tfWedge, tfLine };
  struct TSidePiece {
    vcl::Double X1, Y1, X2, Y2;
  };
  TTopFace TopFace = tfEllipse;
  // tfWedge: Pie's radial points, the first through the end point, the second through the
  // start point. tfLine: the segment from the centre (From) to the start point (To).
  vcl::TPoint From{0, 0};
  vcl::TPoint To{0, 0};
  vcl::Integer SideCount = 0;
  TSidePiece Sides[2] = {};
};

// The parts of a Width x Height picture that supersampling at Factor reduces one at a time:
// tiles of 256 div Factor pixels (at most the picture's size), left to right and top to bottom,
// the last ones in a row or column cut at the picture's edge.
std::vector<vcl::TRect> SupersamplingTiles(vcl::Integer Width, vcl::Integer Height,
                                           vcl::Integer Factor);

class TZuCustomPie : public TZuGraphicControl {
  ZU_CLASS(TZuCustomPie, TZuGraphicControl)

  explicit TZuCustomPie(vcl::TComponent* AOwner);
  ~TZuCustomPie() override;

  // ---- Angles (degrees)
  // Into 0..360 (360 itself stays 360).
  static vcl::Double ReduceAngle(vcl::Double A);
  // The clockwise sweep from From to To, 0..360.
  static vcl::Double ArcAngleLength(vcl::Double From, vcl::Double To);
  // The elevation as an angle of 0..pi/2 radians above the disc's plane.
  vcl::Double CalcZAngle() const;

  // ---- Layout
  // SampleValues at design time while Values is empty, else Values.
  TZuPieValues* GetDrawingValues() const;
  // Lays the chart out in Rect at Scale; leaves the geometry as it was while the control has
  // no size, is being read or destroyed, or has no values, and makes it undrawable when every
  // value is 0.
  void InitPieData(const vcl::TRect& Rect, vcl::Integer Scale);
  // Lays the chart out in the client area, paints PieBitmap when Redraw, and at run time finds
  // the slices' regions again; nothing while the control is being read or destroyed.
  void InitPieData(bool Redraw);
  // InitPieData(true) and Invalidate, unless the control is being destroyed.
  void InitAndRepaint();
  // The size of the legend of Values measured on Canvas (Left and Top 0).
  virtual vcl::TRect GetLegendRect(vcl::TCanvas* Canvas);
  // How one slice is drawn in the current geometry.
  TZuPieSlicePieces SlicePieces(vcl::Double StartX, vcl::Double StartY, vcl::Double EndX,
                                vcl::Double EndY, vcl::Double StartAngle,
                                vcl::Double EndAngle) const;

  // ---- Hits
  // The value whose slice covers the point in the last picture, or nullptr (off the disc, at
  // design time, after a value left the collection until the next layout).
  TZuPieValue* GetValueAtXY(vcl::Integer X, vcl::Integer Y) const;
  // The union of every slice's region (0 at design time and without slices).
  win::HRGN GetPieRegion() const { return FPieRegion; }
  TZuPieValue* GetHoverValue() const { return FHoverValue; }
  // Told by Values when a value leaves it.
  void ValueRemoved(TZuPieValue* Value);

  const TZuPieGeometry& GetGeometry() const { return FGeometry; }
  const vcl::TRect& GetPieRect() const { return FGeometry.PieRect; }
  vcl::Double GetPieRadius() const { return FGeometry.PieRadius; }
  vcl::Double GetPieDepth() const { return FGeometry.PieDepth; }
  vcl::Double GetPieCenterX() const { return FGeometry.PieCenterX; }
  vcl::Double GetPieCenterY() const { return FGeometry.PieCenterY; }
  vcl::Double GetPieYInset() const { return FGeometry.PieYInset; }
  vcl::Extended GetValuesTotal() const { return FGeometry.ValuesTotal; }
  vcl::Integer GetDrawScale() const { return FGeometry.DrawScale; }
  bool GetLegendFits() const { return FGeometry.LegendFits; }
  vcl::TBitmap* GetPieBitmap() const { return FPieBitmap; }
  // The design-time sample values, nullptr at run time.
  TZuPieValues* GetSampleValues() const { return FSampleValues; }

  // The text a slice shows for its value under PieText.TextType.
  virtual vcl::String GetValueText(TZuPieValue* Value);

  // The sector events: see MouseMove, MouseDown, MouseUp and CMMouseLeave.
  TZuPieSectionMouseOverEvent FOnSectorMouseOver;
  TZuPieSectionMouseClickEvent FOnSectorMouseUp;
  TZuPieSectionMouseClickEvent FOnSectorMouseDown;
  TZuPieSectionMouseEnterLeaveEvent FOnSectorMouseEnter;
  TZuPieSectionMouseEnterLeaveEvent FOnSectorMouseLeave;

 protected:
  // ---- Painting steps; each may be replaced by a descendant.
  // The shadow, the slices, their texts and the legend; with BodyOnly only shadow and slices.
  virtual void DrawPie(vcl::TCanvas* Canvas, bool BodyOnly);
  virtual void DrawPieShadow(vcl::TCanvas* Canvas);
  // Paints the slice's pieces; with RegionMode every piece, outlines included, is painted in
  // Color alone, which gives the pixels the slice covers.
  virtual void DrawPieSlice(vcl::TCanvas* Canvas, vcl::Double StartX, vcl::Double StartY,
                            vcl::Double EndX, vcl::Double EndY, vcl::Double StartAngle,
                            vcl::Double EndAngle, vcl::TColor Color, bool RegionMode);
  virtual void DrawPieSliceText(vcl::TCanvas* Canvas, vcl::Double StartAngle, vcl::Double EndAngle,
                                const vcl::String& Text, bool TextFrame,
                                vcl::TColor TextFrameColor);
  virtual void DrawPieLegend(vcl::TCanvas* Canvas);
  // One piece of the side wall from (X1, Y1) to (X2, Y2) on the top face's rim.
  virtual void DrawPieFrontSide(vcl::TCanvas* Canvas, vcl::Double X1, vcl::Double Y1,
                                vcl::Double X2, vcl::Double Y2, vcl::TColor Color, bool RegionMode);
  // Shadow and slices drawn enlarged and reduced tile by tile; drawn directly when the enlarged
  // picture cannot be had.
  virtual void RenderPie(vcl::TCanvas* Canvas);

  void Loaded() override;
  void Paint() override;
  void Resize() override;
  void MouseDown(vcl::TMouseButton Button, vcl::TShiftState Shift, vcl::Integer X,
                 vcl::Integer Y) override;
  void MouseMove(vcl::TShiftState Shift, vcl::Integer X, vcl::Integer Y) override;
  void MouseUp(vcl::TMouseButton Button, vcl::TShiftState Shift, vcl::Integer X,
               vcl::Integer Y) override;
  void CMColorChanged(vcl::TMessage& Message) override;
  void CMFontChanged(vcl::TMessage& Message) override;
  void CMMouseLeave(vcl::TMessage& Message) override;

  // ---- Properties
  // Stored as at most Width div 4.
  vcl::Word GetPieBorderOffset() const { return FPieBorderOffset; }
  void SetPieBorderOffset(vcl::Word Value);
  TAngle GetPieZAngle() const { return FPieZAngle; }
  void SetPieZAngle(TAngle Value);
  vcl::Word GetPieHeight() const { return FPieHeight; }
  void SetPieHeight(vcl::Word Value);
  vcl::TColor GetPieLineColor() const { return FPieLineColor; }
  void SetPieLineColor(vcl::TColor Value);
  // 0 outlines every piece in its own fill colour, 1 pixel wide.
  vcl::Byte GetPieLineWidth() const { return FPieLineWidth; }
  void SetPieLineWidth(vcl::Byte Value);
  TZuPieShadow* GetPieShadow() const { return FPieShadow; }
  void SetPieShadow(TZuPieShadow* Value) { FPieShadow->Assign(Value); }
  bool GetShowLegend() const { return FShowLegend; }
  void SetShowLegend(bool Value);
  TZuSmoothingMode GetQuality() const { return FQuality; }
  void SetQuality(TZuSmoothingMode Value);
  TAngle GetPieStartAngle() const { return FPieStartAngle; }
  void SetPieStartAngle(TAngle Value);
  TEdgeColorType GetPieEdgeColor() const { return FPieEdgeColor; }
  void SetPieEdgeColor(TEdgeColorType Value);
  TZuPieText* GetPieText() const { return FPieText; }
  void SetPieText(TZuPieText* Value) { FPieText->Assign(Value); }
  // Paints over what lies behind the control instead of Color.
  bool GetTransparent() const { return FTransparent; }
  void SetTransparent(bool Value);
  TZuPieLegendPosition GetPieLegendPosition() const { return FPieLegendPosition; }
  void SetPieLegendPosition(TZuPieLegendPosition Value);
  TZuPieValues* GetValues() const { return FValues; }
  void SetValues(TZuPieValues* Value) { FValues->Assign(Value); }

 private:
  template <class T>
  void Store(T& Field, T Value);
  bool CanLayOut() const;
  // Adds the slice angles and end points for the current geometry to the drawing values.
  void PlaceSlices(TZuPieValues* Values);
  // The pie bitmap's canvas with Font: the legend is measured where it is drawn.
  vcl::TCanvas* MeasuringCanvas();
  void RepaintPieBitmap();
  // Each slice in painting order (1 .. n-1, then 0), skipping values of 0: the previous
  // value's end is the slice's start.
  template <class F>
  void ForEachSlice(TZuPieValues* Values, F&& Visit) const;
  void DrawSlices(vcl::TCanvas* Canvas);
  void DrawSliceTexts(vcl::TCanvas* Canvas);
  // The pen and brush of one piece: its fill colour, and the outline PieLineWidth asks for.
  void SelectPieceColors(vcl::TCanvas* Canvas, vcl::TColor Fill, bool RegionMode);
  // The shadow and slices on Canvas at scale Factor, reduced; false when the enlarged picture
  // is too large.
  bool RenderSupersampled(vcl::TCanvas* Canvas, vcl::Integer Factor);
  // Paints every slice in its own colour into the hit bitmap and takes the regions from it.
  void RebuildHitRegions();
  void ClearHitRegions();
  // Forgets the hovered value and raises OnSectorMouseLeave for it; false when the handler
  // freed the control.
  bool LeaveHover();

  vcl::Word FPieBorderOffset = 0;
  TAngle FPieZAngle = 90;
  vcl::Word FPieHeight = 10;
  vcl::TColor FPieLineColor = vcl::clBlack;
  vcl::Byte FPieLineWidth = 1;
  TZuPieShadow* FPieShadow = nullptr;
  bool FShowLegend = false;
  TZuSmoothingMode FQuality = smNoSmoothing;
  TAngle FPieStartAngle = 0;
  TEdgeColorType FPieEdgeColor = SurfaceColor;
  TZuPieText* FPieText = nullptr;
  bool FTransparent = false;
  TZuPieLegendPosition FPieLegendPosition = lpLeft;
  TZuPieValues* FValues = nullptr;
  TZuPieValues* FSampleValues = nullptr;

  vcl::TBitmap* FPieBitmap = nullptr;
  // The picture drawn enlarged for supersampling, kept for the next rendering while the quality
  // asks for it.
  vcl::TBitmap* FEnlargedBitmap = nullptr;
  TZuPieGeometry FGeometry;
  win::HRGN FPieRegion = nullptr;
  TZuPieValue* FHoverValue = nullptr;
  // Every slice painted in the colour of its index + 1 into FHitValues (0: no slice).
  vcl::TBitmap* FHitBitmap = nullptr;
  std::vector<TZuPieValue*> FHitValues;
};

template <class F>
void TZuCustomPie::ForEachSlice(TZuPieValues* Values, F&& Visit) const {
  const vcl::Integer count = Values->GetCount();
  for (vcl::Integer k = 1; k <= count; ++k) {
    const vcl::Integer i = k % count;
    TZuPieValue* value = Values->GetItem(i);
    if (value->GetValue() == 0) continue;
    Visit(i, value, Values->GetItem((i + count - 1) % count));
  }
}

class TZuPie : public TZuCustomPie {
  ZU_CLASS(TZuPie, TZuCustomPie)
  ZU_PUBLISHED_TABLE

  explicit TZuPie(vcl::TComponent* AOwner) : TZuCustomPie(AOwner) {}

  using TZuCustomPie::GetPieBorderOffset;
  using TZuCustomPie::GetPieEdgeColor;
  using TZuCustomPie::GetPieHeight;
  using TZuCustomPie::GetPieLegendPosition;
  using TZuCustomPie::GetPieLineColor;
  using TZuCustomPie::GetPieLineWidth;
  using TZuCustomPie::GetPieShadow;
  using TZuCustomPie::GetPieStartAngle;
  using TZuCustomPie::GetPieText;
  using TZuCustomPie::GetPieZAngle;
  using TZuCustomPie::GetQuality;
  using TZuCustomPie::GetShowLegend;
  using TZuCustomPie::GetTransparent;
  using TZuCustomPie::GetValues;
  using TZuCustomPie::SetPieBorderOffset;
  using TZuCustomPie::SetPieEdgeColor;
  using TZuCustomPie::SetPieHeight;
  using TZuCustomPie::SetPieLegendPosition;
  using TZuCustomPie::SetPieLineColor;
  using TZuCustomPie::SetPieLineWidth;
  using TZuCustomPie::SetPieShadow;
  using TZuCustomPie::SetPieStartAngle;
  using TZuCustomPie::SetPieText;
  using TZuCustomPie::SetPieZAngle;
  using TZuCustomPie::SetQuality;
  using TZuCustomPie::SetShowLegend;
  using TZuCustomPie::SetTransparent;
  using TZuCustomPie::SetValues;
};

}  // namespace zu
