#pragma once
// The stock objects GetStockObject answers. Pens and brushes are made here on first use; the
// text engine registers the stock fonts during its initialisation.

#include "platform/gdi/WinTypes.h"

namespace win {

enum : int {
  WHITE_BRUSH = 0,
  LTGRAY_BRUSH = 1,
  GRAY_BRUSH = 2,
  DKGRAY_BRUSH = 3,
  BLACK_BRUSH = 4,
  NULL_BRUSH = 5,
  HOLLOW_BRUSH = NULL_BRUSH,
  WHITE_PEN = 6,
  BLACK_PEN = 7,
  NULL_PEN = 8,
  OEM_FIXED_FONT = 10,
  ANSI_FIXED_FONT = 11,
  ANSI_VAR_FONT = 12,
  SYSTEM_FONT = 13,
  DEVICE_DEFAULT_FONT = 14,
  SYSTEM_FIXED_FONT = 16,
  DEFAULT_GUI_FONT = 17,
};

// Answers 0 for an index that names no stock object (or a font not registered yet).
HGDIOBJ GetStockObject(int index);

namespace gdi {

// Makes `object` the stock object `index` (it becomes undeletable). Used for the stock fonts.
void RegisterStockObject(int index, HGDIOBJ object);

}  // namespace gdi
}  // namespace win
