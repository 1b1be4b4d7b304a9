// The pie's angle arithmetic, its layout in a drawing area, the legend's size and the pieces
// one slice is drawn in.

#include <cmath>

#include "platform/gdi/text/TextApi.h"
#include "platform/rtl/Math.h"
#include "src/charts/ZuPie.h"
#include "platform/rtl/Saturate.h"

namespace zu {

using vcl::Double;
using vcl::Integer;
using vcl::TRect;

namespace {

// Half of a whole number, rounded towards negative infinity.
Integer FloorHalf(vcl::Int64 Value) { return Integer(Value >= 0 ? Value / 2 : (Value - 1) / 2); }

bool VerticalLegend(TZuPieLegendPosition Position) {
  return Position == lpTop || Position == lpBottom;
}

// Moves the side of Rect the legend sits on by Sign times the legend's extent: inwards to make
// room for it (Sign 1), outwards to give the room back (Sign -1).
void ShiftLegendSide(TRect& Rect, TZuPieLegendPosition Position, const TRect& Legend, Integer Scale,
                     Integer Sign) {
  switch (Position) {
    case lpTop:
      Rect.top += Sign * Scale * Legend.bottom;
      break;
    case lpBottom:
      Rect.bottom -= Sign * Scale * Legend.bottom;
      break;
    case lpRight:
      Rect.right -= Sign * Scale * Legend.right;
      break;
    case lpLeft:
      Rect.left += Sign * Scale * Legend.right;
      break;
  }
}

// How far out along a radial Pie is given its points. Pie only takes the direction of the point
// from the centre, and a far point keeps that direction exact where a point on a small rim
// would round onto its neighbour (and two equal points would make a whole ellipse).
constexpr Double kRadialReach = 1024;

}  // namespace

Double TZuCustomPie::ReduceAngle(Double A) {
  if (std::fabs(A) > 360) A -= 360.0 * Double(vcl::Trunc(A) / 360);
  if (A < 0) A += 360;
  return A;
}

Double TZuCustomPie::ArcAngleLength(Double From, Double To) {
  const Double from = ReduceAngle(From);
  const Double to = ReduceAngle(To);
  return to >= from ? to - from : to + 360 - from;
}

Double TZuCustomPie::CalcZAngle() const {
  Integer b = std::abs(FPieZAngle % 180);
  if (b > 90) b = 180 - b;
  return vcl::DegToRad(b);
}

vcl::TCanvas* TZuCustomPie::MeasuringCanvas() {
  vcl::TCanvas* canvas = FPieBitmap->GetCanvas();
  canvas->SetFont(GetFont());
  return canvas;
}

void TZuCustomPie::InitPieData(const TRect& Rect, Integer Scale) {
  TZuPieValues* values = GetDrawingValues();
  if (GetWidth() <= 0 || GetHeight() <= 0 || !CanLayOut() || values->GetCount() == 0) return;

  TZuPieGeometry g;
  g.DrawScale = Scale;
  for (Integer i = 0; i < values->GetCount(); ++i) {
    const Double value = values->GetItem(i)->GetValue();
    g.ValuesTotal += std::fabs(value);
    if (value != 0) ++g.SliceCount;
  }
  if (g.ValuesTotal == 0) {
    // Nothing to divide among the slices: nothing but the legend is drawn.
    FGeometry = g;
    return;
  }

  const Double z = CalcZAngle();
  g.PieDepth = std::cos(z) * FPieHeight * Scale;
  TRect pieRect = Rect;
  TRect legend{0, 0, 0, 0};
  if (FShowLegend) {
    legend = GetLegendRect(MeasuringCanvas());
    ShiftLegendSide(pieRect, FPieLegendPosition, legend, Scale, 1);
  }

  const Integer border = vcl::MultiplySaturated(FPieBorderOffset, Scale);
  const Double shadowAngle = vcl::DegToRad(FPieShadow->GetAngle());
  const Double shadowDistance = FPieShadow->GetDistance() * Scale;
  const Double shadowY = std::sin(shadowAngle) * shadowDistance;
  const Double shadowX = std::cos(shadowAngle) * 2 * shadowDistance;
  // The radius shrinks one pixel at a time until the pie fits. Above the radius at which it could
  // fit across, or the legend give way, nothing can happen, so the walk starts there: a pie of
  // any size costs as little as a small one.
  auto startRadius = [&] {
    const std::int64_t largest =
        std::max(vcl::RectWidth(pieRect) / 2, vcl::RectHeight(pieRect) / 2) -
        std::int64_t(border) + 1;
    // Fitting needs r below both of these; the legend gives way only below its own bound.
    const Double sinZ = std::sin(z);
    const Double across = (Double(vcl::RectWidth(pieRect)) - std::fabs(shadowX) - 2.0 * border) / 2;
    const Double upright = Double(vcl::RectHeight(pieRect)) - std::fabs(shadowY) - 2.0 * border -
                           g.PieDepth;
    Double eventful = sinZ > 0   ? std::min(across, upright / (2 * sinZ))
                      : upright > 0 ? across
                                    : -1;
    if (FShowLegend && g.LegendFits) {
      eventful = std::max(eventful, VerticalLegend(FPieLegendPosition)
                                        ? Double(Scale) * legend.bottom / 2
                                        : 8.0 * Scale);
    }
    // Below 3 the walk ends at once, as it would have after walking down to there.
    const std::int64_t from =
        std::max<std::int64_t>(vcl::Trunc(std::min(eventful, Double(largest))) + 2, 3);
    return Integer(std::clamp<std::int64_t>(std::min(largest, from), INT32_MIN, INT32_MAX));
  };
  Integer r = startRadius();
  bool fits = false;
  do {
    --r;
    const Double ry = std::sin(z) * r;
    const bool fitsV =
        pieRect.bottom - pieRect.top > std::fabs(shadowY) + 2 * ry + 2 * border + g.PieDepth;
    const bool fitsH = pieRect.right - pieRect.left > std::fabs(shadowX) + 2 * border + 2 * r;
    fits = fitsV && fitsH;
    if (!fits && FShowLegend && g.LegendFits) {
      const bool givesWay = VerticalLegend(FPieLegendPosition)
                                ? Scale * legend.bottom > 2 * r && !fitsV
                                : r <= 8 * Scale;
      if (givesWay) {
        ShiftLegendSide(pieRect, FPieLegendPosition, legend, Scale, -1);
        g.LegendFits = false;
        r = startRadius();
      }
    }
  } while (!fits && r > 2);

  g.PieRadius = r;
  if (!g.Drawable()) {
    FGeometry = g;
    return;
  }
  const Integer cx = Integer((std::int64_t(pieRect.left) + pieRect.right) / 2);
  const Integer cy = Integer((std::int64_t(pieRect.top) + pieRect.bottom) / 2);
  g.PieYInset = r - std::sin(z) * r;
  const Integer inset = Integer(vcl::Trunc(g.PieYInset));
  const Integer lift = FloorHalf(vcl::Trunc(g.PieDepth)) + FloorHalf(vcl::Trunc(shadowY));
  g.PieRect = vcl::Rect(cx - r, cy - r + inset - lift, cx + r, cy + r - inset - lift);
  g.PieCenterX = cx;
  g.PieCenterY = cy - lift;
  FGeometry = g;
  PlaceSlices(values);
}

void TZuCustomPie::PlaceSlices(TZuPieValues* Values) {
  const TZuPieGeometry& g = FGeometry;
  vcl::Extended angle = FPieStartAngle;
  for (Integer i = 0; i < Values->GetCount(); ++i) {
    TZuPieValue* value = Values->GetItem(i);
    angle += std::fabs(vcl::Extended(value->GetValue())) / g.ValuesTotal * 360;
    const Double radians = vcl::DegToRad(Double(angle));
    value->FEndAngle = Double(angle);
    value->FEndX = std::cos(radians) * g.PieRadius + g.PieCenterX;
    value->FEndY = std::sin(radians) * (g.PieRadius - g.PieYInset) + g.PieCenterY;
  }
}

TRect TZuCustomPie::GetLegendRect(vcl::TCanvas* Canvas) {
  TRect result{0, 0, 0, 0};
  if (FValues->GetCount() == 0) return result;
  const Integer h = Canvas->TextHeight("W");
  TRect bounds = GetClientRect();
  const bool vertical = VerticalLegend(FPieLegendPosition);
  if (vertical) {
    bounds.left = FPieBorderOffset;
    bounds.right -= FPieBorderOffset;
    bounds.bottom = GetHeight() / 2;
  } else {
    bounds.top = FPieBorderOffset;
    bounds.bottom -= FPieBorderOffset;
    bounds.right = GetWidth() / 2;
  }
  for (Integer i = 0; i < FValues->GetCount(); ++i) {
    TZuPieValue* value = FValues->GetItem(i);
    if (!value->GetShowLegend() || value->GetLegend().empty()) continue;
    TRect text{bounds.left + h + 4, 0, bounds.right, h + 4};
    vcl::String shown = value->GetLegend();
    win::DrawTextA(
        Canvas->GetHandle(), shown, &text,
        win::DT_WORDBREAK | win::DT_CALCRECT | win::DT_END_ELLIPSIS | win::DT_MODIFYSTRING);
    result.bottom += std::max(h + 4, Integer(text.bottom - text.top));
    result.right = std::max(result.right, text.right);
  }
  if (vertical) {
    result.bottom = std::min(result.bottom, GetHeight() / 2);
  } else {
    result.right = std::min(result.right, GetWidth() / 2);
  }
  return result;
}

TZuPieSlicePieces TZuCustomPie::SlicePieces(Double StartX, Double StartY, Double EndX, Double EndY,
                                            Double StartAngle, Double EndAngle) const {
  const TZuPieGeometry& g = FGeometry;
  const bool whole = g.SliceCount == 1;
  TZuPieSlicePieces pieces;
  auto farRadial = [&](Double X, Double Y) {
    return vcl::TPoint{Integer(vcl::Trunc(g.PieCenterX + (X - g.PieCenterX) * kRadialReach)),
                       Integer(vcl::Trunc(g.PieCenterY + (Y - g.PieCenterY) * kRadialReach))};
  };
  if (whole) {
    pieces.TopFace = TZuPieSlicePieces::tfEllipse;
  } else if (std::fabs(EndX - StartX) >= 1 || std::fabs(EndY - StartY) >= 1 ||
             ArcAngleLength(StartAngle, EndAngle) > 1) {
    pieces.TopFace = TZuPieSlicePieces::tfWedge;
    pieces.From = farRadial(EndX, EndY);
    pieces.To = farRadial(StartX, StartY);
  } else {
    pieces.TopFace = TZuPieSlicePieces::tfLine;
    pieces.From = {Integer(vcl::Trunc(g.PieCenterX)), Integer(vcl::Trunc(g.PieCenterY))};
    pieces.To = {Integer(vcl::Trunc(StartX)), Integer(vcl::Trunc(StartY))};
  }

  // A view straight from above shows no side wall; a negative elevation looks as its magnitude.
  const Integer elevation = std::abs(Integer(FPieZAngle));
  if (elevation % 180 != 0 && elevation % 90 == 0) return pieces;
  auto addSide = [&](Double X1, Double Y1, Double X2, Double Y2) {
    pieces.Sides[pieces.SideCount++] = {X1, Y1, X2, Y2};
  };
  const Double a1 = ReduceAngle(StartAngle);
  const Double a2 = ReduceAngle(EndAngle);
  const Double length = ArcAngleLength(a1, a2);
  const vcl::TRect& rect = g.PieRect;
  const Double midY = rect.top + (rect.bottom - rect.top) / 2;
  if (!whole && a2 < a1 && a1 > 0 && a1 < 180 && a2 > 0 && a2 < 180) {
    // Begins and ends on the front half but runs round the back.
    if (std::fabs(rect.left - StartX) >= 1) addSide(StartX, StartY, rect.left, midY);
    if (std::fabs(rect.right - EndX) >= 1) addSide(rect.right, midY, EndX, EndY);
    return pieces;
  }
  if ((a1 >= 180 && ReduceAngle(a1 + length) >= 180) || (a1 < 180 && a1 + length >= 180) || whole) {
    EndX = rect.left;
    EndY = midY;
  }
  if (a1 == 0 || a1 + length > 360 || whole) {
    StartX = rect.right;
    StartY = midY;
  }
  if ((a1 >= 0 && a1 < 180) || (a2 > 0 && a2 <= 180) || a1 + length > 360 || whole)
    addSide(StartX, StartY, EndX, EndY);
  return pieces;
}

}  // namespace zu
