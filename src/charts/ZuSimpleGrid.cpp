/*
 * Draws a percentage meter into FBitmap and lets Paint copy it to the screen. Two routes lead to
 * DrawMeter: InitRepaint, used by the colour, style and thickness setters, passes no lit rows,
 * while DrawValue turns the percentage into a row count. Both take their measurements from
 * TMeterGeometry, built afresh from the control's current size, so no layout is cached. FBitmap
 * has to exist before either route runs.
 */
#include "src/charts/ZuSimpleGrid.h"

#include <algorithm>

#include "platform/gdi/text/TextApi.h"
#include "platform/rtl/IntConvert.h"
#include "platform/rtl/Saturate.h"
#include "platform/vcl/stdctrls/ControlPublishing.h"
#include "src/foundation/ZuColorUtils.h"

namespace zu {

using vcl::Integer;
using vcl::TRect;

namespace {

// Where the segments and the text band lie in a meter of W x H with segments T pixels high.
// Computed in 64 bits: any size and thickness gives coordinates within the Integer range.
struct TMeterGeometry {
  // Thickness must stay declared before Rows, whose initialiser reads it. A row takes one segment
  // plus an equal gap, and 30 pixels of height are kept back. For 60 x 100 with T = 2, Rows is 70
  // / 4 = 17 and HalfWidth 21, so the columns span x 7 to 28 and 32 to 53.
  TMeterGeometry(Integer W, Integer H, Integer T)
      : Thickness(std::max(1, T)),
        Rows(std::max<std::int64_t>((std::int64_t(H) - 30) / (2 * std::int64_t(Thickness)), 0)),
        HalfWidth((std::int64_t(W) - 18) / 2),
        Width(W),
        Height(H) {}

  // Rows count from 1 at the top: with thickness 2, row 1 starts at 7 and row 17 at 71.
  std::int64_t RowTop(std::int64_t Row) const { return 7 + 2 * std::int64_t(Thickness) * (Row - 1); }
  TRect LeftSegment(std::int64_t Row) const { return Segment(Row, 7, 7 + HalfWidth); }
  TRect RightSegment(std::int64_t Row) const {
    return Segment(Row, HalfWidth + 11, 2 * HalfWidth + 11);
  }
  TRect TextBand() const {
    // The text starts where the next row would: 7 + 2 * 17 * 2 = 75 in a meter 100 high. With no
    // room for a row it takes the bottom 30 pixels instead.
    const std::int64_t top = Rows >= 1 ? 7 + 2 * Rows * Thickness : std::int64_t(Height) - 30;
    return vcl::Rect(1, vcl::ClampToInteger(top), vcl::SubtractSaturated(Width, 1),
                     vcl::SubtractSaturated(Height, 1));
  }
  // The rows that begin above `bottom`: the only ones a bitmap that tall shows.
  std::int64_t RowsAbove(Integer bottom) const {
    // Row 1 begins at 7, so a bitmap of 7 pixels or fewer shows none. For thickness 2 and bottom
    // 20 the formula gives 12 / 4 + 1 = 4, the rows starting at 7, 11, 15 and 19.
    if (bottom <= 7) return 0;
    return std::min(Rows, (std::int64_t(bottom) - 7 - 1) / (2 * std::int64_t(Thickness)) + 1);
  }

  Integer Thickness;
  std::int64_t Rows;
  std::int64_t HalfWidth;
  Integer Width;
  Integer Height;

 private:
  TRect Segment(std::int64_t Row, std::int64_t Left, std::int64_t Right) const {
    const std::int64_t top = RowTop(Row);
    return vcl::Rect(vcl::ClampToInteger(Left), vcl::ClampToInteger(top),
                     vcl::ClampToInteger(Right), vcl::ClampToInteger(top + Thickness));
  }
};

struct TStyleColors {
  TColor BackGround;
  TColor TopShowLine;
  TColor BottomShowLine;
  TColor ScaleAndGridLines;
};

// Indexed by TZuSimpleGridStyle, so the rows must keep the order of its enumerators.
constexpr TStyleColors kStyleColors[] = {
    {vcl::clBlack, vcl::clLime, vcl::clGreen, vcl::clGreen},
    {vcl::clWhite, vcl::clActiveCaption, vcl::clGradientActiveCaption, vcl::clMoneyGreen},
    {vcl::clSilver, vcl::clRed, vcl::clLime, vcl::clAqua},
    {vcl::clWhite, vcl::clRed, vcl::clGreen, vcl::clSkyBlue},
};

}  // namespace

TZuSimpleGrid::TZuSimpleGrid(vcl::TComponent* AOwner) : vcl::TCustomControl(AOwner) {
  // Created before the sizing calls, since Resize and InitRepaint use it without a null check.
  FBitmap = new vcl::TBitmap();
  SetHeight(100);
  SetWidth(60);
  InitRepaint();
}

TZuSimpleGrid::~TZuSimpleGrid() { vcl::FreeAndNil(FBitmap); }

void TZuSimpleGrid::RepaintGrid(vcl::Cardinal Value) { DrawValue(Value, true); }

void TZuSimpleGrid::InitRepaint() {
  FBitmap->SetSize(GetWidth(), GetHeight());
  DrawMeter(0, vcl::IntToStr(FValue) + "%");
  Invalidate();
}

void TZuSimpleGrid::DrawValue(vcl::Cardinal Value, bool Invalidate) {
  if (Value > 100) Value = 0;
  FValue = Integer(Value);
  const TMeterGeometry geometry(GetWidth(), GetHeight(), FGridThickness);
  // Integer division rounds down: of 17 rows, 50 percent lights 8, and 5 percent lights none.
  DrawMeter(geometry.Rows * FValue / 100, vcl::IntToStr(FValue) + "%");
  if (Invalidate) this->Invalidate();
}

void TZuSimpleGrid::DrawMeter(std::int64_t LitRows, const vcl::String& Text) {
  const TMeterGeometry geometry(GetWidth(), GetHeight(), FGridThickness);
  vcl::TCanvas* canvas = FBitmap->GetCanvas();
  // SetFont comes before the scale colour is set below; in the other order the control's font
  // would replace that colour.
  canvas->SetFont(GetFont());
  canvas->GetBrush()->SetColor(FBackGroundColor);
  canvas->GetBrush()->SetStyle(vcl::bsSolid);
  canvas->GetPen()->SetColor(FGridLinesColor);
  canvas->GetPen()->SetWidth(1);
  canvas->Rectangle(0, 0, geometry.Width, geometry.Height);

  // Only the rows the bitmap holds are drawn: one that could not take the control's size shows
  // no more than it has.
  const std::int64_t shown = geometry.RowsAbove(FBitmap->GetHeight());
  for (std::int64_t row = 1; row <= shown; ++row) {
    // Row 1 is the top, so the last LitRows rows are the lit ones: 8 of 17 lights rows 10 to 17.
    // The gradient is taken over all rows, so a row keeps its colour whatever the level.
    const bool lit = row > geometry.Rows - LitRows;
    canvas->GetBrush()->SetColor(lit ? GetGradientColor(FTopShowLineColor, FBottomShowLineColor,
                                                        Integer(row), Integer(geometry.Rows))
                                     : FGridLinesColor);
    canvas->FillRect(geometry.LeftSegment(row));
    canvas->FillRect(geometry.RightSegment(row));
  }

  canvas->GetFont()->SetColor(FScaleColor);
  // The brush still holds the last segment's colour, so it returns to the background before the
  // text is drawn.
  canvas->GetBrush()->SetColor(FBackGroundColor);
  TRect band = geometry.TextBand();
  win::DrawTextA(canvas->GetHandle(), Text.c_str(), Integer(Text.size()), &band,
                 win::DT_SINGLELINE | win::DT_VCENTER | win::DT_CENTER);
}

void TZuSimpleGrid::SetStyle(TZuSimpleGridStyle Value) {
  FStyle = Value;
  // Keeps the table index in range. The fields are set directly, not through their setters, so the
  // meter is redrawn once rather than five times.
  if (Value <= DS_XPStyle) {
    const TStyleColors& colors = kStyleColors[Value];
    FBackGroundColor = colors.BackGround;
    FTopShowLineColor = colors.TopShowLine;
    FBottomShowLineColor = colors.BottomShowLine;
    FScaleColor = colors.ScaleAndGridLines;
    FGridLinesColor = colors.ScaleAndGridLines;
  }
  InitRepaint();
}

void TZuSimpleGrid::SetBackGroundColor(TColor Value) {
  FBackGroundColor = Value;
  InitRepaint();
}

void TZuSimpleGrid::SetGridLinesColor(TColor Value) {
  FGridLinesColor = Value;
  InitRepaint();
}

void TZuSimpleGrid::SetTopShowLineColor(TColor Value) {
  FTopShowLineColor = Value;
  InitRepaint();
}

void TZuSimpleGrid::SetBottomShowLineColor(TColor Value) {
  FBottomShowLineColor = Value;
  InitRepaint();
}

void TZuSimpleGrid::SetScaleColor(TColor Value) {
  FScaleColor = Value;
  InitRepaint();
}

void TZuSimpleGrid::SetGridThickness(Integer Value) {
  FGridThickness = Value;
  InitRepaint();
}

void TZuSimpleGrid::SetValue(Integer Value) {
  if (Value == FValue) return;
  // The range is not checked here; DrawValue applies the limit of 100 when it lights the meter.
  FValue = Value;
  if (IsDesigning()) Invalidate();
}

void TZuSimpleGrid::Paint() {
  // Passes false because invalidating from inside Paint would ask for another paint each time.
  if (IsDesigning()) DrawValue(vcl::Cardinal(FValue), false);
  GetCanvas()->Draw(0, 0, FBitmap);
}

// The designer makes the window while the form is still loading, when sizing does not reach
// Resize.
void TZuSimpleGrid::Loaded() {
  inherited::Loaded();
  Resize();
}

void TZuSimpleGrid::Resize() {
  FBitmap->SetSize(GetWidth(), GetHeight());
  InitRepaint();
}

// Left empty because Paint covers the control with the bitmap; erasing first would only add
// flicker.
void TZuSimpleGrid::WMEraseBkgnd(vcl::TMessage&) {}

void TZuSimpleGrid::CMFontChanged(vcl::TMessage& Message) {
  inherited::CMFontChanged(Message);
  // Goes through RepaintGrid rather than InitRepaint, so the segments are drawn lit for the stored
  // value.
  RepaintGrid(vcl::Cardinal(FValue));
}

// clang-format off
ZU_PUBLISHED_BEGIN(TZuSimpleGrid)
  PublishControlProperties(p, table, {vcl::TControlProperty::Align, vcl::TControlProperty::Font});
  // Setting a preset overwrites all five colours, so a colour meant to differ from it has to be
  // set after Style.
  ZU_PROPERTY(Enum, Style);
  ZU_PROPERTY(Color, BackGroundColor);
  ZU_PROPERTY(Color, GridLinesColor);
  ZU_PROPERTY(Color, TopShowLineColor);
  ZU_PROPERTY(Color, BottomShowLineColor);
  ZU_PROPERTY(Color, ScaleColor);
  ZU_PROPERTY(Int, GridThickness);
  ZU_PROPERTY(Int, Value);
ZU_PUBLISHED_END
// clang-format on

}  // namespace zu
