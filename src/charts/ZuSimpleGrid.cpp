#include "src/charts/ZuSimpleGrid.h"

#include <algorithm>

#include "platform/gdi/text/TextApi.h"
#include "platform/rtl/IntConvert.h"
#include "platform/vcl/stdctrls/ControlPublishing.h"
#include "src/foundation/ZuColorUtils.h"

namespace zu {

using vcl::Integer;
using vcl::TRect;

namespace {

// Where the segments and the text band lie in a meter of W x H with segments T pixels high.
struct TMeterGeometry {
  TMeterGeometry(Integer W, Integer H, Integer T)
      : Thickness(std::max(1, T)),
        Rows((H - 30) / (2 * Thickness)),
        HalfWidth((W - 18) / 2),
        Width(W),
        Height(H) {}

  Integer RowTop(Integer Row) const { return 7 + 2 * Thickness * (Row - 1); }
  TRect LeftSegment(Integer Row) const {
    return vcl::Rect(7, RowTop(Row), 7 + HalfWidth, RowTop(Row) + Thickness);
  }
  TRect RightSegment(Integer Row) const {
    return vcl::Rect(HalfWidth + 11, RowTop(Row), 2 * HalfWidth + 11, RowTop(Row) + Thickness);
  }
  TRect TextBand() const {
    const Integer top = Rows >= 1 ? 7 + 2 * Rows * Thickness : Height - 30;
    return vcl::Rect(1, top, Width - 1, Height - 1);
  }

  Integer Thickness;
  Integer Rows;
  Integer HalfWidth;
  Integer Width;
  Integer Height;
};

struct TStyleColors {
  TColor BackGround;
  TColor TopShowLine;
  TColor BottomShowLine;
  TColor ScaleAndGridLines;
};

constexpr TStyleColors kStyleColors[] = {
    {vcl::clBlack, vcl::clLime, vcl::clGreen, vcl::clGreen},
    {vcl::clWhite, vcl::clActiveCaption, vcl::clGradientActiveCaption, vcl::clMoneyGreen},
    {vcl::clSilver, vcl::clRed, vcl::clLime, vcl::clAqua},
    {vcl::clWhite, vcl::clRed, vcl::clGreen, vcl::clSkyBlue},
};

}  // namespace

TZuSimpleGrid::TZuSimpleGrid(vcl::TComponent* AOwner) : vcl::TCustomControl(AOwner) {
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
  DrawMeter(geometry.Rows * FValue / 100, vcl::IntToStr(FValue) + "%");
  if (Invalidate) this->Invalidate();
}

void TZuSimpleGrid::DrawMeter(Integer LitRows, const vcl::String& Text) {
  const TMeterGeometry geometry(GetWidth(), GetHeight(), FGridThickness);
  vcl::TCanvas* canvas = FBitmap->GetCanvas();
  canvas->SetFont(GetFont());
  canvas->GetBrush()->SetColor(FBackGroundColor);
  canvas->GetBrush()->SetStyle(vcl::bsSolid);
  canvas->GetPen()->SetColor(FGridLinesColor);
  canvas->GetPen()->SetWidth(1);
  canvas->Rectangle(0, 0, geometry.Width, geometry.Height);

  for (Integer row = 1; row <= geometry.Rows; ++row) {
    const bool lit = row > geometry.Rows - LitRows;
    canvas->GetBrush()->SetColor(
        lit ? GetGradientColor(FTopShowLineColor, FBottomShowLineColor, row, geometry.Rows)
            : FGridLinesColor);
    canvas->FillRect(geometry.LeftSegment(row));
    canvas->FillRect(geometry.RightSegment(row));
  }

  canvas->GetFont()->SetColor(FScaleColor);
  canvas->GetBrush()->SetColor(FBackGroundColor);
  TRect band = geometry.TextBand();
  win::DrawTextA(canvas->GetHandle(), Text.c_str(), Integer(Text.size()), &band,
                 win::DT_SINGLELINE | win::DT_VCENTER | win::DT_CENTER);
}

void TZuSimpleGrid::SetStyle(TZuSimpleGridStyle Value) {
  FStyle = Value;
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
  FValue = Value;
  if (IsDesigning()) Invalidate();
}

void TZuSimpleGrid::Paint() {
  if (IsDesigning()) DrawValue(vcl::Cardinal(FValue), false);
  GetCanvas()->Draw(0, 0, FBitmap);
}

void TZuSimpleGrid::Resize() {
  FBitmap->SetSize(GetWidth(), GetHeight());
  InitRepaint();
}

void TZuSimpleGrid::WMEraseBkgnd(vcl::TMessage&) {}

void TZuSimpleGrid::CMFontChanged(vcl::TMessage& Message) {
  inherited::CMFontChanged(Message);
  RepaintGrid(vcl::Cardinal(FValue));
}

// clang-format off
ZU_PUBLISHED_BEGIN(TZuSimpleGrid)
  PublishControlProperties(p, table, {vcl::TControlProperty::Align, vcl::TControlProperty::Font});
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
