#include "platform/gdi/raster/LineDda.h"

#include "platform/gdi/raster/Shapes.h"

namespace win {

BOOL LineDDA(int x1, int y1, int x2, int y2, LINEDDAPROC proc, LPARAM data) {
  if (proc == nullptr) return FALSE;
  gdi::ForEachCosmeticLinePoint(POINT{x1, y1}, POINT{x2, y2},
                                [&](POINT p) { proc(p.x, p.y, data); });
  return TRUE;
}

}  // namespace win
