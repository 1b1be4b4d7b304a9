#pragma once
// A DC lent to a canvas that has none, for measuring text without making the window of a control
// that is still loading: the screen's, or a memory DC where there is no screen DC to be had.

#include "platform/gdi/WinTypes.h"

namespace vcl {

class TCanvas;

class TMeasuringDC {
 public:
  explicit TMeasuringDC(TCanvas* Canvas);
  ~TMeasuringDC();
  TMeasuringDC(const TMeasuringDC&) = delete;
  TMeasuringDC& operator=(const TMeasuringDC&) = delete;

 private:
  TCanvas* FCanvas;
  win::HDC FDC = nullptr;
  bool FOwnDC = false;
};

}  // namespace vcl
