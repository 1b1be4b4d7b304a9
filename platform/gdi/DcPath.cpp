/*
 * Records a path on a DC and then paints it or turns it into a region. The DC's pathState goes
 * from None to Recording in BeginPath and to Closed in EndPath; the consuming calls take the path
 * through TakeClosedPath, which returns the state to None. Figures are kept in logical
 * coordinates.
 */
#include "platform/gdi/DcPath.h"

#include <memory>

#include "platform/gdi/Painter.h"
#include "platform/gdi/RegionApi.h"
#include "platform/gdi/raster/Path.h"

namespace win {
namespace {

using gdi::DeviceContext;
using PathState = DeviceContext::PathState;

// The closed path of a DC, taken out of it; null when there is none.
std::unique_ptr<gdi::Path> TakeClosedPath(DeviceContext& dc) {
  // Ownership passes to the caller, so a closed path serves one operation: a second FillPath finds
  // nothing and answers FALSE.
  if (dc.pathState != PathState::Closed || !dc.path) return nullptr;
  dc.pathState = PathState::None;
  return std::move(dc.path);
}

BOOL PaintPath(HDC handle, bool fill, bool stroke) {
  gdi::DrawTarget dc(handle);
  if (!dc) return FALSE;
  std::unique_ptr<gdi::Path> path = TakeClosedPath(*dc);
  if (!path) return FALSE;
  const gdi::PenObject* pen = gdi::FindPen(dc->state.pen);
  gdi::Ink penInk;
  // pen is dereferenced only when hasPen is set, which needs both a stroke request and an ink from
  // PenInk.
  const bool hasPen = stroke && gdi::PenInk(*dc, penInk);
  const RECT clip = gdi::LogicalClipBox(*dc);
  const gdi::Region outline = hasPen ? path->Stroke(pen->width, clip) : gdi::Region();
  gdi::Ink brushInk;
  if (fill && gdi::BrushInk(*dc, dc->state.brush, brushInk)) {
    // The outline's pixels are cut out of the fill so that a ROP2 acts once on each pixel; without
    // a stroke the outline is empty.
    gdi::PaintLogicalRegion(*dc, path->ToRegion(dc->state.polyFillMode, clip) - outline, brushInk);
  }
  if (hasPen) gdi::PaintLogicalRegion(*dc, outline, penInk);
  return TRUE;
}

}  // namespace

BOOL BeginPath(HDC handle) {
  DeviceContext* dc = gdi::FindDC(handle);
  if (!dc) return FALSE;
  dc->path = std::make_unique<gdi::Path>();
  // The path starts at the current position so that a LineTo straight after BeginPath has a
  // starting point.
  dc->path->MoveTo(dc->state.currentPosition);
  dc->pathState = PathState::Recording;
  return TRUE;
}

BOOL EndPath(HDC handle) {
  DeviceContext* dc = gdi::FindDC(handle);
  if (!dc || dc->pathState != PathState::Recording) return FALSE;
  dc->pathState = PathState::Closed;
  return TRUE;
}

BOOL AbortPath(HDC handle) {
  DeviceContext* dc = gdi::FindDC(handle);
  if (!dc) return FALSE;
  dc->path.reset();
  dc->pathState = PathState::None;
  return TRUE;
}

BOOL CloseFigure(HDC handle) {
  DeviceContext* dc = gdi::FindDC(handle);
  if (!dc || dc->pathState != PathState::Recording) return FALSE;
  dc->path->CloseFigure();
  return TRUE;
}

BOOL StrokePath(HDC dc) { return PaintPath(dc, false, true); }
BOOL FillPath(HDC dc) { return PaintPath(dc, true, false); }
BOOL StrokeAndFillPath(HDC dc) { return PaintPath(dc, true, true); }

HRGN PathToRegion(HDC handle) {
  DeviceContext* dc = gdi::FindDC(handle);
  if (!dc) return nullptr;
  std::unique_ptr<gdi::Path> path = TakeClosedPath(*dc);
  if (!path) return nullptr;
  // No clip box is passed here, unlike in PaintPath, so the DC's clip does not limit the region.
  gdi::Region region = path->ToRegion(dc->state.polyFillMode);
  if (region.IsEmpty()) return nullptr;
  // Mapping (0, 0) gives the shift from logical to device: windowOrg (10, 0) and viewportOrg (0,
  // 5) give (-10, 5).
  const POINT device = gdi::LogicalToDevice(*dc, POINT{0, 0});
  region.Offset(device.x, device.y);
  return gdi::CreateRegionHandle(std::move(region));
}

}  // namespace win
