#pragma once
// Update regions and painting.
//
// Each window keeps an update region in client coordinates. Invalidation includes child windows
// unless the window has WS_CLIPCHILDREN (RedrawWindow's RDW_ALLCHILDREN/RDW_NOCHILDREN decide
// explicitly), and a WS_CLIPCHILDREN window's own update region leaves its children out. Window
// regions clip both the update region and all drawing. A window's DC draws on its top-level
// window's surface through a visible region made from the tree: the ancestors' client areas and
// window regions, siblings above it when it has WS_CLIPSIBLINGS, and its children when it has
// WS_CLIPCHILDREN.

#include "platform/user/UserTypes.h"

namespace win {

enum : UINT {
  RDW_INVALIDATE = 0x0001,
  RDW_INTERNALPAINT = 0x0002,
  RDW_ERASE = 0x0004,
  RDW_VALIDATE = 0x0008,
  RDW_NOINTERNALPAINT = 0x0010,
  RDW_NOERASE = 0x0020,
  RDW_NOCHILDREN = 0x0040,
  RDW_ALLCHILDREN = 0x0080,
  RDW_UPDATENOW = 0x0100,
  RDW_ERASENOW = 0x0200,
  RDW_FRAME = 0x0400,
  RDW_NOFRAME = 0x0800,
};

enum : DWORD {
  DCX_WINDOW = 0x00000001,
  DCX_CACHE = 0x00000002,
  DCX_NORESETATTRS = 0x00000004,
  DCX_CLIPCHILDREN = 0x00000008,
  DCX_CLIPSIBLINGS = 0x00000010,
  DCX_PARENTCLIP = 0x00000020,
  DCX_EXCLUDERGN = 0x00000040,
  DCX_INTERSECTRGN = 0x00000080,
  DCX_EXCLUDEUPDATE = 0x00000100,
  DCX_INTERSECTUPDATE = 0x00000200,
  DCX_LOCKWINDOWUPDATE = 0x00000400,
  DCX_VALIDATE = 0x00200000,
};

enum : UINT { SW_SCROLLCHILDREN = 0x0001, SW_INVALIDATE = 0x0002, SW_ERASE = 0x0004 };

// Rectangles and regions are in client coordinates (RDW_FRAME reaches the non-client area).
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL InvalidateRgn(HWND hwnd, HRGN region, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);
BOOL ValidateRgn(HWND hwnd, HRGN region);
// With `erase`, a pending erase (WM_ERASEBKGND) happens now.
BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL erase);
int GetUpdateRgn(HWND hwnd, HRGN region, BOOL erase);
BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags);
// Sends WM_PAINT now if the window needs painting (not its children).
BOOL UpdateWindow(HWND hwnd);

// Sends WM_NCPAINT and WM_ERASEBKGND as pending; the DC is clipped to the update region, which is
// then empty.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint);

HDC GetDC(HWND hwnd);
HDC GetWindowDC(HWND hwnd);
HDC GetDCEx(HWND hwnd, HRGN clip, DWORD flags);
int ReleaseDC(HWND hwnd, HDC dc);
HWND WindowFromDC(HDC dc);

// Moves the pixels of the client area (or `scroll` within it) by (dx, dy), limited to `clip`, and
// invalidates what was uncovered; with no `scroll` rectangle ScrollWindow also moves every child.
BOOL ScrollWindow(HWND hwnd, int dx, int dy, const RECT* scroll, const RECT* clip);
int ScrollWindowEx(HWND hwnd, int dx, int dy, const RECT* scroll, const RECT* clip,
                   HRGN updateRegion, LPRECT updateRect, UINT flags);

// How many times BeginPaint ran for the window, for tests.
int GetPaintCount(HWND hwnd);

}  // namespace win
