#pragma once
// TCustomControl: a windowed control that paints itself on its Canvas in Paint.

#include "platform/vcl/controls/ControlCanvas.h"
#include "platform/vcl/controls/WinControl.h"

namespace vcl {

class TCustomControl : public TWinControl {
  ZU_CLASS(TCustomControl, TWinControl)

  explicit TCustomControl(TComponent* AOwner);
  ~TCustomControl() override;

  TCanvas* GetCanvas() const { return FCanvas; }

 protected:
  virtual void Paint() {}
  void PaintWindow(win::HDC DC) override;
  void WMPaint(TMessage& Message) override;

 private:
  TControlCanvas* FCanvas = nullptr;
};

}  // namespace vcl
