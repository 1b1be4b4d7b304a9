#pragma once
// A set of pixels, stored as horizontal bands of sorted, disjoint spans. A band is a run of rows
// [top, bottom) that all hold the same spans [left, right). The representation is canonical:
// no empty bands, touching spans merged, vertically touching bands with equal spans merged, so
// two regions hold the same pixels exactly when their data are equal. A region that is a single
// rectangle keeps no band storage at all, which makes the common rectangle cases cheap.

#include <cstddef>
#include <span>
#include <vector>

#include "platform/gdi/WinTypes.h"

namespace win::gdi {

struct RegionSpan {
  LONG left = 0;
  LONG right = 0;  // excluded
  friend bool operator==(const RegionSpan&, const RegionSpan&) = default;
};

struct RegionBand {
  LONG top = 0;
  LONG bottom = 0;  // excluded
  std::span<const RegionSpan> spans;
};

class Region {
 public:
  Region() = default;
  // The pixels of the rectangle; corners in either order. A rectangle without area is empty.
  explicit Region(const RECT& rect);
  static Region FromRects(std::span<const RECT> rects);

  bool IsEmpty() const { return FBounds.left >= FBounds.right; }
  bool IsRect() const { return !IsEmpty() && FBands.empty(); }
  // The smallest rectangle holding every pixel; (0, 0, 0, 0) when empty.
  const RECT& Bounds() const { return FBounds; }

  bool Contains(LONG x, LONG y) const;
  bool Intersects(const RECT& rect) const;
  bool ContainsRect(const RECT& rect) const;

  // Moves every pixel; answers false, leaving the region as it was, when a pixel would leave the
  // coordinate range.
  bool Offset(LONG dx, LONG dy);
  void Clear() { *this = Region(); }

  Region& operator|=(const Region& other);
  Region& operator&=(const Region& other);
  Region& operator-=(const Region& other);
  Region& operator^=(const Region& other);
  friend Region operator|(Region a, const Region& b) { return a |= b; }
  friend Region operator&(Region a, const Region& b) { return a &= b; }
  friend Region operator-(Region a, const Region& b) { return a -= b; }
  friend Region operator^(Region a, const Region& b) { return a ^= b; }
  friend bool operator==(const Region& a, const Region& b);

  // Bands from top to bottom; a rectangle is one band with one span.
  std::size_t BandCount() const;
  RegionBand Band(std::size_t index) const;
  template <class F>
  void ForEachBand(F&& visit) const {
    for (std::size_t i = 0, n = BandCount(); i < n; ++i) visit(Band(i));
  }
  // The region as disjoint rectangles, one per span of each band, top to bottom, left to right.
  template <class F>
  void ForEachRect(F&& visit) const {
    ForEachBand([&](const RegionBand& band) {
      for (const RegionSpan& s : band.spans) visit(RECT{s.left, band.top, s.right, band.bottom});
    });
  }
  std::vector<RECT> Rects() const;
  std::size_t RectCount() const;

 private:
  friend class RegionBuilder;
  struct BandRecord {
    LONG top = 0;
    LONG bottom = 0;
    std::size_t firstSpan = 0;  // the band's spans run up to the next band's firstSpan
    friend bool operator==(const BandRecord&, const BandRecord&) = default;
  };
  std::size_t SpanEnd(std::size_t band) const;
  void RecomputeBoundsAndShape();

  RECT FBounds;
  // Empty for the empty region and for a single rectangle (then FRectSpan mirrors FBounds).
  std::vector<BandRecord> FBands;
  std::vector<RegionSpan> FSpans;
  RegionSpan FRectSpan;
};

// Builds a region from rows given top to bottom. Spans of one row may come in any order and may
// overlap; the builder sorts and merges them.
class RegionBuilder {
 public:
  // Adds the pixels [left, right) of row y. Rows must not decrease from one call to the next.
  void AddSpan(LONG y, LONG left, LONG right);
  // Adds the same spans for rows [top, bottom): `spans` sorted and disjoint. `top` must not be
  // above a row already added.
  void AddBand(LONG top, LONG bottom, std::span<const RegionSpan> spans);
  Region Finish();

 private:
  void FlushRow();
  void AppendBand(LONG top, LONG bottom, std::span<const RegionSpan> spans);

  Region FResult;
  bool FHasRow = false;
  LONG FRowY = 0;
  std::vector<RegionSpan> FRow;
};

}  // namespace win::gdi
