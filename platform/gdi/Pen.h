#pragma once
// Pens: cosmetic (one pixel, styled with dashes and dots) and geometric (any width, end caps and
// joins), null and inside-frame.

#include <cstdint>
#include <vector>

#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/WinTypes.h"

namespace win {

enum : DWORD {
  PS_SOLID = 0,
  PS_DASH = 1,
  PS_DOT = 2,
  PS_DASHDOT = 3,
  PS_DASHDOTDOT = 4,
  PS_NULL = 5,
  PS_INSIDEFRAME = 6,
  PS_USERSTYLE = 7,
  PS_ALTERNATE = 8,
  PS_STYLE_MASK = 0x0000000F,

  PS_ENDCAP_ROUND = 0x00000000,
  PS_ENDCAP_SQUARE = 0x00000100,
  PS_ENDCAP_FLAT = 0x00000200,
  PS_ENDCAP_MASK = 0x00000F00,

  PS_JOIN_ROUND = 0x00000000,
  PS_JOIN_BEVEL = 0x00001000,
  PS_JOIN_MITER = 0x00002000,
  PS_JOIN_MASK = 0x0000F000,

  PS_COSMETIC = 0x00000000,
  PS_GEOMETRIC = 0x00010000,
  PS_TYPE_MASK = 0x000F0000,
};

struct LOGPEN {
  UINT lopnStyle = PS_SOLID;
  POINT lopnWidth;  // only x is used
  COLORREF lopnColor = 0;
};

struct EXTLOGPEN {
  DWORD elpPenStyle = PS_SOLID;
  DWORD elpWidth = 0;
  UINT elpBrushStyle = 0;
  COLORREF elpColor = 0;
  std::uintptr_t elpHatch = 0;
  DWORD elpNumEntries = 0;
  DWORD elpStyleEntry[1] = {0};
};

struct LOGBRUSH;

// A width of 0 means one pixel. Styles other than solid, null and inside-frame on a pen wider
// than one pixel draw solid, as the system does.
HPEN CreatePen(int style, int width, COLORREF colour);
HPEN CreatePenIndirect(const LOGPEN* pen);
// The brush gives the colour (solid brushes); user styles take `styleCount` dash lengths.
HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD styleCount,
                  const DWORD* styleEntries);

namespace gdi {

struct PenObject : GdiObject {
  DWORD ObjectType() const override { return extended ? OBJ_EXTPEN : OBJ_PEN; }
  static bool Holds(DWORD type) { return type == OBJ_PEN || type == OBJ_EXTPEN; }
  int GetObjectInfo(int size, void* buffer) const override;

  bool extended = false;
  DWORD style = PS_SOLID;  // the full style word, caps and joins included
  int width = 1;           // in pixels, at least 1
  COLORREF colour = 0;
  std::vector<DWORD> userStyle;

  DWORD Kind() const { return style & PS_STYLE_MASK; }
  DWORD EndCap() const { return style & PS_ENDCAP_MASK; }
  DWORD Join() const { return style & PS_JOIN_MASK; }
  bool IsNull() const { return Kind() == PS_NULL; }
  // The dash pattern in pixels (on, off, on, ...); empty for a solid line.
  std::vector<int> DashPattern() const;
};

PenObject* FindPen(HPEN pen);

}  // namespace gdi
}  // namespace win
