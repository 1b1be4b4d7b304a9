#pragma once
// One axis of a blit: which source pixels each destination pixel stands for. Only destination
// pixels that are visible (inside the clip box) and whose source lies inside the source are
// mapped, so the cost follows what is drawn, whatever extents the caller gave.

#include <cstdint>
#include <vector>

#include "platform/gdi/WinTypes.h"

namespace win::gdi {

struct BlitAxis {
  enum class Shape {
    General,
    Identity,   // map[i] == map[0] + i
    Halving,    // map[i] == map[0] + 2i, each pixel standing for two
    Replicate,  // each source pixel stands behind `factor` destination pixels
  };
  // Destination pixels [first, first + count) in surface coordinates.
  LONG first = 0;
  LONG count = 0;
  // For each of them, the source pixels [map[i], mapEnd[i]) it stands for.
  std::vector<LONG> map;
  std::vector<LONG> mapEnd;
  Shape shape = Shape::General;
  LONG factor = 1;
  // Replicate: the destination pixels of map[0]'s run that lie before `first`.
  LONG phase = 0;
  // The source runs the other way (opposite signs of the extents).
  bool mirrored = false;
  // The most source pixels one destination pixel stands for.
  LONG widest = 0;

  bool Empty() const { return count <= 0; }
  // Every destination pixel stands for exactly one source pixel.
  bool Single() const { return widest <= 1; }
  // Replicate: the phase of destination pixel i.
  LONG PhaseAt(std::size_t i) const { return LONG((phase + LONG(i)) % factor); }
};

// Destination pixels from `dstOrigin` over `dstExtent` (a negative extent covers
// origin + extent + 1 .. origin) from source pixels from `srcOrigin` over `srcExtent` (likewise),
// each destination pixel i of the extent standing for source pixels
// [floor(i * sw / dw), max(floor((i + 1) * sw / dw), that + 1)), mirrored when the signs differ.
// Only destination pixels in [visibleFrom, visibleTo) whose source lies in [0, sourceSize) are
// mapped. Computed in 64 bits: any origins and extents are safe.
BlitAxis MakeBlitAxis(std::int64_t dstOrigin, LONG dstExtent, std::int64_t srcOrigin,
                      LONG srcExtent, LONG sourceSize, LONG visibleFrom, LONG visibleTo);
// The visible part of a destination that reads no source: `first` and `count` only.
BlitAxis MakeFillAxis(std::int64_t dstOrigin, LONG dstExtent, LONG visibleFrom, LONG visibleTo);

}  // namespace win::gdi
