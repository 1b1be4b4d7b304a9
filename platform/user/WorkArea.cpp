/*
 * Keeps one work area for the whole program, set and read through SystemParametersInfoA.
 */
#include <optional>

#include "platform/gdi/SystemMetrics.h"
#include "platform/user/Window.h"

namespace win {
namespace {

std::optional<RECT>& SetWorkArea() {
  static std::optional<RECT> area;
  return area;
}

}  // namespace

BOOL SystemParametersInfoA(UINT action, UINT, void* data, UINT) {
  auto* rect = static_cast<RECT*>(data);
  switch (action) {
    // While no area is set, the screen size is looked up on each call, so the answer follows the
    // current metrics. A null pointer fails here but means a reset when setting.
    case SPI_GETWORKAREA:
      if (!rect) return FALSE;
      *rect = SetWorkArea().value_or(
          RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
      return TRUE;
    case SPI_SETWORKAREA:
      // A null or empty rectangle goes back to the whole screen.
      if (!rect || rect->left >= rect->right || rect->top >= rect->bottom) {
        SetWorkArea().reset();
      } else {
        SetWorkArea() = *rect;
      }
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace win
