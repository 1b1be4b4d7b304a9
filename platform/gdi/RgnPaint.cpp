/*
 * Paints regions given by handle onto a DC. FillRgn, PaintRgn and FrameRgn go through
 * PaintWithBrush, which turns the brush into an ink, lets an optional function reshape the region
 * and hands both to PaintLogicalRegion. InvertRgn needs no brush and calls that directly.
 */
#include "platform/gdi/RgnPaint.h"

#include "platform/gdi/DcApi.h"
#include "platform/gdi/Painter.h"
#include "platform/gdi/RegionApi.h"

namespace win {
namespace {

using gdi::Region;

BOOL PaintWithBrush(HDC handle, HRGN rgn, HBRUSH brush, int rop2,
                    Region (*shape)(const Region&, int, int), int width, int height) {
  gdi::DrawTarget dc(handle);
  const Region* region = gdi::FindRegion(rgn);
  if (!dc || !region) return FALSE;
  gdi::Ink ink;
  // When the brush yields no ink, nothing is painted and the call still succeeds.
  if (!gdi::BrushInk(*dc, gdi::ResolveBrush(brush), ink)) return TRUE;
  ink.rop2 = rop2;
  gdi::PaintLogicalRegion(*dc, shape ? shape(*region, width, height) : *region, ink);
  return TRUE;
}

Region Shifted(const Region& region, LONG dx, LONG dy) {
  Region moved = region;
  moved.Offset(dx, dy);
  return moved;
}

// The region minus the pixels that stay inside it when moved up to `width` columns or `height`
// rows either way.
Region Frame(const Region& region, int width, int height) {
  Region inner = region;
  // Columns [0, 10) with width 2 shrink to [1, 9), then [2, 8), leaving 0, 1, 8 and 9 as the
  // frame. Every distance is tried because a single shift by `width` could jump over a narrower
  // gap.
  for (int d = 1; d <= width; ++d) inner &= Shifted(region, d, 0) & Shifted(region, -d, 0);
  for (int d = 1; d <= height; ++d) inner &= Shifted(region, 0, d) & Shifted(region, 0, -d);
  return region - inner;
}

}  // namespace

BOOL FillRgn(HDC dc, HRGN rgn, HBRUSH brush) {
  return PaintWithBrush(dc, rgn, brush, R2_COPYPEN, nullptr, 0, 0);
}

BOOL PaintRgn(HDC handle, HRGN rgn) {
  gdi::DeviceContext* dc = gdi::FindDC(handle);
  if (!dc) return FALSE;
  return PaintWithBrush(handle, rgn, dc->state.brush, dc->state.rop2, nullptr, 0, 0);
}

BOOL FrameRgn(HDC dc, HRGN rgn, HBRUSH brush, int width, int height) {
  if (width < 0 || height < 0) return FALSE;
  return PaintWithBrush(dc, rgn, brush, R2_COPYPEN, Frame, width, height);
}

BOOL InvertRgn(HDC handle, HRGN rgn) {
  gdi::DrawTarget dc(handle);
  const Region* region = gdi::FindRegion(rgn);
  if (!dc || !region) return FALSE;
  gdi::Ink ink;
  ink.rop2 = R2_NOT;
  gdi::PaintLogicalRegion(*dc, *region, ink);
  return TRUE;
}

}  // namespace win
