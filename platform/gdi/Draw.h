#pragma once
// Drawing primitives with the platform's pixel rules (see raster/Shapes.h for the shapes):
// rectangles exclude their right and bottom edge, lines exclude their end point, pens draw
// with the DC's ROP2. Between BeginPath and EndPath the shape calls record into the path instead.
// Styled one-pixel pens (dash, dot ...) are styled on lines, polylines, polygons and rectangles;
// on curves they draw solid.

#include "platform/gdi/WinTypes.h"

namespace win {

// `brush` may also be a system colour index + 1, as the system allows. Right and bottom edges
// are excluded; the DC's ROP2 does not apply.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
// A one-pixel frame just inside the rectangle, painted with the brush.
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
BOOL InvertRect(HDC dc, const RECT* rect);

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
// Radial points give directions from the centre; the arc runs in the DC's arc direction.
BOOL Pie(HDC dc, int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
BOOL Chord(HDC dc, int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
BOOL Arc(HDC dc, int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
// A line from the current position to the arc's start, then the arc; the current position
// moves to the arc's end.
BOOL ArcTo(HDC dc, int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);

BOOL Polygon(HDC dc, const POINT* points, int count);
BOOL PolyPolygon(HDC dc, const POINT* points, const INT* counts, int polygonCount);
BOOL Polyline(HDC dc, const POINT* points, int count);
// Starts at the current position, which moves to the last point.
BOOL PolylineTo(HDC dc, const POINT* points, DWORD count);
BOOL LineTo(HDC dc, int x, int y);

// SetPixel answers the colour set, or CLR_INVALID outside the clip; ROP2 does not apply.
COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour);
BOOL SetPixelV(HDC dc, int x, int y, COLORREF colour);
// CLR_INVALID outside the clip.
COLORREF GetPixel(HDC dc, int x, int y);

}  // namespace win
