// TControl: invalidation and painting on the parent's window.
#include "platform/gdi/ClipApi.h"
#include "platform/gdi/DcApi.h"
#include "platform/rtl/Format.h"
#include "platform/user/Painting.h"
#include "platform/vcl/controls/ControlConsts.h"
#include "platform/vcl/controls/WinControl.h"

namespace vcl {

void TControl::InvalidateControl(bool IsVisible, bool IsOpaque) {
  if (!(IsVisible || IsDesigning()) || !FParent || !FParent->HandleAllocated()) return;
  const TRect r = GetBoundsRect();
  const bool erase = !(IsOpaque || FParent->FControlStyle.Contains(csOpaque));
  win::InvalidateRect(FParent->GetHandle(), &r, erase);
}

void TControl::Invalidate() { InvalidateControl(FVisible, FControlStyle.Contains(csOpaque)); }

void TControl::Update() {
  if (FParent) FParent->Update();
}

// An opaque control repaints itself straight onto the parent's window; any other one lets the
// parent repaint what lies beneath it first.
void TControl::Repaint() {
  if (!(FVisible || IsDesigning()) || !FParent || !FParent->HandleAllocated()) return;
  if (!FControlStyle.Contains(csOpaque)) {
    Invalidate();
    Update();
    return;
  }
  const win::HWND window = FParent->GetHandle();
  const win::HDC dc = win::GetDC(window);
  win::IntersectClipRect(dc, FLeft, FTop, FLeft + FWidth, FTop + FHeight);
  FParent->PaintControls(dc, this);
  win::ReleaseDC(window, dc);
}

win::HDC TControl::GetDeviceContext(win::HWND& WindowHandle) {
  if (!FParent) throw EInvalidOperation(Format(SParentRequired, {GetName()}));
  const win::HDC dc = FParent->GetDeviceContext(WindowHandle);
  win::SetViewportOrgEx(dc, FLeft, FTop, nullptr);
  win::IntersectClipRect(dc, 0, 0, FWidth, FHeight);
  return dc;
}

}  // namespace vcl
