#include "platform/user/SystemParameters.h"

namespace win {
namespace {

struct TSystemParameters {
  BOOL dragFullWindows = TRUE;
};

TSystemParameters& Parameters() {
  static TSystemParameters parameters;
  return parameters;
}

}  // namespace

BOOL SystemParametersInfoA(UINT uiAction, UINT uiParam, LPVOID pvParam, UINT) {
  TSystemParameters& p = Parameters();
  switch (uiAction) {
    case SPI_GETDRAGFULLWINDOWS:
      if (!pvParam) return FALSE;
      *static_cast<BOOL*>(pvParam) = p.dragFullWindows;
      return TRUE;
    case SPI_SETDRAGFULLWINDOWS:
      p.dragFullWindows = uiParam ? TRUE : FALSE;
      return TRUE;
    default:
      return FALSE;
  }
}

void ResetSystemParameters() { Parameters() = TSystemParameters{}; }

}  // namespace win
