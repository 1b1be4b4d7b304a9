#pragma once
// Text output and measuring on device contexts. Strings are UTF-8, a byte that is not well-formed
// UTF-8 standing for its code page 1252 character; counts and per-character arrays are in bytes.
// Widths are whole pixels that add up (no kerning), and a string's height is the font's cell
// height.

#include <string>

#include "platform/gdi/WinTypes.h"

namespace win {

BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int count);
// ETO_OPAQUE fills `rect` with the background colour, ETO_CLIPPED clips the text to it; `dx`,
// when given, holds a distance for each byte, and a character moves the pen by the sum of its
// bytes' distances.
BOOL ExtTextOutA(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count,
                 const INT* dx);

BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int count, SIZE* size);
BOOL GetTextExtentPointA(HDC dc, LPCSTR text, int count, SIZE* size);
// `fit` receives how many bytes of whole characters fit in maxExtent; `dx` the extent after
// each byte's character.
BOOL GetTextExtentExPointA(HDC dc, LPCSTR text, int count, int maxExtent, INT* fit, INT* dx,
                           SIZE* size);
BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* metrics);
// The family actually used for the selected font (for example "DejaVu Sans" for "Tahoma").
// With a null buffer answers the length including the terminating zero.
int GetTextFaceA(HDC dc, int count, LPSTR faceName);

UINT SetTextAlign(HDC dc, UINT align);  // answers the previous alignment or GDI_ERROR
UINT GetTextAlign(HDC dc);
int SetTextCharacterExtra(HDC dc, int extra);  // answers the previous extra or 0x80000000
int GetTextCharacterExtra(HDC dc);

// Answers the height of the text; with DT_VCENTER or DT_BOTTOM (single line) the distance from
// rect->top to the bottom of the drawn text. count -1 means a zero-terminated string. This form
// never writes to `text`: DT_MODIFYSTRING takes effect only through the std::string form.
int DrawTextA(HDC dc, LPCSTR text, int count, RECT* rect, UINT format);
// With DT_MODIFYSTRING and an ellipsis, `text` becomes the text as shown.
int DrawTextA(HDC dc, std::string& text, RECT* rect, UINT format);
int DrawTextExA(HDC dc, LPCSTR text, int count, RECT* rect, UINT format, DRAWTEXTPARAMS* params);

}  // namespace win
