/*
 * Draws a graph that scrolls from right to left, keeping its picture in a bitmap that Paint copies
 * to the screen. InitRepaint sizes and clears the bitmap, measures the scale and draws the empty
 * grid. That sets FScaleWidth and FLastGridX, from which scrolling starts, so it has to run before
 * RepaintGrid. Each RepaintGrid then shifts the plot in place, clears the freed strip, continues
 * the grid lines into it and lets the series draw on top.
 */
#include "src/charts/ZuGrid.h"

#include <algorithm>
#include <cstdint>

#include "platform/gdi/ClipApi.h"
#include "platform/rtl/Saturate.h"
#include "platform/vcl/stdctrls/ControlPublishing.h"

namespace zu {

using vcl::Integer;
using vcl::TCanvas;

namespace {

// Geometry is worked out in 64 bits and clamped where it is drawn, so that any size, bevel or
// step gives coordinates within the Integer range.
using Wide = std::int64_t;
Integer Clamped(Wide value) { return vcl::ClampToInteger(value); }

// LineTo leaves out the end point, so a line to x = right ends in column right - 1.
void Line(TCanvas* Canvas, Wide X1, Wide Y1, Wide X2, Wide Y2) {
  Canvas->MoveTo(Clamped(X1), Clamped(Y1));
  Canvas->LineTo(Clamped(X2), Clamped(Y2));
}

// Rounds towards minus infinity, where plain division rounds towards zero: -7 by 2 gives -4, not
// -3.
Wide FloorDiv(Wide a, Wide b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The steps i of 0 .. count whose position origin + i * step lies in [low, high]: the grid lines
// a bitmap can show, however many the geometry asks for.
struct TStepRange {
  Wide First;
  Wide Last;
};
// The negated floor acts as a ceiling. Origin -40, step 15, count 10 and the range -1 to 50 give
// steps 3 to 6, at positions 5 to 50. When nothing fits, First exceeds Last and the callers' loops
// do not run. The step must be positive.
TStepRange StepsWithin(Wide origin, Wide step, Wide count, Wide low, Wide high) {
  return {std::max<Wide>(0, -FloorDiv(origin - low, step)),
          std::min(count, FloorDiv(high - origin, step))};
}

}  // namespace

TZuGrid::TZuGrid(vcl::TComponent* AOwner) : vcl::TCustomControl(AOwner) {
  // The owned objects exist before the first size is set, so that a resize can draw.
  FScale = new TZuGridScale();
  FScale->GetFont()->SetColor(vcl::clGreen);
  // Bound after the font colour is set, so that this change cannot start a repaint while FBitmap
  // is still nullptr.
  FScale->SetOnChange(vcl::TNotifyEvent().Bind(this, &TZuGrid::ScaleChanged));
  FGraphs = new TZuGridValues(this);
  FMarkerLines = new TZuGridMarkerLines(this);
  FBitmap = new vcl::TBitmap();
  // Needed before the sizes, because GetBitmapWidth adds it. A column step of 15 gives 50, so a
  // width of 200 makes the bitmap 250 wide.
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
// Both steps serve as divisors, so the lower limit of 1 also rules out a division by zero.
Integer TZuGrid::GridRowStep() const { return std::max(1, FGridHeight); }
Integer TZuGrid::GridColumnStep() const { return std::max(1, FGridWidth); }

bool TZuGrid::CanDraw() const {
  // Setters that run while the form is loading are held off here; Loaded then draws once with all
  // values in place.
  return !IsLoading() && !IsDestroying() && GetWidth() > 0 && GetHeight() > 0;
}

Integer TZuGrid::MeasureScale() {
  TCanvas* canvas = FBitmap->GetCanvas();
  // The font stays selected on the bitmap canvas, and DrawScale relies on it for its labels.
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
  const Wide bottom = Wide(height) - FBottomBevelHeight;
  Line(canvas, FScaleWidth, bottom, width, bottom);
  if (FScale->GetShowScale()) DrawScale(FScaleWidth);
  DrawGridLines(FScaleWidth);
  if (Invalidate) this->Invalidate();
}

void TZuGrid::DrawScale(Integer ScaleWidth) {
  TCanvas* canvas = FBitmap->GetCanvas();
  const Wide bottom = Wide(GetHeight()) - FBottomBevelHeight;
  Line(canvas, ScaleWidth, FTopBevelHeight, ScaleWidth, bottom);
  canvas->TextOut(2, FTopBevelHeight, FScale->GetTopText());
  const vcl::String bottomText = FScale->GetBottomText();
  // TextOut takes the top edge of the text, so its height is subtracted to make the label end at
  // the bottom line.
  canvas->TextOut(2, Clamped(bottom - canvas->TextHeight(bottomText)), bottomText);
  if (FScale->GetMiddleLabelEnabled()) {
    canvas->TextOut(2, Clamped((bottom - FTopBevelHeight) / 2), FScale->GetMiddleText());
  }
}

void TZuGrid::DrawGridLines(Integer ScaleWidth) {
  TCanvas* canvas = FBitmap->GetCanvas();
  const Wide right = GetBitmapWidth();
  const Wide top = FTopBevelHeight;
  const Wide bottom = Wide(GetHeight()) - FBottomBevelHeight;
  const Wide rowStep = GridRowStep();
  const Wide columnStep = GridColumnStep();
  // A thick line centred just outside the bitmap can still show its edge, so the range is widened
  // by the pen width.
  const Wide reach = GridThickness();
  // Height 100, bevels of 5 and a step of 15 give 6 steps, hence seven lines from y = 5 to y = 95.
  const Wide rows = (Wide(GetHeight()) - top - FBottomBevelHeight) / rowStep;
  const TStepRange shownRows = StepsWithin(top, rowStep, rows, -reach, FBitmap->GetHeight() + reach);
  for (Wide r = shownRows.First; r <= shownRows.Last; ++r) {
    const Wide y = top + r * rowStep;
    Line(canvas, ScaleWidth, y, right, y);
  }
  const Wide columns = (right - ScaleWidth) / columnStep + 1;
  const TStepRange shownColumns =
      StepsWithin(ScaleWidth, columnStep, columns, -reach, FBitmap->GetWidth() + reach);
  for (Wide c = shownColumns.First; c <= shownColumns.Last; ++c) {
    const Wide x = ScaleWidth + c * columnStep;
    Line(canvas, x, top, x, bottom);
  }
  // One step before the last line shown: a bitmap 250 wide and a scale width of 0 have lines up to
  // 240, and this gives 225. The first scroll draws that last line again in its moved place.
  FLastGridX = Clamped(ScaleWidth + columnStep * ((right - ScaleWidth) / columnStep - 1));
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
  const Wide left = Wide(thickness) + FScaleWidth;
  if (left + delta < right && height > 2) {
    // Moves the plot left by delta, starting right of the scale's line so that the scale stays
    // put. With scale width 30, thickness 1, delta 5 and a bitmap 255 wide, columns 36 to 254 move
    // to 31 to 249, and the fill below clears 250 to 254.
    canvas->CopyRect(vcl::Rect(Clamped(left), 1, right - delta, height - 1), canvas,
                     vcl::Rect(Clamped(left + delta), 1, right, height - 1));
  }
  canvas->GetBrush()->SetColor(FBackGroundColor);
  canvas->GetBrush()->SetStyle(vcl::bsSolid);
  canvas->FillRect(vcl::Rect(vcl::SubtractSaturated(right, delta), 1, right, height - 1));

  canvas->GetPen()->SetWidth(thickness);
  canvas->GetPen()->SetColor(FGridLinesColor);
  // Comes before the horizontal lines because it yields the x they start from, and after the fill,
  // which would wipe the new lines out.
  const Wide stripLeft = ContinueVerticalLines();
  // The horizontal lines of the strip that scrolled in (and the top one's new end).
  Line(canvas, width, FTopBevelHeight, right, FTopBevelHeight);
  const Wide rowStep = GridRowStep();
  const Wide rows = (Wide(height) - FTopBevelHeight - FBottomBevelHeight) / rowStep;
  const TStepRange shown =
      StepsWithin(FTopBevelHeight, rowStep, rows, -Wide(thickness), FBitmap->GetHeight() + thickness);
  // Each pass below draws from the current pen position and then moves to the start of the next
  // row. At row 0 the pen already stands on the top line; when earlier rows are skipped it has to
  // be placed first.
  if (shown.First > 0) canvas->MoveTo(Clamped(stripLeft), Clamped(FTopBevelHeight + shown.First * rowStep));
  for (Wide r = shown.First; r <= shown.Last; ++r) {
    canvas->LineTo(Clamped(stripLeft + FOverhang), Clamped(FTopBevelHeight + r * rowStep));
    canvas->MoveTo(Clamped(stripLeft), Clamped(FTopBevelHeight + (r + 1) * rowStep));
  }
  const Wide bottom = Wide(height) - FBottomBevelHeight;
  Line(canvas, FScaleWidth, bottom, right, bottom);

  // The series draw last, over the grid, and the clip keeps them off the bevels and the top line.
  ClipToPlot(canvas);
  for (Integer i = 0; i < FGraphs->GetCount(); ++i) FGraphs->GetItem(i)->DrawInPlot(canvas);
  EndClipToPlot(canvas);
  Invalidate();
}

void TZuGrid::ClipToPlot(TCanvas* Canvas) const {
  win::HDC dc = Canvas->GetHandle();
  // IntersectClipRect can only narrow the current region, so an old one is dropped first. The
  // bottom edge is exclusive: height 100 with bevels of 5 leaves rows 6 to 94.
  win::SelectClipRgn(dc, nullptr);
  win::IntersectClipRect(dc, 0, FTopBevelHeight + 1, GetBitmapWidth(),
                         GetHeight() - FBottomBevelHeight);
}

void TZuGrid::EndClipToPlot(TCanvas* Canvas) const {
  win::SelectClipRgn(Canvas->GetHandle(), nullptr);
}

Integer TZuGrid::ContinueVerticalLines() {
  TCanvas* canvas = FBitmap->GetCanvas();
  const Wide right = GetBitmapWidth();
  const Wide bottom = Wide(GetHeight()) - FBottomBevelHeight;
  const Wide columnStep = GridColumnStep();
  // The newest line lost what its pen drew past the right edge; scrolled in, it is drawn again.
  if (Wide(FLastGridX) + GridThickness() > right) {
    const Wide x = Wide(FLastGridX) - FMoveDelta;
    Line(canvas, x, FTopBevelHeight, x, bottom);
  }
  const Wide stripLeft = Wide(FLastGridX) - FMoveDelta;
  // The lines every column step from there up to the right end; only those the bitmap shows are
  // drawn.
  const Wide count = std::max<Wide>(FloorDiv(right - stripLeft, columnStep), 0);
  const Wide reach = GridThickness();
  // A count of 0 makes Last -1, so no line is drawn and FLastGridX just moves left with the
  // picture.
  const TStepRange shown =
      StepsWithin(stripLeft + columnStep, columnStep, count - 1, -reach, FBitmap->GetWidth() + reach);
  for (Wide c = shown.First; c <= shown.Last; ++c) {
    const Wide x = stripLeft + columnStep * (c + 1);
    Line(canvas, x, FTopBevelHeight, x, bottom);
  }
  // With a right end of 250, step 15 and delta 1, a last line at 225 moves to 224, one new line is
  // drawn at 239 and 239 is kept. The next call finds no room for another and keeps 238.
  FLastGridX = Clamped(stripLeft + columnStep * count);
  return Clamped(stripLeft);
}

void TZuGrid::DrawMarkerLines(TCanvas* Canvas) {
  const Wide height = GetHeight();
  const Wide plotHeight = height - FTopBevelHeight - FBottomBevelHeight - 2;
  const Integer thickness = GridThickness();
  // A clear brush lets the picture show through the gaps of dashed and dotted pens.
  Canvas->GetBrush()->SetStyle(vcl::bsClear);
  for (Integer i = 0; i < FMarkerLines->GetCount(); ++i) {
    const TZuGridMarkerLine* marker = FMarkerLines->GetItem(i);
    vcl::TPen* pen = Canvas->GetPen();
    pen->SetWidth(marker->GetThickness());
    pen->SetColor(marker->GetColor());
    pen->SetStyle(marker->GetStyle());
    // The position is a percentage of the plot height, counted from the bottom. Height 100, bevels
    // of 5 and thickness 1 give a plot height of 88, so 0 lies at y = 94, 50 at 50 and 100 at 6.
    const Wide y = height - FBottomBevelHeight - thickness - marker->GetPosition() * plotHeight / 100;
    Line(Canvas, Wide(FScaleWidth) + thickness, y, GetBitmapWidth(), y);
  }
}

void TZuGrid::ScaleChanged(vcl::TObject*) { InitRepaint(true); }

void TZuGrid::Paint() {
  // Passes false because invalidating from within Paint would ask for another paint each time.
  if (IsDesigning()) InitRepaint(false);
  GetCanvas()->Draw(0, 0, FBitmap);
  // Drawn on the control's canvas, since in the bitmap the lines would be scrolled along with the
  // history.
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

// Paint covers the control with the bitmap, so erasing the background first would only cause
// flicker.
void TZuGrid::WMEraseBkgnd(vcl::TMessage&) {}

void TZuGrid::SetMoveDelta(vcl::Word Value) {
  if (Value == 0) Value = 1;
  // An unchanged step returns here and so keeps the history.
  if (Value == FMoveDelta) return;
  FMoveDelta = Value;
  // Set before InitRepaint, which sizes the bitmap from it: a step of 5 and columns of 15 give 55.
  FOverhang = FMoveDelta + 2 * GridColumnStep() + 20;
  InitRepaint(true);
}

void TZuGrid::SetBackGroundColor(vcl::TColor Value) {
  // Neither this setter nor those below compare with the old value, so setting the same value
  // again also clears the history.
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
  // The setters of these three copy into the objects the constructor made, so the grid keeps its
  // own pointers.
  ZU_PROPERTY(Object, Graphs);
  ZU_PROPERTY(Object, MarkerLines);
  ZU_PROPERTY(Object, Scale);
  PublishControlProperties(p, table, {vcl::TControlProperty::Align, vcl::TControlProperty::Anchors});
ZU_PUBLISHED_END
// clang-format on

}  // namespace zu
