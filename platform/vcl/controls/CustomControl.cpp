/*
 * Gives a windowed control its own canvas and turns each PaintWindow call into a Paint on the
 * supplied DC.
 */
#include "platform/vcl/controls/CustomControl.h"

namespace vcl {

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner) {
  FCanvas = new TControlCanvas();
  FCanvas->SetControl(this);
}

TCustomControl::~TCustomControl() { FreeAndNil(FCanvas); }

void TCustomControl::PaintWindow(win::HDC DC) {
  TCanvasPaintScope scope(FCanvas, DC);
  FCanvas->UpdateTextFlags();
  Paint();
}

void TCustomControl::WMPaint(TMessage& Message) {
  // The flag is set only while the inherited handler runs.
  FControlState.Include(csCustomPaint);
  TWinControl::WMPaint(Message);
  FControlState.Exclude(csCustomPaint);
}

}  // namespace vcl
