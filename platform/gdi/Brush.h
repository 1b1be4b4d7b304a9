#pragma once
// Brushes: solid, hatched, pattern (a copy of a bitmap, tiled from the brush origin) and hollow.

#include <cstdint>
#include <vector>

#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/WinTypes.h"

namespace win {

enum : UINT {
  BS_SOLID = 0,
  BS_NULL = 1,
  BS_HOLLOW = BS_NULL,
  BS_HATCHED = 2,
  BS_PATTERN = 3,
  BS_DIBPATTERN = 5,
  BS_DIBPATTERNPT = 6,
  BS_PATTERN8X8 = 7,
};

enum : int {
  HS_HORIZONTAL = 0,  // -----
  HS_VERTICAL = 1,    // |||||
  HS_FDIAGONAL = 2,   // \\\\\ (top left to bottom right)
  HS_BDIAGONAL = 3,   // ///// (bottom left to top right)
  HS_CROSS = 4,       // +++++
  HS_DIAGCROSS = 5,   // xxxxx
};

struct LOGBRUSH {
  UINT lbStyle = BS_SOLID;
  COLORREF lbColor = 0;
  std::uintptr_t lbHatch = 0;  // hatch style, or the HBITMAP of a pattern brush
};

HBRUSH CreateSolidBrush(COLORREF colour);
HBRUSH CreateHatchBrush(int hatch, COLORREF colour);
// Copies the bitmap now, so the caller may delete it afterwards. A monochrome bitmap paints its
// 0 bits in the DC's text colour and its 1 bits in the background colour.
HBRUSH CreatePatternBrush(HBITMAP bitmap);
HBRUSH CreateBrushIndirect(const LOGBRUSH* brush);

namespace gdi {

struct BrushObject : GdiObject {
  DWORD ObjectType() const override { return OBJ_BRUSH; }
  static bool Holds(DWORD type) { return type == OBJ_BRUSH; }
  int GetObjectInfo(int size, void* buffer) const override;

  LOGBRUSH info;
  // BS_PATTERN: the copied pixels (0x00RRGGBB), patternWidth x patternHeight, top row first.
  std::vector<std::uint32_t> pattern;
  LONG patternWidth = 0;
  LONG patternHeight = 0;
  bool patternMonochrome = false;
};

BrushObject* FindBrush(HBRUSH brush);

}  // namespace gdi
}  // namespace win
