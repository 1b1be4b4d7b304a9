#pragma once
// Painting regions. The regions are in logical coordinates (unlike clip regions).

#include "platform/gdi/WinTypes.h"

namespace win {

// With the given brush, as PATCOPY (no ROP2).
BOOL FillRgn(HDC dc, HRGN rgn, HBRUSH brush);
// With the DC's brush and ROP2.
BOOL PaintRgn(HDC dc, HRGN rgn);
// The pixels of the region within `width` columns of a left or right edge or `height` rows of a
// top or bottom edge; 0 draws no frame in that direction.
BOOL FrameRgn(HDC dc, HRGN rgn, HBRUSH brush, int width, int height);
BOOL InvertRgn(HDC dc, HRGN rgn);

}  // namespace win
