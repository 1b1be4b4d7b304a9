#include "src/charts/ZuGrid.h"

#include <algorithm>

#include "platform/gdi/ClipApi.h"
#include "platform/vcl/stdctrls/ControlPublishing.h"

namespace zu {

using vcl::Integer;
using vcl::TCanvas;

namespace {

void Line(TCanvas* Canvas, Integer X1, Integer Y1, Integer X2, Integer Y2) {
  Canvas->MoveTo(X1, Y1);
  Canvas->LineTo(X2, Y2);
}

}  // namespace

TZuGrid::TZuGrid(vcl::TComponent* AOwner) : vcl::TCustomControl(AOwner) {
  // The owned objects exist before the first size is set, so that a resize can draw.
  FScale = new TZuGridScale();
  FScale->GetFont()->SetColor(vcl::clGreen);
  FScale->SetOnChange(vcl::TNotifyEvent().Bind(this, &TZuGrid::ScaleChanged));
  FGraphs = new TZuGridValues(this);
  FMarkerLines = new TZuGridMarkerLines(this);
  FBitmap = new vcl::TBitmap();
  FOverhang = 2 * GridColumnStep() + 20;
  SetHeight(100);
  SetWidth(200);
}

TZuGrid::~TZuGrid() {
  vcl::FreeAndNil(FBitmap);
  vcl::FreeAndNil(FGraphs);
  vcl::FreeAndNil(FMarkerLines);
  vcl::FreeAndNil(FScale);
}

Integer TZuGrid::GridThickness() const { return std::max(1, FGridThickness); }
Integer TZuGrid::GridRowStep() const { return std::max(1, FGridHeight); }
Integer TZuGrid::GridColumnStep() const { return std::max(1, FGridWidth); }

bool TZuGrid::CanDraw() const {
  return !IsLoading() && !IsDestroying() && GetWidth() > 0 && GetHeight() > 0;
}

Integer TZuGrid::MeasureScale() {
  TCanvas* canvas = FBitmap->GetCanvas();
  canvas->SetFont(FScale->GetFont());
  return FScale->GetWidth(canvas);
}

void TZuGrid::InitRepaint(bool Invalidate) {
  if (!CanDraw()) return;
  const Integer width = GetWidth();
  const Integer height = GetHeight();
  FBitmap->SetSize(GetBitmapWidth(), height);
  TCanvas* canvas = FBitmap->GetCanvas();
  FScaleWidth = MeasureScale();
  canvas->GetBrush()->SetColor(FBackGroundColor);
  canvas->GetBrush()->SetStyle(vcl::bsSolid);
  canvas->FillRect(vcl::Rect(0, 0, GetBitmapWidth(), height));

  vcl::TPen* pen = canvas->GetPen();
  pen->SetColor(FGridLinesColor);
  pen->SetStyle(vcl::psSolid);
  pen->SetWidth(GridThickness());
  Line(canvas, FScaleWidth, FTopBevelHeight, width, FTopBevelHeight);
  Line(canvas, FScaleWidth, height - FBottomBevelHeight, width, height - FBottomBevelHeight);
  if (FScale->GetShowScale()) DrawScale(FScaleWidth);
  DrawGridLines(FScaleWidth);
  if (Invalidate) this->Invalidate();
}

void TZuGrid::DrawScale(Integer ScaleWidth) {
  TCanvas* canvas = FBitmap->GetCanvas();
  const Integer bottom = GetHeight() - FBottomBevelHeight;
  Line(canvas, ScaleWidth, FTopBevelHeight, ScaleWidth, bottom);
  canvas->TextOut(2, FTopBevelHeight, FScale->GetTopText());
  const vcl::String bottomText = FScale->GetBottomText();
  canvas->TextOut(2, bottom - canvas->TextHeight(bottomText), bottomText);
  if (FScale->GetMiddleLabelEnabled()) {
    canvas->TextOut(2, (bottom - FTopBevelHeight) / 2, FScale->GetMiddleText());
  }
}

void TZuGrid::DrawGridLines(Integer ScaleWidth) {
  TCanvas* canvas = FBitmap->GetCanvas();
  const Integer right = GetBitmapWidth();
  const Integer bottom = GetHeight() - FBottomBevelHeight;
  const Integer rowStep = GridRowStep();
  const Integer columnStep = GridColumnStep();
  const Integer rows = (GetHeight() - FTopBevelHeight - FBottomBevelHeight) / rowStep;
  for (Integer r = 0; r <= rows; ++r) {
    const Integer y = FTopBevelHeight + r * rowStep;
    Line(canvas, ScaleWidth, y, right, y);
  }
  const Integer columns = (right - ScaleWidth) / columnStep + 1;
  for (Integer c = 0; c <= columns; ++c) {
    const Integer x = ScaleWidth + c * columnStep;
    Line(canvas, x, FTopBevelHeight, x, bottom);
  }
  FLastGridX = ScaleWidth + columnStep * ((right - ScaleWidth) / columnStep - 1);
}

void TZuGrid::RepaintGrid() {
  if (!CanDraw() || IsDesigning()) return;
  const Integer width = GetWidth();
  const Integer height = GetHeight();
  const Integer right = GetBitmapWidth();
  const Integer delta = FMoveDelta;
  const Integer thickness = GridThickness();
  TCanvas* canvas = FBitmap->GetCanvas();
  canvas->GetPen()->SetStyle(vcl::psSolid);

  // A source that is empty (or inverted, which would mirror) has nothing to scroll.
  const Integer left = thickness + FScaleWidth;
  if (left + delta < right && height > 2) {
    canvas->CopyRect(vcl::Rect(left, 1, right - delta, height - 1), canvas,
                     vcl::Rect(left + delta, 1, right, height - 1));
  }
  canvas->GetBrush()->SetColor(FBackGroundColor);
  canvas->GetBrush()->SetStyle(vcl::bsSolid);
  canvas->FillRect(vcl::Rect(right - delta, 1, right, height - 1));

  canvas->GetPen()->SetWidth(thickness);
  canvas->GetPen()->SetColor(FGridLinesColor);
  const Integer stripLeft = ContinueVerticalLines();
  // The horizontal lines of the strip that scrolled in (and the top one's new end).
  Line(canvas, width, FTopBevelHeight, right, FTopBevelHeight);
  const Integer rowStep = GridRowStep();
  const Integer rows = (height - FTopBevelHeight - FBottomBevelHeight) / rowStep;
  for (Integer r = 0; r <= rows; ++r) {
    canvas->LineTo(stripLeft + FOverhang, FTopBevelHeight + r * rowStep);
    canvas->MoveTo(stripLeft, FTopBevelHeight + (r + 1) * rowStep);
  }
  const Integer bottom = height - FBottomBevelHeight;
  Line(canvas, FScaleWidth, bottom, right, bottom);

  ClipToPlot(canvas);
  for (Integer i = 0; i < FGraphs->GetCount(); ++i) FGraphs->GetItem(i)->DrawInPlot(canvas);
  EndClipToPlot(canvas);
  Invalidate();
}

void TZuGrid::ClipToPlot(TCanvas* Canvas) const {
  win::HDC dc = Canvas->GetHandle();
  win::SelectClipRgn(dc, nullptr);
  win::IntersectClipRect(dc, 0, FTopBevelHeight + 1, GetBitmapWidth(),
                         GetHeight() - FBottomBevelHeight);
}

void TZuGrid::EndClipToPlot(TCanvas* Canvas) const {
  win::SelectClipRgn(Canvas->GetHandle(), nullptr);
}

Integer TZuGrid::ContinueVerticalLines() {
  TCanvas* canvas = FBitmap->GetCanvas();
  const Integer right = GetBitmapWidth();
  const Integer bottom = GetHeight() - FBottomBevelHeight;
  const Integer columnStep = GridColumnStep();
  if (FLastGridX == right) {
    const Integer x = FLastGridX - FMoveDelta;
    Line(canvas, x, FTopBevelHeight, x, bottom);
  }
  FLastGridX -= FMoveDelta;
  const Integer stripLeft = FLastGridX;
  while (right - FLastGridX >= columnStep) {
    const Integer x = FLastGridX + columnStep;
    Line(canvas, x, FTopBevelHeight, x, bottom);
    FLastGridX = x;
  }
  return stripLeft;
}

void TZuGrid::DrawMarkerLines(TCanvas* Canvas) {
  const Integer height = GetHeight();
  const Integer plotHeight = height - FTopBevelHeight - FBottomBevelHeight - 2;
  const Integer thickness = GridThickness();
  Canvas->GetBrush()->SetStyle(vcl::bsClear);
  for (Integer i = 0; i < FMarkerLines->GetCount(); ++i) {
    const TZuGridMarkerLine* marker = FMarkerLines->GetItem(i);
    vcl::TPen* pen = Canvas->GetPen();
    pen->SetWidth(marker->GetThickness());
    pen->SetColor(marker->GetColor());
    pen->SetStyle(marker->GetStyle());
    const Integer y =
        height - FBottomBevelHeight - thickness - marker->GetPosition() * plotHeight / 100;
    Line(Canvas, FScaleWidth + thickness, y, GetBitmapWidth(), y);
  }
}

void TZuGrid::ScaleChanged(vcl::TObject*) { InitRepaint(true); }

void TZuGrid::Paint() {
  if (IsDesigning()) InitRepaint(false);
  GetCanvas()->Draw(0, 0, FBitmap);
  DrawMarkerLines(GetCanvas());
}

void TZuGrid::Loaded() {
  inherited::Loaded();
  InitRepaint(true);
}

void TZuGrid::Resize() {
  inherited::Resize();
  InitRepaint(true);
}

void TZuGrid::WMEraseBkgnd(vcl::TMessage&) {}

void TZuGrid::SetMoveDelta(vcl::Word Value) {
  if (Value == 0) Value = 1;
  if (Value == FMoveDelta) return;
  FMoveDelta = Value;
  FOverhang = FMoveDelta + 2 * GridColumnStep() + 20;
  InitRepaint(true);
}

void TZuGrid::SetBackGroundColor(vcl::TColor Value) {
  FBackGroundColor = Value;
  InitRepaint(true);
}

void TZuGrid::SetGridLinesColor(vcl::TColor Value) {
  FGridLinesColor = Value;
  InitRepaint(true);
}

void TZuGrid::SetGridHeight(Integer Value) {
  FGridHeight = Value;
  InitRepaint(true);
}

void TZuGrid::SetGridWidth(Integer Value) {
  FGridWidth = Value;
  InitRepaint(true);
}

void TZuGrid::SetTopBevelHeight(Integer Value) {
  FTopBevelHeight = Value;
  InitRepaint(true);
}

void TZuGrid::SetBottomBevelHeight(Integer Value) {
  FBottomBevelHeight = Value;
  InitRepaint(true);
}

void TZuGrid::SetGridThickness(Integer Value) {
  FGridThickness = Value;
  InitRepaint(true);
}

// clang-format off
ZU_PUBLISHED_BEGIN(TZuGrid)
  ZU_PROPERTY(Int, MoveDelta);
  ZU_PROPERTY(Color, BackGroundColor);
  ZU_PROPERTY(Color, GridLinesColor);
  ZU_PROPERTY(Int, GridHeight);
  ZU_PROPERTY(Int, GridWidth);
  ZU_PROPERTY(Int, TopBevelHeight);
  ZU_PROPERTY(Int, BottomBevelHeight);
  ZU_PROPERTY(Int, GridThickness);
  ZU_PROPERTY(Object, Graphs);
  ZU_PROPERTY(Object, MarkerLines);
  ZU_PROPERTY(Object, Scale);
  PublishControlProperties(p, table, {vcl::TControlProperty::Align, vcl::TControlProperty::Anchors});
ZU_PUBLISHED_END
// clang-format on

}  // namespace zu
