#pragma once
// Fills closed polylines with the top-left rule: pixel (x, y) is the point (x, y); a point on a
// left or top edge is inside, one on a right or bottom edge is outside.

#include <span>
#include <vector>

#include "platform/gdi/Region.h"
#include "platform/gdi/raster/Path.h"

namespace win::gdi {

// Each contour is closed implicitly (its last point joins its first). Only the rows and columns
// of `clip` are filled.
Region ScanContours(std::span<const std::vector<PathPoint>> contours, int fillMode,
                    const RECT& clip = kWholePlane);

}  // namespace win::gdi
