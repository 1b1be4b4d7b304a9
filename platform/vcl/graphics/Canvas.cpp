/*
 * Keeps a device context in step with the canvas's font, pen and brush. FState records which of
 * them are selected: RequiredState selects what is missing, and the change handlers clear a flag
 * and put a stock object in its place. SetHandle attaches and detaches the DC and carries the pen
 * position across.
 */
#include "platform/vcl/graphics/Canvas.h"

#include "platform/gdi/DcApi.h"
#include "platform/gdi/ObjectApi.h"
#include "platform/gdi/StockObjects.h"
#include "platform/rtl/Exception.h"

namespace vcl {

namespace {
constexpr const char* SNoCanvasHandle = "Canvas does not allow drawing";
}

TCanvas::TCanvas() {
  FFont = new TFont();
  // The handlers are how the canvas learns that a selected object is out of date; without them the
  // DC would keep the old one.
  FFont->SetOnChange(TNotifyEvent().Bind(this, &TCanvas::FontChanged));
  FPen = new TPen();
  FPen->SetOnChange(TNotifyEvent().Bind(this, &TCanvas::PenChanged));
  FBrush = new TBrush();
  FBrush->SetOnChange(TNotifyEvent().Bind(this, &TCanvas::BrushChanged));
}

TCanvas::~TCanvas() {
  // Takes the font, pen and brush out of the DC before they are freed.
  SetHandle(nullptr);
  FFont->Free();
  FPen->Free();
  FBrush->Free();
}

win::HDC TCanvas::GetHandle() {
  Changing();
  RequiredState(csAllValid);
  return FHandle;
}

void TCanvas::SetHandle(win::HDC Value) {
  if (Value == FHandle) return;
  if (FHandle) {
    // Has to come before FHandle is cleared, since both the deselection and the position query
    // need the old DC.
    DeselectHandles();
    win::POINT position;
    if (win::GetCurrentPositionEx(FHandle, &position)) FPenPos = position;
    FHandle = nullptr;
    FState.Exclude(csHandleValid);
  }
  if (Value) {
    FState.Include(csHandleValid);
    FHandle = Value;
    // A new DC has its own current position, so the saved one is applied to it.
    win::MoveToEx(FHandle, FPenPos.x, FPenPos.y, nullptr);
  }
}

bool TCanvas::TryLock() {
  if (FLockCount != 0) return false;
  Lock();
  return true;
}

void TCanvas::Changing() {
  if (FOnChanging) FOnChanging(this);
}

void TCanvas::Changed() {
  if (FOnChange) FOnChange(this);
}

void TCanvas::RequiredState(TCanvasState ReqState) {
  // After a brush change on an otherwise ready canvas only csBrushValid is missing, so only
  // SelectBrush runs.
  const TCanvasState needed = ReqState - FState;
  if (needed.Empty()) return;
  // The DC comes first because the selections below work on FHandle. A CreateHandle that supplies
  // none, like the base version, ends in the exception.
  if (needed.Contains(csHandleValid)) {
    CreateHandle();
    if (!FHandle) throw EInvalidOperation(SNoCanvasHandle);
  }
  if (needed.Contains(csFontValid)) SelectFont();
  if (needed.Contains(csPenValid)) SelectPen();
  if (needed.Contains(csBrushValid)) SelectBrush();
}

void TCanvas::SelectFont() {
  win::SelectObject(FHandle, FFont->GetHandle());
  // Text colour is a setting of the DC and not part of the font object, so it is applied along
  // with the font.
  win::SetTextColor(FHandle, win::COLORREF(ColorToRGB(FFont->GetColor())));
  FState.Include(csFontValid);
}

void TCanvas::SelectPen() {
  win::SelectObject(FHandle, FPen->GetHandle());
  win::SetROP2(FHandle, PenModeToRop2(FPen->GetMode()));
  FState.Include(csPenValid);
}

void TCanvas::SelectBrush() {
  win::SelectObject(FHandle, FBrush->GetHandle());
  const win::COLORREF colour = win::COLORREF(ColorToRGB(FBrush->GetColor()));
  if (FBrush->GetStyle() == bsSolid) {
    win::SetBkColor(FHandle, colour);
    win::SetBkMode(FHandle, win::OPAQUE);
  } else {
    // Nothing should paint with the background colour then; the complement keeps hatch lines
    // visible should anything do so.
    win::SetBkColor(FHandle, ~colour & 0xFFFFFF);
    win::SetBkMode(FHandle, win::TRANSPARENT);
  }
  FState.Include(csBrushValid);
}

void TCanvas::DeselectHandles() {
  if (!FHandle) return;
  // Stock objects take the place of the canvas's own, because a DC always has one of each kind
  // selected.
  if (FState.Contains(csPenValid)) win::SelectObject(FHandle, win::GetStockObject(win::BLACK_PEN));
  if (FState.Contains(csBrushValid)) {
    win::SelectObject(FHandle, win::GetStockObject(win::HOLLOW_BRUSH));
  }
  if (FState.Contains(csFontValid)) {
    if (win::HGDIOBJ stockFont = win::GetStockObject(win::SYSTEM_FONT)) {
      win::SelectObject(FHandle, stockFont);
    }
  }
  // Clears the three object flags but keeps csHandleValid, so the next operation selects again in
  // the same DC.
  FState = FState - TCanvasState{csPenValid, csBrushValid, csFontValid};
}

// A changed object is deselected now, so that its old system object can go, and selected
// again (made anew) by the next operation that needs it.
void TCanvas::FontChanged(TObject*) {
  // An object that is not selected needs no work; this also covers a canvas without a DC.
  if (!FState.Contains(csFontValid)) return;
  FState.Exclude(csFontValid);
  if (win::HGDIOBJ stockFont = win::GetStockObject(win::SYSTEM_FONT)) {
    win::SelectObject(FHandle, stockFont);
  }
}

void TCanvas::PenChanged(TObject*) {
  if (!FState.Contains(csPenValid)) return;
  FState.Exclude(csPenValid);
  win::SelectObject(FHandle, win::GetStockObject(win::BLACK_PEN));
}

void TCanvas::BrushChanged(TObject*) {
  if (!FState.Contains(csBrushValid)) return;
  FState.Exclude(csBrushValid);
  // The hollow brush is only a placeholder until SelectBrush runs again.
  win::SelectObject(FHandle, win::GetStockObject(win::HOLLOW_BRUSH));
}

}  // namespace vcl
