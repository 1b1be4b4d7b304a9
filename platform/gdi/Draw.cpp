/*
 * Draws rectangles, shapes, lines and single pixels. While a path is being recorded, the shape and
 * line calls add a figure to it and paint nothing; FillRect, FrameRect, InvertRect and the pixel
 * calls ignore the path. Otherwise a filled shape becomes an interior and an outline region in
 * logical coordinates, which PaintShape paints with the DC's brush and pen. One-pixel dashed pens
 * take a separate route on straight edges, where PaintStyledSegments walks the line pixel by
 * pixel. The calls that draw from the current position also move it, recording or not.
 */
#include "platform/gdi/Draw.h"

#include <algorithm>
#include <span>
#include <vector>

#include "platform/gdi/DcApi.h"
#include "platform/gdi/Painter.h"
#include "platform/gdi/raster/Path.h"
#include "platform/gdi/raster/Shapes.h"
#include "platform/rtl/Saturate.h"

namespace win {
namespace {

using gdi::DeviceContext;
using gdi::DrawTarget;
using gdi::Ink;
using gdi::Region;

// Callers may give the corners in any order; the shape code below receives left <= right and top
// <= bottom.
RECT Normalised(int left, int top, int right, int bottom) {
  return {std::min(left, right), std::min(top, bottom), std::max(left, right),
          std::max(top, bottom)};
}

bool Recording(const DeviceContext& dc) {
  return dc.pathState == DeviceContext::PathState::Recording;
}

const gdi::PenObject* CurrentPen(const DeviceContext& dc) { return gdi::FindPen(dc.state.pen); }

// Without a pen the default StrokeShape is answered, so the callers test HasPen before they stroke
// with it.
gdi::StrokeShape PenShape(const DeviceContext& dc) {
  const gdi::PenObject* pen = CurrentPen(dc);
  gdi::StrokeShape shape;
  if (pen) {
    shape.width = pen->width;
    shape.insideFrame = pen->Kind() == PS_INSIDEFRAME;
  }
  return shape;
}

bool HasPen(const DeviceContext& dc) {
  const gdi::PenObject* pen = CurrentPen(dc);
  return pen && !pen->IsNull();
}

// A one-pixel pen with dashes or dots.
bool IsStyledCosmetic(const DeviceContext& dc) {
  const gdi::PenObject* pen = CurrentPen(dc);
  // A true answer guarantees a pen with a non-empty dash pattern, which PaintStyledSegments and
  // DashWalker::Step rely on.
  return pen && pen->width == 1 && !pen->IsNull() && !pen->DashPattern().empty();
}

void PaintInterior(DeviceContext& dc, const Region& interior) {
  Ink brush;
  // When BrushInk answers false there is nothing to paint with, and the interior keeps its pixels.
  if (gdi::BrushInk(dc, dc.state.brush, brush)) gdi::PaintLogicalRegion(dc, interior, brush);
}

void PaintOutline(DeviceContext& dc, const Region& outline) {
  Ink pen;
  if (gdi::PenInk(dc, pen)) gdi::PaintLogicalRegion(dc, outline, pen);
}

// Interior first, without the outline's pixels, so that each pixel is painted once even under
// a ROP2 such as R2_XORPEN.
void PaintShape(DeviceContext& dc, const Region& interior, const Region& outline) {
  // Without a pen the interior is painted whole, since no outline will cover its edge.
  PaintInterior(dc, HasPen(dc) ? interior - outline : interior);
  if (HasPen(dc)) PaintOutline(dc, outline);
}

// Walks a styled pen's dash pattern pixel by pixel; the pattern runs on across segments.
class DashWalker {
 public:
  explicit DashWalker(std::vector<int> pattern) : FPattern(std::move(pattern)) {
    // FLeft counts the pixels left in the current entry, including the one about to be painted.
    FLeft = FPattern.empty() ? 0 : FPattern[0];
  }
  // Even entries of the pattern are dashes and odd ones are gaps.
  bool On() const { return FIndex % 2 == 0; }
  void Step() {
    // With pattern {3, 1}, On is true for three pixels and false for one, and then the pattern
    // starts again. Step takes the index modulo the pattern size, so the pattern must not be
    // empty.
    if (--FLeft > 0) return;
    FIndex = (FIndex + 1) % FPattern.size();
    FLeft = FPattern[FIndex];
  }
  // As `steps` calls of Step, in at most one turn of the pattern.
  void Skip(std::int64_t steps) {
    if (FPattern.empty() || steps <= 0) return;
    std::int64_t period = 0;
    for (int dash : FPattern) period += dash;
    // A full turn brings the walker back to the same entry and the same count, so whole turns can
    // be dropped: with pattern {3, 1}, skipping 10 steps takes 2. This keeps long lines outside
    // the clip cheap.
    for (steps %= period; steps > 0; --steps) Step();
  }

 private:
  std::vector<int> FPattern;
  std::size_t FIndex = 0;
  int FLeft = 0;
};

void PaintStyledSegments(DeviceContext& dc, std::span<const POINT> points) {
  // The pen is used without a null check: callers come here only after IsStyledCosmetic has
  // answered true.
  const gdi::PenObject* pen = CurrentPen(dc);
  Ink dash = gdi::SolidInk(dc, pen->colour);
  Ink gap = gdi::SolidInk(dc, dc.state.bkColor);
  const bool paintGaps = dc.state.bkMode == OPAQUE;
  // One walker serves all the segments, so the dashes do not restart at each vertex.
  DashWalker walker(pen->DashPattern());
  const RECT clip = gdi::LogicalClipBox(dc);
  for (std::size_t i = 1; i < points.size(); ++i) {
    // The pattern runs on through the steps outside the clip without painting them.
    const gdi::CosmeticLineSteps line(points[i - 1], points[i]);
    // The steps to paint are the half-open range from first to last.
    const auto [first, last] = line.Within(clip);
    walker.Skip(first);
    for (std::int64_t step = first; step < last; ++step) {
      // In TRANSPARENT mode a gap pixel is left as it is, but the walker still advances over it.
      if (walker.On()) {
        gdi::PaintLogicalPixel(dc, line.At(step), dash);
      } else if (paintGaps) {
        gdi::PaintLogicalPixel(dc, line.At(step), gap);
      }
      walker.Step();
    }
    // The three parts add up to line.Count() steps, so the next segment starts at the same point
    // of the pattern whatever the clip hides.
    walker.Skip(line.Count() - last);
  }
}

// The pen along an open polyline (each segment excluding its end point for one-pixel pens).
void StrokePolyline(DeviceContext& dc, std::span<const POINT> points) {
  // A single point makes no segment, so nothing is painted for it.
  if (!HasPen(dc) || points.size() < 2) return;
  if (IsStyledCosmetic(dc)) {
    PaintStyledSegments(dc, points);
    return;
  }
  PaintOutline(dc, gdi::PolylineStroke(points, PenShape(dc).width, gdi::LogicalClipBox(dc)));
}

std::vector<POINT> ClosedLoop(std::span<const POINT> points) {
  std::vector<POINT> loop(points.begin(), points.end());
  // The first point is repeated at the end because the segment painter joins only neighbouring
  // points; a triangle becomes four points and three segments.
  if (!loop.empty()) loop.push_back(loop.front());
  return loop;
}

// A rectangle's frame as the closed cosmetic loop through its corner pixels.
std::vector<POINT> FrameLoop(const RECT& r) {
  // Right and bottom are exclusive, so the frame's last pixels lie one before them: (0, 0, 10, 5)
  // has its corners at (0, 0), (9, 0), (9, 4) and (0, 4).
  const LONG right = vcl::SubtractSaturated(r.right, 1);
  const LONG bottom = vcl::SubtractSaturated(r.bottom, 1);
  return {{r.left, r.top}, {right, r.top}, {right, bottom}, {r.left, bottom}, {r.left, r.top}};
}

// The box shrunk by `by` on every side, within the coordinate range.
RECT Inset(const RECT& r, LONG by) {
  // A box narrower than twice `by` comes out with its edges crossed, so the caller has to test the
  // result before making a region of it.
  return RECT{vcl::AddSaturated(r.left, by), vcl::AddSaturated(r.top, by),
              vcl::SubtractSaturated(r.right, by), vcl::SubtractSaturated(r.bottom, by)};
}

// A rectangle of the box's pixels with `right` and `bottom` pulled in by one, or nothing.
Region InnerRegion(const RECT& box, LONG left, LONG top) {
  const RECT r{left, top, vcl::SubtractSaturated(box.right, 1), vcl::SubtractSaturated(box.bottom, 1)};
  // Box (0, 0, 10, 10) from its own corner gives 9x9 pixels, and a box one pixel wide gives none.
  return r.left < r.right && r.top < r.bottom ? Region(r) : Region();
}

// Paints with a brush as PATCOPY does: no ROP2.
void PaintWithBrush(DeviceContext& dc, const Region& region, HBRUSH brush) {
  Ink ink;
  if (!gdi::BrushInk(dc, gdi::ResolveBrush(brush), ink)) return;
  // The ink's ROP2 is replaced after BrushInk, so the DC's mode has no effect on FillRect and
  // FrameRect.
  ink.rop2 = R2_COPYPEN;
  gdi::PaintLogicalRegion(dc, region, ink);
}

using ArcPathFigure = void (gdi::Path::*)(const RECT&, POINT, POINT, int);
using ArcInterior = Region (*)(const RECT&, POINT, POINT, int, const RECT&);
using ArcOutline = Region (*)(const RECT&, POINT, POINT, int, const gdi::StrokeShape&,
                              const RECT&);

// Pie, Chord and Arc: the figure between two radial points in the DC's arc direction, recorded
// into an open path or painted; an open figure (`interior` null) paints only its outline.
BOOL DrawArcFigure(HDC handle, const RECT& box, POINT radial1, POINT radial2, ArcPathFigure record,
                   ArcInterior interior, ArcOutline outline) {
  DrawTarget dc(handle);
  if (!dc) return FALSE;
  const int direction = dc->state.arcDirection;
  // The figure is recorded whole: the clip box is worked out only for painting.
  if (Recording(*dc)) {
    (dc->path.get()->*record)(box, radial1, radial2, direction);
    return TRUE;
  }
  const RECT clip = gdi::LogicalClipBox(*dc);
  // The outline is made before the interior is painted because PaintShape subtracts it from the
  // interior.
  const Region pen =
      HasPen(*dc) ? outline(box, radial1, radial2, direction, PenShape(*dc), clip) : Region();
  if (interior) {
    PaintShape(*dc, interior(box, radial1, radial2, direction, clip), pen);
  } else if (HasPen(*dc)) {
    PaintOutline(*dc, pen);
  }
  return TRUE;
}

// Where logical pixel (x, y) lies on the surface; false when the clip leaves it out.
bool SurfacePixel(DeviceContext& dc, int x, int y, POINT& at) {
  const POINT offset = gdi::LogicalToSurfaceOffset(dc);
  const std::int64_t sx = std::int64_t(x) + offset.x, sy = std::int64_t(y) + offset.y;
  // The sums are made in 64 bits, and one that does not survive the cast to LONG is refused before
  // the clip is asked; otherwise a wrapped coordinate could hit a visible pixel.
  if (sx != LONG(sx) || sy != LONG(sy) || !dc.EffectiveClip().Contains(LONG(sx), LONG(sy))) {
    return false;
  }
  at = POINT{LONG(sx), LONG(sy)};
  return true;
}

}  // namespace

int FillRect(HDC handle, const RECT* rect, HBRUSH brush) {
  DrawTarget dc(handle);
  if (!dc || !rect) return FALSE;
  // An empty or crossed rectangle is not normalised here: it paints nothing and still counts as
  // success.
  if (rect->left < rect->right && rect->top < rect->bottom) {
    PaintWithBrush(*dc, Region(*rect), brush);
  }
  return TRUE;
}

int FrameRect(HDC handle, const RECT* rect, HBRUSH brush) {
  DrawTarget dc(handle);
  if (!dc || !rect) return FALSE;
  if (rect->left >= rect->right || rect->top >= rect->bottom) return TRUE;
  const RECT& r = *rect;
  const RECT inner = Inset(r, 1);
  Region frame(r);
  // The inside is cut out only if there is one. (0, 0, 10, 10) keeps a ring of 36 pixels, while
  // (0, 0, 2, 10) is all frame and is painted whole.
  if (inner.left < inner.right && inner.top < inner.bottom) frame -= Region(inner);
  PaintWithBrush(*dc, frame, brush);
  return TRUE;
}

BOOL InvertRect(HDC handle, const RECT* rect) {
  DrawTarget dc(handle);
  if (!dc || !rect) return FALSE;
  if (rect->left < rect->right && rect->top < rect->bottom) {
    Ink ink;
    // R2_NOT inverts the pixels already there, so the ink needs no colour.
    ink.rop2 = R2_NOT;
    gdi::PaintLogicalRegion(*dc, Region(*rect), ink);
  }
  return TRUE;
}

BOOL Rectangle(HDC handle, int left, int top, int right, int bottom) {
  DrawTarget dc(handle);
  if (!dc) return FALSE;
  const RECT box = Normalised(left, top, right, bottom);
  if (Recording(*dc)) {
    dc->path->AddRectangle(box);
    return TRUE;
  }
  if (!HasPen(*dc)) {
    // Without a pen the brush covers one column and row less, as the system draws it.
    PaintInterior(*dc, InnerRegion(box, box.left, box.top));
    return TRUE;
  }
  // The dashed loop needs two distinct pixels in each direction; a thinner box goes on to the
  // general outline. The sizes are taken in 64 bits because right - left can exceed the range of
  // LONG.
  if (IsStyledCosmetic(*dc) && std::int64_t(box.right) - box.left >= 2 &&
      std::int64_t(box.bottom) - box.top >= 2) {
    // The interior starts one pixel in and ends one before the far edges, so it holds just the
    // pixels the loop does not visit: 1 to 8 in each direction for a 10x10 box.
    PaintInterior(*dc, InnerRegion(box, box.left + 1, box.top + 1));
    PaintStyledSegments(*dc, FrameLoop(box));
    return TRUE;
  }
  const Region outline = gdi::RectangleOutline(box, PenShape(*dc), gdi::LogicalClipBox(*dc));
  PaintShape(*dc, Region(box), outline);
  return TRUE;
}

BOOL RoundRect(HDC handle, int left, int top, int right, int bottom, int cornerWidth,
               int cornerHeight) {
  DrawTarget dc(handle);
  if (!dc) return FALSE;
  const RECT box = Normalised(left, top, right, bottom);
  if (Recording(*dc)) {
    dc->path->AddRoundRect(box, cornerWidth, cornerHeight);
    return TRUE;
  }
  const RECT clip = gdi::LogicalClipBox(*dc);
  // Interior and outline use the same box, corner size and clip, so that the subtraction in
  // PaintShape leaves no gap between them.
  const Region interior = gdi::RoundRectRegion(box, cornerWidth, cornerHeight, clip);
  const Region outline =
      HasPen(*dc) ? gdi::RoundRectOutline(box, cornerWidth, cornerHeight, PenShape(*dc), clip)
                  : Region();
  PaintShape(*dc, interior, outline);
  return TRUE;
}

BOOL Ellipse(HDC handle, int left, int top, int right, int bottom) {
  DrawTarget dc(handle);
  if (!dc) return FALSE;
  const RECT box = Normalised(left, top, right, bottom);
  if (Recording(*dc)) {
    dc->path->AddEllipse(box);
    return TRUE;
  }
  const RECT clip = gdi::LogicalClipBox(*dc);
  const Region outline = HasPen(*dc) ? gdi::EllipseOutline(box, PenShape(*dc), clip) : Region();
  PaintShape(*dc, gdi::EllipseRegion(box, clip), outline);
  return TRUE;
}

BOOL Pie(HDC handle, int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) {
  return DrawArcFigure(handle, Normalised(left, top, right, bottom), {x1, y1}, {x2, y2},
                       &gdi::Path::AddPie, gdi::PieRegion, gdi::PieOutline);
}

BOOL Chord(HDC handle, int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) {
  return DrawArcFigure(handle, Normalised(left, top, right, bottom), {x1, y1}, {x2, y2},
                       &gdi::Path::AddChord, gdi::ChordRegion, gdi::ChordOutline);
}

BOOL Arc(HDC handle, int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) {
  // The null interior marks the arc as an open figure, so the brush is not used.
  return DrawArcFigure(handle, Normalised(left, top, right, bottom), {x1, y1}, {x2, y2},
                       &gdi::Path::AddArc, nullptr, gdi::ArcOutline);
}

BOOL ArcTo(HDC handle, int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) {
  DrawTarget dc(handle);
  if (!dc) return FALSE;
  const RECT box = Normalised(left, top, right, bottom);
  const POINT r1{x1, y1}, r2{x2, y2};
  const int direction = dc->state.arcDirection;
  if (Recording(*dc)) {
    dc->path->ArcTo(box, r1, r2, direction);
    // The end of the arc is worked out by the path and need not be the point r2, so the position
    // is read back from there.
    dc->state.currentPosition = dc->path->CurrentPosition();
    return TRUE;
  }
  // A temporary path joins the current position to the arc, and it also supplies the new position
  // when there is no pen to draw with.
  gdi::Path stroke;
  stroke.MoveTo(dc->state.currentPosition);
  stroke.ArcTo(box, r1, r2, direction);
  if (HasPen(*dc)) {
    PaintOutline(*dc, stroke.Stroke(PenShape(*dc).width, gdi::LogicalClipBox(*dc)));
  }
  dc->state.currentPosition = stroke.CurrentPosition();
  return TRUE;
}

BOOL Polygon(HDC handle, const POINT* points, int count) {
  DrawTarget dc(handle);
  if (!dc || !points || count < 2) return FALSE;
  const std::span<const POINT> vertices(points, std::size_t(count));
  if (Recording(*dc)) {
    dc->path->AddPolygon(vertices);
    return TRUE;
  }
  const RECT clip = gdi::LogicalClipBox(*dc);
  const Region interior = gdi::PolygonRegion(vertices, dc->state.polyFillMode, clip);
  if (IsStyledCosmetic(*dc)) {
    PaintInterior(*dc, interior);
    // The styled painter does not close a polygon by itself, so the loop adds the edge from the
    // last vertex back to the first.
    PaintStyledSegments(*dc, ClosedLoop(vertices));
    return TRUE;
  }
  const Region outline =
      HasPen(*dc) ? gdi::PolygonStroke(vertices, PenShape(*dc).width, clip) : Region();
  PaintShape(*dc, interior, outline);
  return TRUE;
}

BOOL PolyPolygon(HDC handle, const POINT* points, const INT* counts, int polygonCount) {
  DrawTarget dc(handle);
  if (!dc || !points || !counts || polygonCount <= 0) return FALSE;
  std::size_t total = 0;
  for (int i = 0; i < polygonCount; ++i) {
    // The counts are checked before anything is recorded or painted, so one bad count rejects the
    // call with no partial result.
    if (counts[i] < 2) return FALSE;
    total += std::size_t(counts[i]);
  }
  const std::span<const POINT> all(points, total);
  const std::span<const INT> sizes(counts, std::size_t(polygonCount));
  if (Recording(*dc)) {
    std::size_t first = 0;
    for (INT n : sizes) {
      // The polygons lie one after another in a single array: counts {3, 4} make the second start
      // at point 3 of 7.
      dc->path->AddPolygon(all.subspan(first, std::size_t(n)));
      first += std::size_t(n);
    }
    return TRUE;
  }
  const RECT clip = gdi::LogicalClipBox(*dc);
  Region outline;
  if (HasPen(*dc)) {
    std::size_t first = 0;
    for (INT n : sizes) {
      // The outlines are united into one region, so a pixel shared by two of them is painted once.
      outline |= gdi::PolygonStroke(all.subspan(first, std::size_t(n)), PenShape(*dc).width, clip);
      first += std::size_t(n);
    }
  }
  // The polygons form a single region, so the fill mode decides where they overlap: under
  // ALTERNATE, a polygon inside another leaves a hole.
  PaintShape(*dc, gdi::PolyPolygonRegion(all, sizes, dc->state.polyFillMode, clip), outline);
  return TRUE;
}

BOOL Polyline(HDC handle, const POINT* points, int count) {
  DrawTarget dc(handle);
  if (!dc || !points || count < 2) return FALSE;
  const std::span<const POINT> vertices(points, std::size_t(count));
  if (Recording(*dc)) {
    dc->path->AddPolyline(vertices);
    return TRUE;
  }
  StrokePolyline(*dc, vertices);
  return TRUE;
}

BOOL PolylineTo(HDC handle, const POINT* points, DWORD count) {
  DrawTarget dc(handle);
  if (!dc || !points) return FALSE;
  // With no points there is no last target, so the call must end before targets.back() is reached.
  if (count == 0) return TRUE;
  const std::span<const POINT> targets(points, count);
  if (Recording(*dc)) {
    dc->path->PolylineTo(targets);
  } else {
    // The current position goes in front, so n targets give n segments.
    std::vector<POINT> line{dc->state.currentPosition};
    line.insert(line.end(), targets.begin(), targets.end());
    StrokePolyline(*dc, line);
  }
  // The position moves even without a pen, so the next call continues from the last target.
  dc->state.currentPosition = targets.back();
  return TRUE;
}

BOOL LineTo(HDC handle, int x, int y) {
  DrawTarget dc(handle);
  if (!dc) return FALSE;
  const POINT to{x, y};
  if (Recording(*dc)) {
    dc->path->LineTo(to);
  } else {
    const POINT line[] = {dc->state.currentPosition, to};
    // A one-pixel pen leaves out the end point: a line from (0, 0) to (5, 0) paints x = 0 to 4,
    // and a following LineTo starts with pixel 5.
    StrokePolyline(*dc, line);
  }
  dc->state.currentPosition = to;
  return TRUE;
}

COLORREF SetPixel(HDC handle, int x, int y, COLORREF colour) {
  DrawTarget dc(handle);
  if (!dc) return CLR_INVALID;
  // A pixel is set whatever the DC's ROP2: the solid colour as the surface stores it.
  Ink ink = gdi::SolidInk(*dc, colour);
  ink.rop2 = R2_COPYPEN;
  POINT at;
  // A pixel outside the clip answers CLR_INVALID just as a bad DC does, which SetPixelV turns into
  // FALSE.
  if (!SurfacePixel(*dc, x, y, at)) return CLR_INVALID;
  gdi::PaintSpan(dc->surface, at.y, at.x, at.x + 1, ink);
  // The answer is converted back from the stored pixel value, so it can differ from the colour
  // passed in.
  return gdi::PixelToColor(ink.colour);
}

BOOL SetPixelV(HDC dc, int x, int y, COLORREF colour) {
  return SetPixel(dc, x, y, colour) != CLR_INVALID ? TRUE : FALSE;
}

COLORREF GetPixel(HDC handle, int x, int y) {
  // The only call here that passes false to DrawTarget; it reads a pixel and writes none.
  DrawTarget dc(handle, false);
  if (!dc) return CLR_INVALID;
  POINT at;
  if (!SurfacePixel(*dc, x, y, at)) return CLR_INVALID;
  // SurfacePixel has checked the point against the effective clip, which lies within the surface,
  // so the row and column are in range.
  return gdi::PixelToColor(dc->surface.Row(at.y)[at.x]);
}

}  // namespace win
