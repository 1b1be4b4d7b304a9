/*
 * Lends a DC to a canvas for the lifetime of the object, detaching it from the canvas before the
 * DC is deleted or released.
 */
#include "platform/vcl/graphics/MeasuringDC.h"

#include "platform/gdi/DcApi.h"
#include "platform/user/Painting.h"
#include "platform/vcl/graphics/Canvas.h"

namespace vcl {

TMeasuringDC::TMeasuringDC(TCanvas* Canvas) : FCanvas(Canvas) {
  FDC = win::GetDC(nullptr);
  if (!FDC) {
    FDC = win::CreateCompatibleDC(nullptr);
    FOwnDC = true;
  }
  FCanvas->SetHandle(FDC);
}

TMeasuringDC::~TMeasuringDC() {
  FCanvas->SetHandle(nullptr);
  if (FOwnDC) {
    win::DeleteDC(FDC);
  } else {
    win::ReleaseDC(nullptr, FDC);
  }
}

}  // namespace vcl
