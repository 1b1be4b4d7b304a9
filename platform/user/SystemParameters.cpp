/*
 * Reads and changes a few desktop settings held in one static record for the whole process.
 * SystemParametersInfoA picks the setting by action and ignores its last argument;
 * ResetSystemParameters swaps in a fresh record.
 */
#include "platform/user/SystemParameters.h"

#include <optional>

#include "platform/gdi/SystemMetrics.h"

namespace win {
namespace {

struct TSystemParameters {
  BOOL dragFullWindows = TRUE;
  std::optional<RECT> workArea;  // the whole screen while unset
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
      // Any nonzero value is stored as TRUE.
      p.dragFullWindows = uiParam ? TRUE : FALSE;
      return TRUE;
    // While unset, the area is worked out from the screen metrics on each read rather than stored,
    // so it follows them if they change.
    case SPI_GETWORKAREA:
      if (!pvParam) return FALSE;
      *static_cast<RECT*>(pvParam) = p.workArea.value_or(
          RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
      return TRUE;
    case SPI_SETWORKAREA: {
      // A null or empty rectangle goes back to the whole screen.
      const auto* rect = static_cast<const RECT*>(pvParam);
      if (!rect || rect->left >= rect->right || rect->top >= rect->bottom) {
        p.workArea.reset();
      } else {
        p.workArea = *rect;
      }
      return TRUE;
    }
    default:
      return FALSE;
  }
}

// The member initialisers are the starting values, so a new setting needs only its own to be reset
// here.
void ResetSystemParameters() { Parameters() = TSystemParameters{}; }

}  // namespace win
