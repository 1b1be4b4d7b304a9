/*
 * Puts Region values behind HRGN handles. The creating calls build a Region and pass it to
 * CreateRegionHandle, which stores it in the object table; the other calls find it again through
 * FindRegion and read or change it in place. A handle that names no region makes them answer
 * ERROR, FALSE or 0. CombineRgn, OffsetRgn and GetRgnBox end in RegionComplexity, so their success
 * is nonzero even for an empty region.
 */
#include "platform/gdi/RegionApi.h"

#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "platform/gdi/raster/Shapes.h"

namespace win {
namespace gdi {

// Points into the object itself, not at a copy, so writing through the result changes the region
// behind the handle. The pointer must not be kept beyond the object's life.
Region* FindRegion(HRGN rgn) {
  RegionObject* object = FindObjectAs<RegionObject>(rgn);
  return object ? &object->region : nullptr;
}

HRGN CreateRegionHandle(Region region) {
  auto object = std::make_unique<RegionObject>();
  object->region = std::move(region);
  return static_cast<HRGN>(RegisterObject(std::move(object)));
}

int RegionComplexity(const Region& region) {
  // Emptiness is tested first because IsRect is false for an empty region, which would otherwise
  // come out as COMPLEXREGION.
  if (region.IsEmpty()) return NULLREGION;
  return region.IsRect() ? SIMPLEREGION : COMPLEXREGION;
}

}  // namespace gdi

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  return gdi::CreateRegionHandle(gdi::Region(RECT{left, top, right, bottom}));
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
  return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : nullptr;
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom) {
  return gdi::CreateRegionHandle(gdi::EllipseRegion(RECT{left, top, right, bottom}));
}

HRGN CreateEllipticRgnIndirect(const RECT* rect) {
  return rect ? CreateEllipticRgn(rect->left, rect->top, rect->right, rect->bottom) : nullptr;
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int cornerWidth,
                        int cornerHeight) {
  return gdi::CreateRegionHandle(
      gdi::RoundRectRegion(RECT{left, top, right, bottom}, cornerWidth, cornerHeight));
}

namespace {

bool ValidFillMode(int mode) { return mode == ALTERNATE || mode == WINDING; }

}  // namespace

HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode) {
  // The count test also stops a negative count, which the cast below would turn into an enormous
  // span length.
  if (points == nullptr || count < 2 || !ValidFillMode(fillMode)) return nullptr;
  return gdi::CreateRegionHandle(
      gdi::PolygonRegion(std::span(points, std::size_t(count)), fillMode));
}

HRGN CreatePolyPolygonRgn(const POINT* points, const INT* counts, int polygonCount, int fillMode) {
  if (points == nullptr || counts == nullptr || polygonCount <= 0 || !ValidFillMode(fillMode))
    return nullptr;
  // The polygons lie back to back in `points`: counts {3, 4} give a total of 7, so the span covers
  // points[0] to points[6]. One count below 2 refuses the whole call.
  std::size_t total = 0;
  for (int i = 0; i < polygonCount; ++i) {
    if (counts[i] < 2) return nullptr;
    total += std::size_t(counts[i]);
  }
  return gdi::CreateRegionHandle(gdi::PolyPolygonRegion(
      std::span(points, total), std::span(counts, std::size_t(polygonCount)), fillMode));
}

int CombineRgn(HRGN dst, HRGN a, HRGN b, int mode) {
  gdi::Region* target = gdi::FindRegion(dst);
  const gdi::Region* first = gdi::FindRegion(a);
  if (target == nullptr || first == nullptr) return ERROR;
  // Comes before the lookup of b, which would fail the copy when b is 0.
  if (mode == RGN_COPY) {
    *target = *first;
    return gdi::RegionComplexity(*target);
  }
  const gdi::Region* second = gdi::FindRegion(b);
  if (second == nullptr) return ERROR;
  // Each operator builds its result in a separate Region before the assignment, which is why dst
  // may be a or b. An unknown mode leaves dst unchanged.
  switch (mode) {
    case RGN_AND:
      *target = *first & *second;
      break;
    case RGN_OR:
      *target = *first | *second;
      break;
    case RGN_XOR:
      *target = *first ^ *second;
      break;
    case RGN_DIFF:
      *target = *first - *second;
      break;
    default:
      return ERROR;
  }
  return gdi::RegionComplexity(*target);
}

int OffsetRgn(HRGN rgn, int dx, int dy) {
  gdi::Region* region = gdi::FindRegion(rgn);
  if (region == nullptr || !region->Offset(dx, dy)) return ERROR;
  return gdi::RegionComplexity(*region);
}

BOOL PtInRegion(HRGN rgn, int x, int y) {
  const gdi::Region* region = gdi::FindRegion(rgn);
  return region && region->Contains(x, y) ? TRUE : FALSE;
}

BOOL RectInRegion(HRGN rgn, const RECT* rect) {
  const gdi::Region* region = gdi::FindRegion(rgn);
  return region && rect && region->Intersects(*rect) ? TRUE : FALSE;
}

int GetRgnBox(HRGN rgn, RECT* box) {
  const gdi::Region* region = gdi::FindRegion(rgn);
  if (region == nullptr || box == nullptr) return ERROR;
  *box = region->Bounds();
  return gdi::RegionComplexity(*region);
}

BOOL EqualRgn(HRGN a, HRGN b) {
  const gdi::Region* first = gdi::FindRegion(a);
  const gdi::Region* second = gdi::FindRegion(b);
  if (first == nullptr || second == nullptr) return FALSE;
  // Works on pixels, however each region was built, because the stored form is canonical.
  return *first == *second ? TRUE : FALSE;
}

BOOL SetRectRgn(HRGN rgn, int left, int top, int right, int bottom) {
  gdi::Region* region = gdi::FindRegion(rgn);
  if (region == nullptr) return FALSE;
  *region = gdi::Region(RECT{left, top, right, bottom});
  return TRUE;
}

DWORD GetRegionData(HRGN rgn, DWORD size, void* buffer) {
  const gdi::Region* region = gdi::FindRegion(rgn);
  if (region == nullptr) return 0;
  const std::vector<RECT> rects = region->Rects();
  const std::size_t needed = sizeof(RGNDATAHEADER) + rects.size() * sizeof(RECT);
  // Answered before `size` is looked at, so a caller asking for the size may pass 0. Two
  // rectangles need 64 bytes: 32 for the header and 16 for each RECT.
  if (buffer == nullptr) return DWORD(needed);
  if (size < needed) return 0;
  RGNDATAHEADER header;
  header.nCount = DWORD(rects.size());
  header.nRgnSize = DWORD(rects.size() * sizeof(RECT));
  header.rcBound = region->Bounds();
  auto* out = static_cast<unsigned char*>(buffer);
  std::memcpy(out, &header, sizeof header);
  // An empty region is written as a header alone; the test keeps a possibly null rects.data() away
  // from memcpy.
  if (!rects.empty()) std::memcpy(out + sizeof header, rects.data(), header.nRgnSize);
  return DWORD(needed);
}

}  // namespace win
