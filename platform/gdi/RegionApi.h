#pragma once
// The system's region functions over HRGN handles. A region handle is a RegionObject in the
// graphics object table (GdiObjects.h) and is freed with DeleteObject.

#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/Region.h"
#include "platform/gdi/WinTypes.h"

namespace win {

// CombineRgn modes.
enum : int {
  RGN_AND = 1,
  RGN_OR = 2,
  RGN_XOR = 3,
  RGN_DIFF = 4,
  RGN_COPY = 5,
};

// What region functions answer about the resulting region.
enum : int {
  ERROR = 0,
  NULLREGION = 1,
  SIMPLEREGION = 2,
  COMPLEXREGION = 3,
};

namespace gdi {

struct RegionObject : GdiObject {
  DWORD ObjectType() const override { return OBJ_REGION; }
  static bool Holds(DWORD type) { return type == OBJ_REGION; }
  Region region;
};

// The region behind a handle, or nullptr for 0, a stale handle or another kind of object.
Region* FindRegion(HRGN rgn);
// A new handle owning `region`.
HRGN CreateRegionHandle(Region region);
// NULLREGION, SIMPLEREGION or COMPLEXREGION.
int RegionComplexity(const Region& region);

}  // namespace gdi

HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* rect);
HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
HRGN CreateEllipticRgnIndirect(const RECT* rect);
HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int cornerWidth,
                        int cornerHeight);
HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode);
HRGN CreatePolyPolygonRgn(const POINT* points, const INT* counts, int polygonCount, int fillMode);

// `dst` receives a op b (b is ignored for RGN_COPY); dst may be a or b.
int CombineRgn(HRGN dst, HRGN a, HRGN b, int mode);
int OffsetRgn(HRGN rgn, int dx, int dy);
BOOL PtInRegion(HRGN rgn, int x, int y);
// TRUE when any pixel of the rectangle lies in the region.
BOOL RectInRegion(HRGN rgn, const RECT* rect);
int GetRgnBox(HRGN rgn, RECT* box);
BOOL EqualRgn(HRGN a, HRGN b);
BOOL SetRectRgn(HRGN rgn, int left, int top, int right, int bottom);

struct RGNDATAHEADER {
  DWORD dwSize = sizeof(RGNDATAHEADER);
  DWORD iType = 1;  // RDH_RECTANGLES
  DWORD nCount = 0;
  DWORD nRgnSize = 0;
  RECT rcBound;
};

// The region as a header followed by nCount RECTs. With a null buffer answers the size in bytes
// needed; with a buffer smaller than that answers 0 and copies nothing; else the size written.
DWORD GetRegionData(HRGN rgn, DWORD size, void* buffer);

}  // namespace win
