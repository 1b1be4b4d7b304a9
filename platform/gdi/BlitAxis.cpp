/*
 * Builds a table for one axis of a blit, giving the source range for each destination pixel that
 * is both visible and backed by source. MakeBlitAxis walks the visible pixels and fills map and
 * mapEnd, and FindShape then classifies the finished table. MakeFillAxis leaves both tables empty,
 * so its Identity shape says nothing about a source.
 */
#include "platform/gdi/BlitAxis.h"

#include <algorithm>
#include <cstdint>

namespace win::gdi {
namespace {

using Wide = std::int64_t;

// Widens before negating, since the lowest LONG has no positive counterpart in its own type.
Wide Magnitude(LONG extent) { return extent < 0 ? -Wide(extent) : Wide(extent); }

// The first pixel an extent covers.
Wide FirstOf(Wide origin, LONG extent) { return extent < 0 ? origin + extent + 1 : origin; }

// Mirrored and empty axes stay General, because the other shapes describe only forward runs.
// `skipped` counts the extent's pixels before the first mapped one.
void FindShape(BlitAxis& axis, Wide dw, Wide sw, Wide skipped) {
  for (std::size_t i = 0; i < axis.map.size(); ++i) {
    axis.widest = std::max(axis.widest, axis.mapEnd[i] - axis.map[i]);
  }
  if (axis.mirrored || axis.Empty()) return;
  if (dw == sw) {
    axis.shape = BlitAxis::Shape::Identity;
  } else if (sw == 2 * dw) {
    axis.shape = BlitAxis::Shape::Halving;
  } else if (dw % sw == 0) {
    axis.shape = BlitAxis::Shape::Replicate;
    axis.factor = LONG(dw / sw);
    // Stretching 4 to 12 gives factor 3; with 4 pixels skipped, the first mapped pixel is the
    // second of its run, so phase is 1.
    axis.phase = LONG(skipped % axis.factor);
  }
}

}  // namespace

BlitAxis MakeBlitAxis(Wide dstOrigin, LONG dstExtent, Wide srcOrigin, LONG srcExtent,
                      LONG sourceSize, LONG visibleFrom, LONG visibleTo) {
  BlitAxis axis;
  const Wide dw = Magnitude(dstExtent), sw = Magnitude(srcExtent);
  if (dw == 0 || sw == 0) return axis;
  const Wide dstFirst = FirstOf(dstOrigin, dstExtent);
  const Wide srcFirst = FirstOf(srcOrigin, srcExtent);
  axis.mirrored = (dstExtent < 0) != (srcExtent < 0);
  const Wide from = std::max<Wide>(dstFirst, visibleFrom);
  const Wide to = std::min<Wide>(dstFirst + dw, visibleTo);
  if (from >= to) return axis;
  axis.map.reserve(std::size_t(to - from));
  axis.mapEnd.reserve(std::size_t(to - from));
  // Both ends of the source range move monotonically with the destination pixel, so the pixels
  // whose source lies inside form one run.
  for (Wide p = from; p < to; ++p) {
    const Wide i = p - dstFirst;
    Wide first = i * sw / dw;
    // An enlargement can give an empty range, so at least one pixel is kept: 2 to 4 turns pixel
    // 0's [0, 0) into [0, 1). Shrinking 5 to 2 gives [0, 2) and [2, 5).
    Wide end = std::max((i + 1) * sw / dw, first + 1);
    if (axis.mirrored) {
      // Reflects the half-open range within the extent: with sw = 4, [0, 1) becomes [3, 4).
      const Wide mirroredFirst = sw - end;
      end = sw - first;
      first = mirroredFirst;
    }
    first += srcFirst;
    end += srcFirst;
    if (first < 0 || end > sourceSize) {
      // Before the run starts, later pixels may still fall inside the source; once it has started,
      // the first miss ends it.
      if (axis.map.empty()) continue;
      break;
    }
    if (axis.map.empty()) axis.first = LONG(p);
    axis.map.push_back(LONG(first));
    axis.mapEnd.push_back(LONG(end));
  }
  axis.count = LONG(axis.map.size());
  FindShape(axis, dw, sw, Wide(axis.first) - dstFirst);
  return axis;
}

BlitAxis MakeFillAxis(Wide dstOrigin, LONG dstExtent, LONG visibleFrom, LONG visibleTo) {
  BlitAxis axis;
  const Wide first = std::max<Wide>(FirstOf(dstOrigin, dstExtent), visibleFrom);
  const Wide end = std::min<Wide>(FirstOf(dstOrigin, dstExtent) + Magnitude(dstExtent), visibleTo);
  if (first >= end) return axis;
  axis.first = LONG(first);
  axis.count = LONG(end - first);
  axis.shape = BlitAxis::Shape::Identity;
  return axis;
}

}  // namespace win::gdi
