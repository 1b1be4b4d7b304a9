#include "src/charts/ZuGridValues.h"

#include <algorithm>

#include "platform/gdi/raster/LineDda.h"
#include "platform/rtl/Saturate.h"
#include "src/charts/ZuGrid.h"

namespace zu {

using vcl::Int64;
using vcl::Integer;

namespace {

// How many graph heights a point's y may lie beyond the graph.
constexpr Int64 kFarOutside = 16;

// A divisor of the colour percentages; a plot without height must not divide by zero.
Integer AtLeastOne(Integer Value) { return std::max(1, Value); }

void LinePointCallback(int X, int Y, win::LPARAM Data) {
  reinterpret_cast<TZuGridValue*>(Data)->DrawLinePointAt(X, Y);
}

}  // namespace

TZuGridValue::TZuGridValue(vcl::TCollection* Collection)
    : vcl::TCollectionItem(Collection), FValueName(ClassName()) {}

void TZuGridValue::Assign(vcl::TPersistent* Source) {
  auto* source = dynamic_cast<TZuGridValue*>(Source);
  if (!source) {
    inherited::Assign(Source);
    return;
  }
  FValueName = source->FValueName;
  FDynamicValue = source->FDynamicValue;
  FBottomShowLineColor = source->FBottomShowLineColor;
  FTopShowLineColor = source->FTopShowLineColor;
  FLineThickness = source->FLineThickness;
  FBarThickness = source->FBarThickness;
  FBarShowLine = source->FBarShowLine;
  Changed(false);
}

vcl::String TZuGridValue::GetDisplayName() const {
  return FValueName.empty() ? ClassName() : FValueName;
}

TZuGrid* TZuGridValue::GetOwnerGrid() const {
  return GetCollection() ? dynamic_cast<TZuGrid*>(GetCollection()->GetOwner()) : nullptr;
}

TColor TZuGridValue::GetGradientColor(TColor From, TColor To, Integer Percent) {
  TColor result = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const Int64 from = (From >> shift) & 0xFF;
    const Int64 to = (To >> shift) & 0xFF;
    const Int64 channel = from + (to - from) * Percent / 100;
    result |= TColor(channel & 0xFF) << shift;
  }
  return result;
}

TColor TZuGridValue::PointColor(Integer Y) const {
  const Int64 fromTop = Int64(Y) - FTopBevel - 1;
  const Integer percent = Integer(100 - fromTop * 100 / AtLeastOne(FPlotHeight));
  return GetGradientColor(FBottomShowLineColor, FTopShowLineColor, percent);
}

void TZuGridValue::Draw(vcl::TCanvas* Canvas) {
  TZuGrid* grid = GetOwnerGrid();
  if (!grid) return;
  grid->ClipToPlot(Canvas);
  DrawInPlot(Canvas);
  grid->EndClipToPlot(Canvas);
}

void TZuGridValue::DrawInPlot(vcl::TCanvas* Canvas) {
  TZuGrid* grid = GetOwnerGrid();
  if (!grid) return;
  const Integer height = grid->GetHeight();
  const Integer top = grid->GetTopBevelHeight();
  const Integer bottom = grid->GetBottomBevelHeight();
  Canvas->GetPen()->SetWidth(FLineThickness);

  if (FDynamicValue > 100) FDynamicValue = 100;
  FPlotHeight = vcl::ClampToInteger(Int64(height) - top - bottom - 2);
  FTopBevel = top;
  const Int64 rise = Int64(FDynamicValue) * FPlotHeight / 100;
  // Outside the plot the line is clipped away but its y is kept, so that the next line starts
  // there. Only a y so far outside that no sensible value reaches it is held back, which bounds
  // the line walk of a huge value.
  const Int64 far = kFarOutside * Int64(std::max(1, height));
  const Integer y = vcl::ClampToInteger(
      std::clamp<Int64>(Int64(height) - bottom - 1 - rise, -far, Int64(height) + far));

  FCanvas = Canvas;
  if (FBarShowLine) {
    DrawBar(*grid, y);
  } else {
    DrawLine(*grid, y);
  }
  FCanvas = nullptr;
  FLastY = y;
}

void TZuGridValue::DrawLine(const TZuGrid& Grid, Integer Y) {
  const Integer endX = vcl::SubtractSaturated(Grid.GetWidth(), 1);
  const Integer startX = vcl::SubtractSaturated(endX, Grid.GetMoveDelta());
  FCanvas->MoveTo(startX, FLastY);
  if (FLastY == Y) {
    FCanvas->GetPen()->SetColor(PointColor(FLastY));
    FCanvas->LineTo(endX, Y);
    return;
  }
  win::LineDDA(startX, FLastY, endX, Y, LinePointCallback, reinterpret_cast<win::LPARAM>(this));
}

void TZuGridValue::DrawBar(const TZuGrid& Grid, Integer Y) {
  if (FBarCounter < FBarThickness) {
    ++FBarCounter;
    return;
  }
  FBarCounter = 1;
  const Integer width = Grid.GetWidth();
  const Int64 base = Int64(Grid.GetHeight()) - Grid.GetBottomBevelHeight() - 1;
  // The bar reaches up to the new point, or to the previous one when the new y (pixels) is
  // smaller than the value (percent).
  const Integer barTop = Y < FDynamicValue ? FLastY : Y;
  const Int64 group = std::max<Integer>(1, FLineThickness);
  const Integer left = std::max(vcl::SubtractSaturated(width, FBarThickness + 1), 0);
  const Integer right = std::min(vcl::SubtractSaturated(width, 2), Grid.GetBitmap()->GetWidth());
  // Only the rows of the bitmap can show a line.
  const Int64 first = std::min<Int64>(base, Grid.GetBitmap()->GetHeight() - 1);
  const Int64 last = std::max<Int64>(Int64(barTop) + Grid.GetTopBevelHeight() + 1, 0);
  for (Int64 e = first; e >= last; --e) {
    if (((base - e) / group) % 2 != 0) continue;
    const Integer percent = Integer(100 - e * 100 / AtLeastOne(vcl::ClampToInteger(base)));
    const TColor color = GetGradientColor(FBottomShowLineColor, FTopShowLineColor, percent);
    // A one-pixel pen's line is its pixels: set them rather than make a pen for every row.
    if (FLineThickness <= 1) {
      for (Integer x = left; x < right; ++x) FCanvas->SetPixel(x, Integer(e), color);
      continue;
    }
    FCanvas->GetPen()->SetColor(color);
    FCanvas->MoveTo(left, Integer(e));
    FCanvas->LineTo(right, Integer(e));
  }
}

void TZuGridValue::DrawLinePointAt(Integer X, Integer Y) {
  const TColor color = PointColor(Y);
  // A thin line sets pixels and needs no pen.
  if (FLineThickness < 2) {
    FCanvas->SetPixel(X, Y, color);
    return;
  }
  vcl::TPen* pen = FCanvas->GetPen();
  pen->SetWidth(1);
  pen->SetColor(color);
  const Integer y0 = Y - FLineThickness / 2;
  for (Integer i = 0; i <= FLineThickness; ++i) {
    FCanvas->MoveTo(X, y0 + i);
    FCanvas->LineTo(X + FLineThickness, y0 + i);
  }
}

template <class T>
void TZuGridValue::Store(T& Field, T Value) {
  if (Field == Value) return;
  Field = Value;
  Changed(false);
}

void TZuGridValue::SetBottomShowLineColor(TColor Value) { Store(FBottomShowLineColor, Value); }
void TZuGridValue::SetTopShowLineColor(TColor Value) { Store(FTopShowLineColor, Value); }
void TZuGridValue::SetLineThickness(vcl::Word Value) { Store(FLineThickness, Value); }
void TZuGridValue::SetBarThickness(vcl::Word Value) { Store(FBarThickness, Value); }
void TZuGridValue::SetBarShowLine(bool Value) { Store(FBarShowLine, Value); }

void TZuGridValues::GridChanged(TZuGrid* Grid) { Grid->InitRepaint(true); }

// clang-format off
ZU_PUBLISHED_BEGIN(TZuGridValue)
  ZU_PROPERTY(Str, ValueName);
  ZU_PROPERTY(Int, DynamicValue);
  ZU_PROPERTY(Color, BottomShowLineColor).Default(vcl::clBlue);
  ZU_PROPERTY(Color, TopShowLineColor).Default(vcl::clRed);
  ZU_PROPERTY(Int, LineThickness);
  ZU_PROPERTY(Int, BarThickness);
  ZU_PROPERTY(Bool, BarShowLine);
ZU_PUBLISHED_END
// clang-format on

}  // namespace zu
