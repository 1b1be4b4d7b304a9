#pragma once
// Wide strokes: every pixel within half the pen width of a polyline, which gives round caps and
// round joins. Rows are sampled with the top-left rule, so a horizontal stroke of width w covers
// exactly w rows and a vertical one w columns.

#include <span>
#include <vector>

#include "platform/gdi/Region.h"
#include "platform/gdi/raster/Path.h"

namespace win::gdi {

// Only the rows and columns of `clip` are rasterised.
Region StrokePolylines(std::span<const std::vector<PathPoint>> polylines, double width,
                       const RECT& clip = kWholePlane);

}  // namespace win::gdi
