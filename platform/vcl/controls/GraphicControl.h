#pragma once
// TGraphicControl: a control without a window. It paints in Paint on a Canvas that draws on
// the parent's window at the control's position, clipped to the control.

#include "platform/vcl/controls/Control.h"
#include "platform/vcl/controls/ControlCanvas.h"

namespace vcl {

class TGraphicControl : public TControl {
  ZU_CLASS(TGraphicControl, TControl)

  void Dispatch(TMessage& Message) override;
  explicit TGraphicControl(TComponent* AOwner);
  ~TGraphicControl() override;

  TCanvas* GetCanvas() const { return FCanvas; }

 protected:
  virtual void Paint() {}
  // WM_PAINT from the parent's PaintControls, with the DC in WParam already moved and clipped.
  virtual void WMPaint(TMessage& Message);

 private:
  TControlCanvas* FCanvas = nullptr;
};

}  // namespace vcl
