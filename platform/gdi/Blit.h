#pragma once
// Blits between DCs. All of them honour the destination's clip and both DCs' origins, clip the
// source rectangle to the source surface (destination pixels whose source lies outside are left
// alone), and are safe when source and destination overlap on one surface. Raster operations
// apply to all four bytes of a pixel.

#include "platform/gdi/BitmapInfo.h"
#include "platform/gdi/WinTypes.h"

namespace win {

// Ternary raster operations: bits 16..23 are the result for each combination of pattern (P),
// source (S) and destination (D) bits, at bit index 4P + 2S + D. Any such code is evaluated.
enum : DWORD {
  SRCCOPY = 0x00CC0020,
  SRCPAINT = 0x00EE0086,
  SRCAND = 0x008800C6,
  SRCINVERT = 0x00660046,
  SRCERASE = 0x00440328,
  NOTSRCCOPY = 0x00330008,
  NOTSRCERASE = 0x001100A6,
  MERGECOPY = 0x00C000CA,
  MERGEPAINT = 0x00BB0226,
  PATCOPY = 0x00F00021,
  PATPAINT = 0x00FB0A09,
  PATINVERT = 0x005A0049,
  DSTINVERT = 0x00550009,
  BLACKNESS = 0x00000042,
  WHITENESS = 0x00FF0062,
};

// Copies a colour source to a monochrome destination as white where the source has its DC's
// background colour and black elsewhere, and a monochrome source to colour as the destination's
// text colour (black bits) and background colour (white bits).
BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop);
// The destination's brush under a raster operation that needs no source.
BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);
// Nearest-pixel stretching: destination column i takes source column floor(i * sw / dw), rows
// alike, so an integer enlargement replicates each pixel exactly. A negative extent runs the
// other way from its origin (covering origin + extent + 1 .. origin); opposite signs mirror.
// In BLACKONWHITE (WHITEONBLACK) mode a shrinking stretch ANDs (ORs) the source pixels each
// destination pixel stands for; COLORONCOLOR and HALFTONE take the one sample.
BOOL StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY,
                int srcWidth, int srcHeight, DWORD rop);
// Like StretchBlt from 24- or 32-bit DIB bits; for bottom-up bits srcY counts from the bottom
// row, as the system's does. Answers the number of scan lines drawn, 0 on failure.
int StretchDIBits(HDC dst, int x, int y, int width, int height, int srcX, int srcY, int srcWidth,
                  int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop);

enum : BYTE { AC_SRC_OVER = 0x00, AC_SRC_ALPHA = 0x01 };

struct BLENDFUNCTION {
  BYTE BlendOp = AC_SRC_OVER;
  BYTE BlendFlags = 0;
  BYTE SourceConstantAlpha = 255;
  BYTE AlphaFormat = 0;
};

// Every channel, the fourth included, with a = SourceConstantAlpha:
//   without AC_SRC_ALPHA  d' = round((s * a + d * (255 - a)) / 255)
//   with AC_SRC_ALPHA     s' = round(s * a / 255), then d' = s' + round(d * (255 - s'alpha) / 255)
// (source premultiplied; results saturate at 255). Alpha 0 leaves the destination as it was and
// alpha 255 without AC_SRC_ALPHA copies the source. A zero or negative size answers FALSE.
BOOL AlphaBlend(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY,
                int srcWidth, int srcHeight, BLENDFUNCTION blend);
// Copies (stretched as StretchBlt in COLORONCOLOR mode) every source pixel whose colour is not
// `transparent`.
BOOL TransparentBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY,
                    int srcWidth, int srcHeight, UINT transparent);

}  // namespace win
