#pragma once
// Clipping on device contexts. The DC keeps its own copy of a region it is given, in device
// coordinates (an origin change does not move it); rectangles are given in logical coordinates.
// Functions answer the kind of the resulting clip (NULLREGION, SIMPLEREGION, COMPLEXREGION) or
// ERROR.

#include "platform/gdi/RegionApi.h"
#include "platform/gdi/WinTypes.h"

namespace win {

// Region 0 removes the clip region.
int SelectClipRgn(HDC dc, HRGN rgn);
// RGN_COPY, RGN_AND, RGN_OR, RGN_DIFF, RGN_XOR against the current clip, which is the whole
// surface when there is none. Region 0 is allowed with RGN_COPY only.
int ExtSelectClipRgn(HDC dc, HRGN rgn, int mode);
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom);
int OffsetClipRgn(HDC dc, int dx, int dy);
// The bounding box of what may be painted, in logical coordinates.
int GetClipBox(HDC dc, RECT* box);
// Copies the clip region into `rgn`: answers 1, 0 when the DC has none, -1 on error.
int GetClipRgn(HDC dc, HRGN rgn);
BOOL PtVisible(HDC dc, int x, int y);
BOOL RectVisible(HDC dc, const RECT* rect);

}  // namespace win
