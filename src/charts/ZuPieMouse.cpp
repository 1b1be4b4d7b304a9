// What the mouse hits on the pie, and the sector events.
//
// The hit regions are taken from the picture itself: every slice is drawn once more, in region
// mode, into a bitmap of the control's size, each in a colour that numbers it, over a slice
// drawn before it as in the picture. A pixel therefore answers the slice the picture shows
// there, outlines and side walls included, and no slice where the picture shows none.

#include <cstdint>

#include "platform/gdi/ObjectApi.h"
#include "platform/gdi/RegionApi.h"
#include "platform/vcl/controls/DeletionGuard.h"
#include "src/charts/ZuPie.h"

namespace zu {

using vcl::Integer;

namespace {

// The colour that numbers slice Index + 1; 0 (black) is no slice.
vcl::TColor HitColor(Integer Index) { return vcl::TColor(Index + 1); }

// The number a hit colour was painted with, from a pixel's bytes B, G, R.
std::uint32_t HitNumber(std::uint32_t Pixel) {
  return ((Pixel >> 16) & 0xFF) | (Pixel & 0xFF00) | ((Pixel & 0xFF) << 16);
}

}  // namespace

void TZuCustomPie::ClearHitRegions() {
  if (FPieRegion) win::DeleteObject(FPieRegion);
  FPieRegion = nullptr;
  FHitValues.clear();
}

void TZuCustomPie::RebuildHitRegions() {
  ClearHitRegions();
  const Integer count = FValues->GetCount();
  for (Integer i = 0; i < count; ++i) FValues->GetItem(i)->SetRegion(nullptr);
  if (count == 0 || !FGeometry.Drawable()) return;

  const Integer width = GetWidth();
  const Integer height = GetHeight();
  FHitBitmap->SetSize(width, height);
  vcl::TCanvas* canvas = FHitBitmap->GetCanvas();
  canvas->GetBrush()->SetStyle(vcl::bsSolid);
  canvas->GetBrush()->SetColor(vcl::clBlack);
  canvas->FillRect(GetClientRect());
  ForEachSlice(FValues, [&](Integer index, TZuPieValue* value, TZuPieValue* previous) {
    DrawPieSlice(canvas, previous->GetEndX(), previous->GetEndY(), value->GetEndX(),
                 value->GetEndY(), previous->GetEndAngle(), value->GetEndAngle(), HitColor(index),
                 true);
  });

  std::vector<win::gdi::RegionBuilder> slices(count);
  win::gdi::RegionBuilder disc;
  for (Integer y = 0; y < height; ++y) {
    const auto* row = static_cast<const std::uint32_t*>(FHitBitmap->ScanLine(y));
    for (Integer x = 0; x < width;) {
      const std::uint32_t number = HitNumber(row[x]);
      Integer end = x + 1;
      while (end < width && HitNumber(row[end]) == number) ++end;
      if (number != 0) {
        slices[number - 1].AddSpan(y, x, end);
        disc.AddSpan(y, x, end);
      }
      x = end;
    }
  }
  for (Integer i = 0; i < count; ++i) {
    win::gdi::Region region = slices[i].Finish();
    if (!region.IsEmpty())
      FValues->GetItem(i)->SetRegion(win::gdi::CreateRegionHandle(std::move(region)));
  }
  win::gdi::Region whole = disc.Finish();
  if (!whole.IsEmpty()) FPieRegion = win::gdi::CreateRegionHandle(std::move(whole));
  FHitValues.reserve(count);
  for (Integer i = 0; i < count; ++i) FHitValues.push_back(FValues->GetItem(i));
}

TZuPieValue* TZuCustomPie::GetValueAtXY(Integer X, Integer Y) const {
  if (IsDesigning() || FHitValues.empty()) return nullptr;
  if (X < 0 || Y < 0 || X >= FHitBitmap->GetWidth() || Y >= FHitBitmap->GetHeight()) return nullptr;
  const auto* row = static_cast<const std::uint32_t*>(FHitBitmap->ScanLine(Y));
  const std::uint32_t number = HitNumber(row[X]);
  if (number == 0 || number > FHitValues.size()) return nullptr;
  return FHitValues[number - 1];
}

void TZuCustomPie::ValueRemoved(TZuPieValue* Value) {
  if (Value == FHoverValue) FHoverValue = nullptr;
  // The hit numbers name values by position; nothing is hit until the next layout.
  ClearHitRegions();
}

bool TZuCustomPie::LeaveHover() {
  TZuPieValue* old = FHoverValue;
  FHoverValue = nullptr;
  if (!old || !FOnSectorMouseLeave) return true;
  vcl::TDeletionGuard guard(this);
  FOnSectorMouseLeave(this, old);
  return guard.Alive();
}

void TZuCustomPie::MouseMove(vcl::TShiftState Shift, Integer X, Integer Y) {
  vcl::TDeletionGuard guard(this);
  inherited::MouseMove(Shift, X, Y);
  if (!guard.Alive()) return;
  TZuPieValue* value = GetValueAtXY(X, Y);
  if (value == FHoverValue) {
    if (value && FOnSectorMouseOver) FOnSectorMouseOver(this, Shift, X, Y, value);
    return;
  }
  if (!LeaveHover()) return;
  // The leave handler may have changed the values.
  FHoverValue = GetValueAtXY(X, Y);
  if (FHoverValue && FOnSectorMouseEnter) FOnSectorMouseEnter(this, FHoverValue);
}

void TZuCustomPie::MouseDown(vcl::TMouseButton Button, vcl::TShiftState Shift, Integer X,
                             Integer Y) {
  vcl::TDeletionGuard guard(this);
  inherited::MouseDown(Button, Shift, X, Y);
  if (guard.Alive() && FHoverValue && FOnSectorMouseDown)
    FOnSectorMouseDown(this, Button, Shift, X, Y, FHoverValue);
}

void TZuCustomPie::MouseUp(vcl::TMouseButton Button, vcl::TShiftState Shift, Integer X, Integer Y) {
  vcl::TDeletionGuard guard(this);
  inherited::MouseUp(Button, Shift, X, Y);
  if (guard.Alive() && FHoverValue && FOnSectorMouseUp)
    FOnSectorMouseUp(this, Button, Shift, X, Y, FHoverValue);
}

void TZuCustomPie::CMMouseLeave(vcl::TMessage& Message) {
  vcl::TDeletionGuard guard(this);
  inherited::CMMouseLeave(Message);
  if (guard.Alive()) LeaveHover();
}

}  // namespace zu
