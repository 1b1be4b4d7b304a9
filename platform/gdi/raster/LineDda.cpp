/*
 * Walks the steps of a CosmeticLineSteps in order and passes each point to the callback; a null
 * callback gives FALSE.
 */
#include "platform/gdi/raster/LineDda.h"

#include "platform/gdi/raster/Shapes.h"

namespace win {

BOOL LineDDA(int x1, int y1, int x2, int y2, LINEDDAPROC proc, LPARAM data) {
  if (proc == nullptr) return FALSE;
  const gdi::CosmeticLineSteps line(POINT{x1, y1}, POINT{x2, y2});
  for (std::int64_t step = 0; step < line.Count(); ++step) {
    const POINT p = line.At(step);
    proc(p.x, p.y, data);
  }
  return TRUE;
}

}  // namespace win
