#pragma once
// LineDDA: the points of a one-pixel line, the same points LineTo paints.

#include "platform/gdi/WinTypes.h"

namespace win {

using LINEDDAPROC = void (*)(int x, int y, LPARAM data);

// Calls `proc` for every point from (x1, y1) up to, but excluding, (x2, y2).
BOOL LineDDA(int x1, int y1, int x2, int y2, LINEDDAPROC proc, LPARAM data);

}  // namespace win
