/*
 * Creates and frees the pie's parts and turns each change of a property, size, font or colour into
 * a new picture. Setters go through Store, which calls InitAndRepaint when the value differs; that
 * lays the chart out, repaints PieBitmap, rebuilds the hit regions at run time and invalidates the
 * control. While the control is being read, layout is held back, and Loaded does it once at the
 * end.
 */
#include "src/charts/ZuPie.h"

#include <algorithm>

#include "platform/gdi/ObjectApi.h"
#include "platform/rtl/Math.h"
#include "platform/vcl/stdctrls/ControlPublishing.h"

namespace zu {

using vcl::Integer;

TZuCustomPie::TZuCustomPie(vcl::TComponent* AOwner) : TZuGraphicControl(AOwner) {
  SetControlStyle(GetControlStyle().Include(vcl::csReplicatable));
  FValues = new TZuPieValues(this);
  FPieShadow = new TZuPieShadow(this);
  FPieText = new TZuPieText(this);
  FPieBitmap = new vcl::TBitmap();
  FPieBitmap->SetPixelFormat(vcl::pf32bit);
  FHitBitmap = new vcl::TBitmap();
  FHitBitmap->SetPixelFormat(vcl::pf32bit);
  if (IsDesigning()) {
    FSampleValues = new TZuPieValues(nullptr);
    for (const char* caption : {"Tables", "Monitors", "Cars"}) {
      TZuPieValue* sample = FSampleValues->Add();
      sample->SetCaption(caption);
      // At least 10, so no sample is skipped as a slice of value 0.
      sample->SetValue(vcl::RandomRange(10, 50));
    }
  }
  // Comes last because a size change can run Resize, whose layout and painting need the objects
  // and bitmaps created above.
  SetBounds(GetLeft(), GetTop(), 160, 160);
}

TZuCustomPie::~TZuCustomPie() {
  // The values go first, while the hit data that ValueRemoved may concern still exists.
  vcl::FreeAndNil(FValues);
  vcl::FreeAndNil(FSampleValues);
  vcl::FreeAndNil(FPieShadow);
  vcl::FreeAndNil(FPieText);
  ClearHitRegions();
  vcl::FreeAndNil(FHitBitmap);
  vcl::FreeAndNil(FEnlargedBitmap);
  vcl::FreeAndNil(FPieBitmap);
}

TZuPieValues* TZuCustomPie::GetDrawingValues() const {
  // Checked on every call, so the first real value added at design time replaces the samples.
  if (FSampleValues && IsDesigning() && FValues->GetCount() == 0) return FSampleValues;
  return FValues;
}

bool TZuCustomPie::CanLayOut() const { return !IsLoading() && !IsDestroying(); }

void TZuCustomPie::InitPieData(bool Redraw) {
  if (!CanLayOut()) return;
  // Layout must come first: painting and the hit regions both use the geometry and slice angles it
  // sets.
  InitPieData(GetClientRect(), 1);
  if (Redraw) RepaintPieBitmap();
  if (!IsDesigning()) RebuildHitRegions();
}

void TZuCustomPie::InitAndRepaint() {
  if (IsDestroying()) return;
  InitPieData(true);
  Invalidate();
}

void TZuCustomPie::Loaded() {
  // The inherited call ends the loading state; before it, CanLayOut would refuse the layout below.
  inherited::Loaded();
  // Multiplied in 64 bits: 70000 x 70000 is 4,900,000,000, beyond a 32-bit Integer. A zero width
  // or height skips the work.
  if (std::int64_t(GetWidth()) * GetHeight() > 0) InitAndRepaint();
}

void TZuCustomPie::Resize() {
  inherited::Resize();
  if (std::int64_t(GetWidth()) * GetHeight() > 0) InitAndRepaint();
}

void TZuCustomPie::CMColorChanged(vcl::TMessage& Message) {
  inherited::CMColorChanged(Message);
  // Paint only copies PieBitmap, so invalidating alone would show the old colour again.
  InitAndRepaint();
}

void TZuCustomPie::CMFontChanged(vcl::TMessage& Message) {
  inherited::CMFontChanged(Message);
  InitAndRepaint();
}

template <class T>
void TZuCustomPie::Store(T& Field, T Value) {
  if (Field == Value) return;
  Field = Value;
  InitAndRepaint();
}

void TZuCustomPie::SetPieBorderOffset(vcl::Word Value) {
  // Capped by the width at the time of the call, before Store compares: at width 160, setting 60
  // stores 40, and setting 60 again changes nothing.
  Store(FPieBorderOffset, vcl::Word(std::min<Integer>(Value, GetWidth() / 4)));
}

void TZuCustomPie::SetPieZAngle(TAngle Value) { Store(FPieZAngle, Value); }
void TZuCustomPie::SetPieHeight(vcl::Word Value) { Store(FPieHeight, Value); }
void TZuCustomPie::SetPieLineColor(vcl::TColor Value) { Store(FPieLineColor, Value); }
void TZuCustomPie::SetPieLineWidth(vcl::Byte Value) { Store(FPieLineWidth, Value); }
void TZuCustomPie::SetShowLegend(bool Value) { Store(FShowLegend, Value); }
void TZuCustomPie::SetQuality(TZuSmoothingMode Value) {
  // Freed before Store repaints, since drawing at scale 1 has no use for the enlarged picture. A
  // switch between factors 2 and 4 keeps it.
  if (SmoothingScale(Value) == 1) vcl::FreeAndNil(FEnlargedBitmap);
  Store(FQuality, Value);
}
void TZuCustomPie::SetPieStartAngle(TAngle Value) { Store(FPieStartAngle, Value); }
void TZuCustomPie::SetPieEdgeColor(TEdgeColorType Value) { Store(FPieEdgeColor, Value); }
void TZuCustomPie::SetTransparent(bool Value) { Store(FTransparent, Value); }
void TZuCustomPie::SetPieLegendPosition(TZuPieLegendPosition Value) {
  Store(FPieLegendPosition, Value);
}

// clang-format off
ZU_PUBLISHED_BEGIN(TZuPie)
  using P = vcl::TControlProperty;
  ZU_PROPERTY(Int, PieBorderOffset).Default(0);
  ZU_PROPERTY(Int, PieZAngle).Default(90);
  ZU_PROPERTY(Int, PieHeight).Default(10);
  ZU_PROPERTY(Color, PieLineColor).Default(vcl::clBlack);
  ZU_PROPERTY(Int, PieLineWidth).Default(1);
  ZU_PROPERTY(Object, PieShadow);
  ZU_PROPERTY(Bool, ShowLegend).Default(false);
  ZU_PROPERTY(Enum, Quality).Default(smNoSmoothing);
  ZU_PROPERTY(Int, PieStartAngle).Default(0);
  ZU_PROPERTY(Enum, PieEdgeColor).Default(SurfaceColor);
  ZU_PROPERTY(Object, PieText);
  ZU_PROPERTY(Bool, Transparent).Default(false);
  ZU_PROPERTY(Enum, PieLegendPosition).Default(lpLeft);
  ZU_EVENT(OnSectorMouseOver);
  ZU_EVENT(OnSectorMouseUp);
  ZU_EVENT(OnSectorMouseDown);
  ZU_EVENT(OnSectorMouseEnter);
  ZU_EVENT(OnSectorMouseLeave);
  ZU_PROPERTY(Object, Values);
  vcl::PublishControlProperties(p, table, {P::Align, P::Font});
  // Published apart from the lists around it because it carries its own default, clWindow.
  p.Color("Color", &ThisClass::GetColor, &ThisClass::SetColor).Default(vcl::clWindow);
  // Must directly follow the Color entry, as back() means the property added last.
  table.OwnProperties.back().Stored = vcl::detail::ColorStored;
  vcl::PublishControlProperties(
      p, table,
      {P::Action, P::Anchors, P::BiDiMode, P::Constraints, P::DragCursor, P::DragKind,
       P::DragMode, P::Enabled, P::ParentBiDiMode, P::ParentFont, P::ParentShowHint, P::ShowHint,
       P::Visible, P::OnClick, P::OnContextPopup, P::OnDragDrop, P::OnDragOver, P::OnEndDock,
       P::OnEndDrag, P::OnMouseDown, P::OnMouseMove, P::OnMouseUp, P::OnStartDock,
       P::OnStartDrag, P::ParentColor, P::OnDblClick});
ZU_PUBLISHED_END
// clang-format on

}  // namespace zu
