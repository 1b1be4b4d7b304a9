#pragma once
// Device contexts for applications: memory DCs, the drawing state and its stack, coordinate
// origins and clipping.

#include "platform/gdi/WinTypes.h"

namespace win {

// ROP2 codes: how the pen and brush combine with the pixels already there.
enum : int {
  R2_BLACK = 1,
  R2_NOTMERGEPEN = 2,
  R2_MASKNOTPEN = 3,
  R2_NOTCOPYPEN = 4,
  R2_MASKPENNOT = 5,
  R2_NOT = 6,
  R2_XORPEN = 7,
  R2_NOTMASKPEN = 8,
  R2_MASKPEN = 9,
  R2_NOTXORPEN = 10,
  R2_NOP = 11,
  R2_MERGENOTPEN = 12,
  R2_COPYPEN = 13,
  R2_MERGEPENNOT = 14,
  R2_MERGEPEN = 15,
  R2_WHITE = 16,
};

// Stretch modes. Every mode samples the nearest source pixel; BLACKONWHITE and WHITEONBLACK
// also AND (or OR) together the source pixels a shrinking stretch drops, as the system does.
enum : int {
  BLACKONWHITE = 1,
  WHITEONBLACK = 2,
  COLORONCOLOR = 3,
  HALFTONE = 4,
  STRETCH_ANDSCANS = BLACKONWHITE,
  STRETCH_ORSCANS = WHITEONBLACK,
  STRETCH_DELETESCANS = COLORONCOLOR,
  STRETCH_HALFTONE = HALFTONE,
};

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// A memory DC with the default 1x1 monochrome bitmap selected; `dc` may be null.
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);

// Answers the new depth of the state stack (0 on failure).
int SaveDC(HDC dc);
// level > 0: back to the state SaveDC answered `level` for; level < 0: that many states back.
BOOL RestoreDC(HDC dc, int level);

COLORREF SetTextColor(HDC dc, COLORREF colour);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF colour);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
int SetROP2(HDC dc, int rop2);
int GetROP2(HDC dc);
int SetArcDirection(HDC dc, int direction);
int GetArcDirection(HDC dc);
int SetPolyFillMode(HDC dc, int mode);
int GetPolyFillMode(HDC dc);
int SetStretchBltMode(HDC dc, int mode);
int GetStretchBltMode(HDC dc);

BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* previous);
BOOL GetWindowOrgEx(HDC dc, POINT* origin);
BOOL OffsetWindowOrgEx(HDC dc, int dx, int dy, POINT* previous);
BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* previous);
BOOL GetViewportOrgEx(HDC dc, POINT* origin);
BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, POINT* previous);
BOOL SetBrushOrgEx(HDC dc, int x, int y, POINT* previous);
BOOL GetBrushOrgEx(HDC dc, POINT* origin);
BOOL LPtoDP(HDC dc, POINT* points, int count);
BOOL DPtoLP(HDC dc, POINT* points, int count);

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
BOOL GetCurrentPositionEx(HDC dc, POINT* position);

}  // namespace win
