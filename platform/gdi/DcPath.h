#pragma once
// Paths on a DC: between BeginPath and EndPath the line and shape calls record figures (see
// raster/Path.h) instead of painting; the path is then filled, stroked or turned into a region,
// which discards it.

#include "platform/gdi/WinTypes.h"

namespace win {

// Discards any path and starts recording at the current position.
BOOL BeginPath(HDC dc);
BOOL EndPath(HDC dc);
BOOL AbortPath(HDC dc);
BOOL CloseFigure(HDC dc);
// These need a path closed by EndPath.
BOOL StrokePath(HDC dc);
BOOL FillPath(HDC dc);
BOOL StrokeAndFillPath(HDC dc);
// The region (device coordinates) the path fills under the DC's fill mode; 0 when there is no
// closed path or it covers nothing.
HRGN PathToRegion(HDC dc);

}  // namespace win
