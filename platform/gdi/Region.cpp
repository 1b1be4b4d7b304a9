/*
 * Holds sets of pixels as bands of rows, each with a sorted list of spans, and does set arithmetic
 * on them; right and bottom edges are exclusive. A lone rectangle lives in FBounds and FRectSpan
 * with both vectors empty, and Band presents the two forms alike. The set operators first try what
 * the bounds can settle, then fall back on Combine, which sweeps both regions and feeds a
 * RegionBuilder. The builder joins equal neighbouring bands and folds a lone rectangle back to the
 * short form, and operator== relies on that.
 */
#include "platform/gdi/Region.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace win::gdi {
namespace {

constexpr LONG kFar = std::numeric_limits<LONG>::max();

// Corners may come in either order: {10, 5, 0, 0} becomes {0, 0, 10, 5}.
RECT Normalized(const RECT& r) {
  return RECT{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
              std::max(r.top, r.bottom)};
}

bool HasArea(const RECT& r) { return r.left < r.right && r.top < r.bottom; }

// The comparisons are strict, so rectangles that merely touch do not overlap.
bool Overlap(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Encloses(const RECT& outer, const RECT& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

bool Shifts(LONG value, LONG delta) {
  const std::int64_t sum = std::int64_t(value) + delta;
  return sum >= std::numeric_limits<LONG>::min() && sum <= kFar;
}

// The spans where keep(inA, inB) holds, from two sorted lists of disjoint, non-touching spans.
template <class Keep>
void CombineSpans(std::span<const RegionSpan> a, std::span<const RegionSpan> b, Keep keep,
                  std::vector<RegionSpan>& out) {
  // Walks the edges of both lists from left to right; even edge numbers open a span, odd ones
  // close it. For a = [0, 10) and b = [5, 15) the edges are 0, 5, 10 and 15: "or" keeps [0, 15),
  // while "a and not b" keeps [0, 5).
  out.clear();
  const std::size_t na = a.size() * 2, nb = b.size() * 2;
  std::size_t i = 0, j = 0;
  bool inA = false, inB = false;
  LONG start = 0;
  auto edge = [](std::span<const RegionSpan> s, std::size_t k) {
    return k % 2 == 0 ? s[k / 2].left : s[k / 2].right;
  };
  while (i < na || j < nb) {
    const LONG xa = i < na ? edge(a, i) : kFar;
    const LONG xb = j < nb ? edge(b, j) : kFar;
    const LONG x = std::min(xa, xb);
    const bool before = keep(inA, inB);
    // Edges at the same place flip both flags before keep is asked again, so [0, 5) or [5, 10)
    // gives one span without a seam at 5.
    if (xa == x) inA = !inA, ++i;
    if (xb == x) inB = !inB, ++j;
    const bool after = keep(inA, inB);
    if (before == after) continue;
    if (after)
      start = x;
    else
      out.push_back({start, x});
  }
}

// The band sweep shared by every boolean operation.
template <class Keep>
Region Combine(const Region& a, const Region& b, Keep keep) {
  // Cuts the rows at the tops and bottoms of both regions, so that within one strip each has a
  // fixed list of spans. Rows 0..10 against rows 5..15 give the strips 0..5, 5..10 and 10..15.
  RegionBuilder builder;
  std::vector<RegionSpan> spans;
  const std::size_t na = a.BandCount(), nb = b.BandCount();
  std::size_t ia = 0, ib = 0;
  LONG y = std::numeric_limits<LONG>::min();
  while (ia < na || ib < nb) {
    const RegionBand bandA = ia < na ? a.Band(ia) : RegionBand{kFar, kFar, {}};
    const RegionBand bandB = ib < nb ? b.Band(ib) : RegionBand{kFar, kFar, {}};
    // A band that is partly used up still reports its old top, so y must not fall back to it.
    // Where both regions have a gap, y jumps ahead to the next top.
    y = std::max(y, std::min(bandA.top, bandB.top));
    const bool onA = bandA.top <= y;
    const bool onB = bandB.top <= y;
    const LONG next = std::min(onA ? bandA.bottom : bandA.top, onB ? bandB.bottom : bandB.top);
    CombineSpans(onA ? bandA.spans : std::span<const RegionSpan>{},
                 onB ? bandB.spans : std::span<const RegionSpan>{}, keep, spans);
    // Rows with nothing kept get no band; a gap between bands stands for them.
    if (!spans.empty()) builder.AddBand(y, next, spans);
    y = next;
    if (onA && bandA.bottom == y) ++ia;
    if (onB && bandB.bottom == y) ++ib;
  }
  return builder.Finish();
}

// Two rectangles whose union is one rectangle, or nothing.
bool UnionIsRect(const RECT& a, const RECT& b, RECT& result) {
  if (Encloses(a, b)) return result = a, true;
  if (Encloses(b, a)) return result = b, true;
  const bool sameRows = a.top == b.top && a.bottom == b.bottom;
  const bool sameColumns = a.left == b.left && a.right == b.right;
  // Touching is enough here: [0, 5) and [5, 10) over the same rows make [0, 10).
  if (sameRows && a.left <= b.right && b.left <= a.right) {
    result = {std::min(a.left, b.left), a.top, std::max(a.right, b.right), a.bottom};
    return true;
  }
  if (sameColumns && a.top <= b.bottom && b.top <= a.bottom) {
    result = {a.left, std::min(a.top, b.top), a.right, std::max(a.bottom, b.bottom)};
    return true;
  }
  return false;
}

}  // namespace

Region::Region(const RECT& rect) {
  const RECT r = Normalized(rect);
  // A rectangle without area leaves the region empty.
  if (!HasArea(r)) return;
  FBounds = r;
  FRectSpan = {r.left, r.right};
}

Region Region::FromRects(std::span<const RECT> rects) {
  if (rects.empty()) return Region();
  if (rects.size() == 1) return Region(rects[0]);
  // Uniting halves sends each rectangle through about log2(n) unions instead of up to n: eight
  // rectangles take three levels.
  const std::size_t half = rects.size() / 2;
  return FromRects(rects.first(half)) | FromRects(rects.subspan(half));
}

std::size_t Region::SpanEnd(std::size_t band) const {
  // A band records only where its spans begin, so FSpans must stay in band order.
  return band + 1 < FBands.size() ? FBands[band + 1].firstSpan : FSpans.size();
}

std::size_t Region::BandCount() const {
  if (IsEmpty()) return 0;
  return FBands.empty() ? 1 : FBands.size();
}

// The spans point into this region's own storage, so the answer holds only while the region lives
// unchanged. The index must be below BandCount().
RegionBand Region::Band(std::size_t index) const {
  if (FBands.empty()) return {FBounds.top, FBounds.bottom, std::span(&FRectSpan, 1)};
  const BandRecord& band = FBands[index];
  return {band.top, band.bottom,
          std::span(FSpans).subspan(band.firstSpan, SpanEnd(index) - band.firstSpan)};
}

std::size_t Region::RectCount() const { return FBands.empty() ? BandCount() : FSpans.size(); }

std::vector<RECT> Region::Rects() const {
  std::vector<RECT> rects;
  rects.reserve(RectCount());
  ForEachRect([&](const RECT& r) { rects.push_back(r); });
  return rects;
}

bool Region::Contains(LONG x, LONG y) const {
  if (x < FBounds.left || x >= FBounds.right || y < FBounds.top || y >= FBounds.bottom)
    return false;
  if (FBands.empty()) return true;
  // Finds the first band whose top is greater than y, so only the one before it can hold y, and y
  // may still fall in the gap after that band.
  auto band = std::upper_bound(FBands.begin(), FBands.end(), y,
                               [](LONG v, const BandRecord& b) { return v < b.top; });
  if (band == FBands.begin()) return false;
  --band;
  if (y >= band->bottom) return false;
  const RegionBand spans = Band(std::size_t(band - FBands.begin()));
  // The same search across the row: with spans [0, 5) and [10, 15), x = 7 lands on the second,
  // steps back to the first and fails 7 < 5.
  auto span = std::upper_bound(spans.spans.begin(), spans.spans.end(), x,
                               [](LONG v, const RegionSpan& s) { return v < s.left; });
  return span != spans.spans.begin() && x < std::prev(span)->right;
}

bool Region::Intersects(const RECT& rect) const {
  const RECT r = Normalized(rect);
  if (!HasArea(r) || !Overlap(r, FBounds)) return false;
  if (FBands.empty()) return true;
  // Bands are sorted by top, so the scan can stop at the first one that starts at or past the
  // rectangle's bottom.
  for (std::size_t i = 0; i < FBands.size() && FBands[i].top < r.bottom; ++i) {
    if (FBands[i].bottom <= r.top) continue;
    for (const RegionSpan& s : Band(i).spans)
      if (s.left < r.right && r.left < s.right) return true;
  }
  return false;
}

bool Region::ContainsRect(const RECT& rect) const {
  const RECT r = Normalized(rect);
  // A rectangle without area counts as not contained.
  if (!HasArea(r) || !Encloses(FBounds, r)) return false;
  if (FBands.empty()) return true;
  // The rectangle is contained when taking this region away from it leaves nothing.
  return (Region(r) - *this).IsEmpty();
}

bool Region::Offset(LONG dx, LONG dy) {
  if (IsEmpty()) return true;
  // All four bounds are checked before anything moves, so a refusal leaves the region as it was.
  // Bands and spans lie within the bounds and need no check of their own.
  if (!Shifts(FBounds.left, dx) || !Shifts(FBounds.right, dx) || !Shifts(FBounds.top, dy) ||
      !Shifts(FBounds.bottom, dy))
    return false;
  FBounds = {FBounds.left + dx, FBounds.top + dy, FBounds.right + dx, FBounds.bottom + dy};
  // Band hands out this span for a lone rectangle, so it must follow the bounds.
  FRectSpan = {FBounds.left, FBounds.right};
  for (BandRecord& band : FBands) band.top += dy, band.bottom += dy;
  for (RegionSpan& span : FSpans) span.left += dx, span.right += dx;
  return true;
}

Region& Region::operator|=(const Region& other) {
  if (other.IsEmpty() || this == &other) return *this;
  if (IsEmpty()) return *this = other;
  RECT merged;
  if (IsRect() && other.IsRect() && UnionIsRect(FBounds, other.FBounds, merged))
    return *this = Region(merged);
  // Covering the other's bounds is proof only for a plain rectangle, since a banded region may
  // have holes.
  if (IsRect() && Encloses(FBounds, other.FBounds)) return *this;
  if (other.IsRect() && Encloses(other.FBounds, FBounds)) return *this = other;
  return *this = Combine(*this, other, [](bool a, bool b) { return a || b; });
}

Region& Region::operator&=(const Region& other) {
  if (this == &other) return *this;
  if (IsEmpty() || other.IsEmpty() || !Overlap(FBounds, other.FBounds)) return *this = Region();
  if (IsRect() && other.IsRect()) {
    // The overlap test above must come first: for columns [0, 5) and [10, 15) this would build
    // left 10 and right 5, which the constructor would turn round into [5, 10).
    return *this = Region(RECT{std::max(FBounds.left, other.FBounds.left),
                               std::max(FBounds.top, other.FBounds.top),
                               std::min(FBounds.right, other.FBounds.right),
                               std::min(FBounds.bottom, other.FBounds.bottom)});
  }
  if (IsRect() && Encloses(FBounds, other.FBounds)) return *this = other;
  if (other.IsRect() && Encloses(other.FBounds, FBounds)) return *this;
  return *this = Combine(*this, other, [](bool a, bool b) { return a && b; });
}

Region& Region::operator-=(const Region& other) {
  if (this == &other) return *this = Region();
  if (IsEmpty() || other.IsEmpty() || !Overlap(FBounds, other.FBounds)) return *this;
  if (other.IsRect() && Encloses(other.FBounds, FBounds)) return *this = Region();
  return *this = Combine(*this, other, [](bool a, bool b) { return a && !b; });
}

Region& Region::operator^=(const Region& other) {
  if (this == &other) return *this = Region();
  if (other.IsEmpty()) return *this;
  if (IsEmpty()) return *this = other;
  // Regions with disjoint bounds share no pixels, so "exclusive or" equals "or", which has more
  // shortcuts.
  if (!Overlap(FBounds, other.FBounds)) return *this |= other;
  return *this = Combine(*this, other, [](bool a, bool b) { return a != b; });
}

bool operator==(const Region& a, const Region& b) {
  // Compares storage rather than pixels, so equal sets must be stored alike. FRectSpan is left out
  // because it follows from the bounds.
  return a.FBounds == b.FBounds && a.FBands == b.FBands && a.FSpans == b.FSpans;
}

void Region::RecomputeBoundsAndShape() {
  if (FBands.empty()) {
    *this = Region();
    return;
  }
  LONG left = kFar, right = std::numeric_limits<LONG>::min();
  for (std::size_t i = 0; i < FBands.size(); ++i) {
    // Spans are sorted within a band, so its first and last ones give its outer edges.
    left = std::min(left, FSpans[FBands[i].firstSpan].left);
    right = std::max(right, FSpans[SpanEnd(i) - 1].right);
  }
  FBounds = {left, FBands.front().top, right, FBands.back().bottom};
  FRectSpan = {left, right};
  // One band with one span is a plain rectangle. Without dropping the vectors it would compare
  // unequal to the same rectangle built directly.
  if (FBands.size() == 1 && FSpans.size() == 1) {
    FBands.clear();
    FSpans.clear();
  }
}

// Spans of one row may come in any order and may overlap, but rows must come from top to bottom,
// as bands are only added at the end.
void RegionBuilder::AddSpan(LONG y, LONG left, LONG right) {
  if (left >= right) return;
  if (FHasRow && y != FRowY) FlushRow();
  FHasRow = true;
  FRowY = y;
  FRow.push_back({left, right});
}

// An open row is written out first to keep the bands in order. The spans must already be sorted
// and apart, since only FlushRow sorts and merges.
void RegionBuilder::AddBand(LONG top, LONG bottom, std::span<const RegionSpan> spans) {
  FlushRow();
  if (top < bottom) AppendBand(top, bottom, spans);
}

void RegionBuilder::FlushRow() {
  if (!FHasRow) return;
  FHasRow = false;
  std::sort(FRow.begin(), FRow.end(),
            [](const RegionSpan& a, const RegionSpan& b) { return a.left < b.left; });
  std::size_t kept = 0;
  // Merges in place, with kept never ahead of the span being read: [5, 8), [0, 3) and [3, 6) are
  // sorted by left edge and become [0, 8).
  for (const RegionSpan& s : FRow) {
    if (kept > 0 && s.left <= FRow[kept - 1].right)
      FRow[kept - 1].right = std::max(FRow[kept - 1].right, s.right);
    else
      FRow[kept++] = s;
  }
  FRow.resize(kept);
  AppendBand(FRowY, FRowY + 1, FRow);
  FRow.clear();
}

void RegionBuilder::AppendBand(LONG top, LONG bottom, std::span<const RegionSpan> spans) {
  if (spans.empty()) return;
  auto& bands = FResult.FBands;
  auto& allSpans = FResult.FSpans;
  // A band that directly follows one with the same spans only lengthens it, so ten equal rows
  // become one band. The last band's spans run to the end of the list, and comparing both ranges
  // to their ends also compares their lengths.
  if (!bands.empty() && bands.back().bottom == top) {
    const std::size_t first = bands.back().firstSpan;
    if (std::equal(spans.begin(), spans.end(), allSpans.begin() + std::ptrdiff_t(first),
                   allSpans.end())) {
      bands.back().bottom = bottom;
      return;
    }
  }
  // The size is read before the spans go in; the other way round, firstSpan would point past them.
  bands.push_back({top, bottom, allSpans.size()});
  allSpans.insert(allSpans.end(), spans.begin(), spans.end());
}

Region RegionBuilder::Finish() {
  // The last row is still waiting in FRow and would be lost without this.
  FlushRow();
  FResult.RecomputeBoundsAndShape();
  Region result = std::move(FResult);
  // Gives the builder a known empty result after the move, ready for another region.
  FResult = Region();
  return result;
}

}  // namespace win::gdi
