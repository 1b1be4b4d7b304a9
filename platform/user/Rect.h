#pragma once
// The system's rectangle helpers. Right and bottom are exclusive; a rectangle without area is
// empty.

#include "platform/gdi/WinTypes.h"

namespace win {

BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom);
BOOL SetRectEmpty(LPRECT rect);
BOOL CopyRect(LPRECT dst, const RECT* src);
BOOL OffsetRect(LPRECT rect, int dx, int dy);
BOOL InflateRect(LPRECT rect, int dx, int dy);
// Answers FALSE (and an empty dst) when they do not overlap.
BOOL IntersectRect(LPRECT dst, const RECT* a, const RECT* b);
// An empty rectangle adds nothing.
BOOL UnionRect(LPRECT dst, const RECT* a, const RECT* b);
BOOL EqualRect(const RECT* a, const RECT* b);
BOOL IsRectEmpty(const RECT* rect);
BOOL PtInRect(const RECT* rect, POINT point);

}  // namespace win
