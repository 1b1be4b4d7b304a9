/*
 * Paints a windowless control: Dispatch diverts WM_PAINT to WMPaint, which runs Paint on the DC
 * carried in WParam.
 */
#include "platform/vcl/controls/GraphicControl.h"

namespace vcl {

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner) {
  FCanvas = new TControlCanvas();
  FCanvas->SetControl(this);
}

TGraphicControl::~TGraphicControl() { FreeAndNil(FCanvas); }

void TGraphicControl::Dispatch(TMessage& Message) {
  if (Message.Msg == win::WM_PAINT) {
    WMPaint(Message);
    return;
  }
  TControl::Dispatch(Message);
}

void TGraphicControl::WMPaint(TMessage& Message) {
  auto dc = reinterpret_cast<win::HDC>(Message.WParam);
  // Without a DC, or once destruction has begun, Paint is not called.
  if (!dc || IsDestroying()) return;
  TCanvasPaintScope scope(FCanvas, dc);
  Paint();
}

}  // namespace vcl
