#pragma once
// TControlCanvas: a canvas that paints on a control. Outside painting it takes a DC of the
// control's window (its parent's window for a graphic control, with the origin at the control
// and clipped to it) when first needed, and gives it back in FreeHandle. The window procedure
// frees the DCs of all unlocked control canvases after every message.

#include "platform/vcl/graphics/Canvas.h"

namespace vcl {

class TControl;

class TControlCanvas : public TCanvas {
  ZU_CLASS(TControlCanvas, TCanvas)

  TControlCanvas() = default;
  ~TControlCanvas() override;

  TControl* GetControl() const { return FControl; }
  void SetControl(TControl* Value);
  // Gives the window DC back (a DC set through SetHandle is simply dropped).
  void FreeHandle();
  // Sets the text options from the control's reading order.
  void UpdateTextFlags();

  // Frees the window DCs of every control canvas nobody has locked.
  static void FreeDeviceContexts();
  // Frees the DCs taken from a window that is going away.
  static void FreeDeviceContextsOf(win::HWND Window);

 protected:
  void CreateHandle() override;

 private:
  TControl* FControl = nullptr;
  win::HDC FDeviceContext = nullptr;
  win::HWND FWindowHandle = nullptr;
};

// Locks a canvas and points it at a DC for the scope (a paint handler's), whatever is thrown.
class TCanvasPaintScope {
 public:
  TCanvasPaintScope(TCanvas* Canvas, win::HDC DC) : FCanvas(Canvas) {
    FCanvas->Lock();
    FCanvas->SetHandle(DC);
  }
  ~TCanvasPaintScope() {
    FCanvas->SetHandle(nullptr);
    FCanvas->Unlock();
  }
  TCanvasPaintScope(const TCanvasPaintScope&) = delete;
  TCanvasPaintScope& operator=(const TCanvasPaintScope&) = delete;

 private:
  TCanvas* FCanvas;
};

}  // namespace vcl
