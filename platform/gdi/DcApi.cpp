/*
 * Creates, saves, restores and deletes DCs, and gives access to the attributes in their DCState.
 * The attribute functions pass a pointer to member to the helpers at the top, which look up the
 * handle and answer a failure value when it is bad. Objects named by a state count as selected
 * once for the live state and once for each saved one, so copying a state needs RetainState and
 * dropping one needs ReleaseState.
 */
#include "platform/gdi/DcApi.h"

#include <memory>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/ObjectSelection.h"
#include "platform/gdi/raster/Path.h"

namespace win {
namespace {

using gdi::DeviceContext;
using gdi::FindDC;

// Sets one state field and answers its previous value, or `failure` for a bad DC.
template <class T>
T Exchange(HDC handle, T gdi::DCState::*field, T value, T failure) {
  DeviceContext* dc = FindDC(handle);
  if (!dc) return failure;
  // The old value is copied out before the write because it is the function's answer.
  T previous = dc->state.*field;
  dc->state.*field = value;
  return previous;
}

template <class T>
T Read(HDC handle, T gdi::DCState::*field, T failure) {
  DeviceContext* dc = FindDC(handle);
  return dc ? dc->state.*field : failure;
}

BOOL SetPoint(HDC handle, POINT gdi::DCState::*field, POINT value, POINT* previous) {
  DeviceContext* dc = FindDC(handle);
  if (!dc) return FALSE;
  if (previous) *previous = dc->state.*field;
  dc->state.*field = value;
  return TRUE;
}

BOOL GetPoint(HDC handle, POINT gdi::DCState::*field, POINT* out) {
  DeviceContext* dc = FindDC(handle);
  if (!dc || !out) return FALSE;
  *out = dc->state.*field;
  return TRUE;
}

BOOL OffsetPoint(HDC handle, POINT gdi::DCState::*field, int dx, int dy, POINT* previous) {
  DeviceContext* dc = FindDC(handle);
  if (!dc) return FALSE;
  // p refers to the live field, so the previous value has to be stored before p is assigned. A
  // null previous means the caller does not want it.
  POINT& p = dc->state.*field;
  if (previous) *previous = p;
  p = {p.x + dx, p.y + dy};
  return TRUE;
}

}  // namespace

// The argument is ignored, so the new DC takes nothing from it. The bitmap goes into the state
// before AttachSelectedBitmap, which receives just the DC.
HDC CreateCompatibleDC(HDC) {
  auto dc = std::make_unique<DeviceContext>();
  dc->isMemoryDC = true;
  dc->state.bitmap = gdi::DefaultMemoryBitmap();
  gdi::SelectDefaultObjects(dc->state);
  gdi::AttachSelectedBitmap(*dc);
  return static_cast<HDC>(gdi::RegisterObject(std::move(dc)));
}

BOOL DeleteDC(HDC handle) {
  DeviceContext* dc = FindDC(handle);
  if (!dc) return FALSE;
  // The live state and each saved state hold their own counts, so all are released while the DC
  // still exists; DestroyObject then ends the use of dc.
  gdi::ReleaseState(dc->state);
  for (const gdi::DCState& saved : dc->savedStates) gdi::ReleaseState(saved);
  gdi::DestroyObject(handle);
  return TRUE;
}

int SaveDC(HDC handle) {
  DeviceContext* dc = FindDC(handle);
  if (!dc) return 0;
  // The pushed copy names the same objects as the live state, and RetainState accounts for that
  // second set of references. The first save answers 1.
  dc->savedStates.push_back(dc->state);
  gdi::RetainState(dc->state);
  return int(dc->savedStates.size());
}

BOOL RestoreDC(HDC handle, int level) {
  DeviceContext* dc = FindDC(handle);
  if (!dc) return FALSE;
  const int depth = int(dc->savedStates.size());
  // With three saved states, -1 gives target 3 (the newest) and -3 gives 1; -4 gives 0 and is
  // refused.
  const int target = level < 0 ? depth + level + 1 : level;
  if (level == 0 || target < 1 || target > depth) return FALSE;
  // Discard the states saved above the target, then make the target current.
  while (int(dc->savedStates.size()) > target) {
    gdi::ReleaseState(dc->savedStates.back());
    dc->savedStates.pop_back();
  }
  // The live state's references are released before it is overwritten. Those of the saved state
  // move along with it, so no RetainState is needed. Restoring to level 2 leaves a depth of 1.
  gdi::ReleaseState(dc->state);
  dc->state = std::move(dc->savedStates.back());
  dc->savedStates.pop_back();
  // The restored state may name another bitmap or clip region, so neither the old surface nor the
  // cached clip can be kept.
  gdi::AttachSelectedBitmap(*dc);
  dc->InvalidateEffectiveClip();
  return TRUE;
}

COLORREF SetTextColor(HDC dc, COLORREF c) {
  // The mask clears the top byte, so a stored colour can never equal CLR_INVALID and that answer
  // is unambiguous.
  return Exchange(dc, &gdi::DCState::textColor, c & 0xFFFFFF, CLR_INVALID);
}
COLORREF GetTextColor(HDC dc) { return Read(dc, &gdi::DCState::textColor, CLR_INVALID); }
COLORREF SetBkColor(HDC dc, COLORREF c) {
  return Exchange(dc, &gdi::DCState::bkColor, c & 0xFFFFFF, CLR_INVALID);
}
COLORREF GetBkColor(HDC dc) { return Read(dc, &gdi::DCState::bkColor, CLR_INVALID); }

int SetBkMode(HDC dc, int mode) {
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  return Exchange(dc, &gdi::DCState::bkMode, mode, 0);
}
int GetBkMode(HDC dc) { return Read(dc, &gdi::DCState::bkMode, 0); }

int SetROP2(HDC dc, int rop2) {
  // The codes run without a gap from 1 to 16, so a range test is enough and 0 is free to mean
  // failure.
  if (rop2 < R2_BLACK || rop2 > R2_WHITE) return 0;
  return Exchange(dc, &gdi::DCState::rop2, rop2, 0);
}
int GetROP2(HDC dc) { return Read(dc, &gdi::DCState::rop2, 0); }

int SetArcDirection(HDC dc, int direction) {
  if (direction != AD_COUNTERCLOCKWISE && direction != AD_CLOCKWISE) return 0;
  return Exchange(dc, &gdi::DCState::arcDirection, direction, 0);
}
int GetArcDirection(HDC dc) { return Read(dc, &gdi::DCState::arcDirection, 0); }

int SetPolyFillMode(HDC dc, int mode) {
  if (mode != ALTERNATE && mode != WINDING) return 0;
  return Exchange(dc, &gdi::DCState::polyFillMode, mode, 0);
}
int GetPolyFillMode(HDC dc) { return Read(dc, &gdi::DCState::polyFillMode, 0); }

int SetStretchBltMode(HDC dc, int mode) {
  // The modes are the consecutive values 1 to 4; the STRETCH_ names are aliases and pass too.
  if (mode < BLACKONWHITE || mode > HALFTONE) return 0;
  return Exchange(dc, &gdi::DCState::stretchBltMode, mode, 0);
}
int GetStretchBltMode(HDC dc) { return Read(dc, &gdi::DCState::stretchBltMode, 0); }

// Moving an origin needs no clip invalidation, since clip regions are held in device coordinates.
BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* previous) {
  return SetPoint(dc, &gdi::DCState::windowOrg, POINT{x, y}, previous);
}
BOOL GetWindowOrgEx(HDC dc, POINT* origin) {
  return GetPoint(dc, &gdi::DCState::windowOrg, origin);
}
BOOL OffsetWindowOrgEx(HDC dc, int dx, int dy, POINT* previous) {
  return OffsetPoint(dc, &gdi::DCState::windowOrg, dx, dy, previous);
}
BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* previous) {
  return SetPoint(dc, &gdi::DCState::viewportOrg, POINT{x, y}, previous);
}
BOOL GetViewportOrgEx(HDC dc, POINT* origin) {
  return GetPoint(dc, &gdi::DCState::viewportOrg, origin);
}
BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, POINT* previous) {
  return OffsetPoint(dc, &gdi::DCState::viewportOrg, dx, dy, previous);
}
BOOL SetBrushOrgEx(HDC dc, int x, int y, POINT* previous) {
  return SetPoint(dc, &gdi::DCState::brushOrg, POINT{x, y}, previous);
}
BOOL GetBrushOrgEx(HDC dc, POINT* origin) { return GetPoint(dc, &gdi::DCState::brushOrg, origin); }

BOOL LPtoDP(HDC handle, POINT* points, int count) {
  DeviceContext* dc = FindDC(handle);
  // A null array is accepted when count is zero or negative: the loop does not run and the call
  // succeeds.
  if (!dc || (!points && count > 0)) return FALSE;
  for (int i = 0; i < count; ++i) points[i] = gdi::LogicalToDevice(*dc, points[i]);
  return TRUE;
}

BOOL DPtoLP(HDC handle, POINT* points, int count) {
  DeviceContext* dc = FindDC(handle);
  if (!dc || (!points && count > 0)) return FALSE;
  for (int i = 0; i < count; ++i) points[i] = gdi::DeviceToLogical(*dc, points[i]);
  return TRUE;
}

BOOL MoveToEx(HDC handle, int x, int y, POINT* previous) {
  DeviceContext* dc = FindDC(handle);
  if (!dc) return FALSE;
  if (previous) *previous = dc->state.currentPosition;
  dc->state.currentPosition = {x, y};
  // While recording, the move must reach the path as well, so that the next figure starts at the
  // new position.
  if (dc->pathState == DeviceContext::PathState::Recording) dc->path->MoveTo(POINT{x, y});
  return TRUE;
}

BOOL GetCurrentPositionEx(HDC dc, POINT* position) {
  return GetPoint(dc, &gdi::DCState::currentPosition, position);
}

}  // namespace win
