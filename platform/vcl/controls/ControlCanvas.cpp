/*
 * Borrows window DCs for control canvases and gives them back. CreateHandle takes a DC on first
 * need and enters the canvas in a shared set; FreeHandle releases the DC and removes the entry.
 * Both sweeps over the set end in FreeHandle, so release happens in one place.
 */
#include "platform/vcl/controls/ControlCanvas.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "platform/user/Painting.h"
#include "platform/vcl/controls/Control.h"

namespace vcl {

namespace {

// Control canvases that hold a window DC; there may be one per control of a large form.
std::unordered_set<TControlCanvas*>& CanvasesWithDC() {
  static std::unordered_set<TControlCanvas*> canvases;
  return canvases;
}

}  // namespace

TControlCanvas::~TControlCanvas() { FreeHandle(); }

void TControlCanvas::SetControl(TControl* Value) {
  if (Value == FControl) return;
  // The DC belongs to the old control's window, so it goes back before the control changes.
  FreeHandle();
  FControl = Value;
}

void TControlCanvas::CreateHandle() {
  if (!FControl) return;
  if (!FDeviceContext) {
    FDeviceContext = FControl->GetDeviceContext(FWindowHandle);
    CanvasesWithDC().insert(this);
  }
  SetHandle(FDeviceContext);
  UpdateTextFlags();
}

void TControlCanvas::FreeHandle() {
  if (!FDeviceContext) return;
  // Detached first, so the canvas never points at a released DC.
  SetHandle(nullptr);
  win::ReleaseDC(FWindowHandle, FDeviceContext);
  FDeviceContext = nullptr;
  FWindowHandle = nullptr;
  CanvasesWithDC().erase(this);
}

void TControlCanvas::UpdateTextFlags() {
  constexpr Integer kRtlReading = 0x0080;  // ETO_RTLREADING
  if (!FControl) return;
  const Integer flags = GetTextFlags() & ~kRtlReading;
  SetTextFlags(FControl->UseRightToLeftReading() ? (flags | kRtlReading) : flags);
}

void TControlCanvas::FreeDeviceContexts() {
  // Works on a copy because FreeHandle erases from the set, which would invalidate the loop's
  // iterator.
  const std::vector<TControlCanvas*> list(CanvasesWithDC().begin(), CanvasesWithDC().end());
  for (TControlCanvas* canvas : list) {
    if (canvas->GetLockCount() == 0) canvas->FreeHandle();
  }
}

void TControlCanvas::FreeDeviceContextsOf(win::HWND Window) {
  const std::vector<TControlCanvas*> list(CanvasesWithDC().begin(), CanvasesWithDC().end());
  for (TControlCanvas* canvas : list) {
    // Locked canvases are included, as their window is going away.
    if (canvas->FWindowHandle == Window) canvas->FreeHandle();
  }
}

}  // namespace vcl
