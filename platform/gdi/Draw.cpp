#include "platform/gdi/Draw.h"

#include <algorithm>
#include <span>
#include <vector>

#include "platform/gdi/DcApi.h"
#include "platform/gdi/Painter.h"
#include "platform/gdi/raster/Path.h"
#include "platform/gdi/raster/Shapes.h"

namespace win {
namespace {

using gdi::DeviceContext;
using gdi::DrawTarget;
using gdi::Ink;
using gdi::Region;

RECT Normalised(int left, int top, int right, int bottom) {
  return {std::min(left, right), std::min(top, bottom), std::max(left, right),
          std::max(top, bottom)};
}

bool Recording(const DeviceContext& dc) {
  return dc.pathState == DeviceContext::PathState::Recording;
}

const gdi::PenObject* CurrentPen(const DeviceContext& dc) { return gdi::FindPen(dc.state.pen); }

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
  return pen && pen->width == 1 && !pen->IsNull() && !pen->DashPattern().empty();
}

void PaintInterior(DeviceContext& dc, const Region& interior) {
  Ink brush;
  if (gdi::BrushInk(dc, dc.state.brush, brush)) gdi::PaintLogicalRegion(dc, interior, brush);
}

void PaintOutline(DeviceContext& dc, const Region& outline) {
  Ink pen;
  if (gdi::PenInk(dc, pen)) gdi::PaintLogicalRegion(dc, outline, pen);
}

// Interior first, without the outline's pixels, so that each pixel is painted once even under
// a ROP2 such as R2_XORPEN.
void PaintShape(DeviceContext& dc, const Region& interior, const Region& outline) {
  PaintInterior(dc, HasPen(dc) ? interior - outline : interior);
  if (HasPen(dc)) PaintOutline(dc, outline);
}

// Walks a styled pen's dash pattern pixel by pixel; the pattern runs on across segments.
class DashWalker {
 public:
  explicit DashWalker(std::vector<int> pattern) : FPattern(std::move(pattern)) {
    FLeft = FPattern.empty() ? 0 : FPattern[0];
  }
  bool On() const { return FIndex % 2 == 0; }
  void Step() {
    if (--FLeft > 0) return;
    FIndex = (FIndex + 1) % FPattern.size();
    FLeft = FPattern[FIndex];
  }

 private:
  std::vector<int> FPattern;
  std::size_t FIndex = 0;
  int FLeft = 0;
};

void PaintStyledSegments(DeviceContext& dc, std::span<const POINT> points) {
  const gdi::PenObject* pen = CurrentPen(dc);
  Ink dash = gdi::SolidInk(dc, pen->colour);
  Ink gap = gdi::SolidInk(dc, dc.state.bkColor);
  const bool paintGaps = dc.state.bkMode == OPAQUE;
  DashWalker walker(pen->DashPattern());
  for (std::size_t i = 1; i < points.size(); ++i) {
    for (const POINT& p : gdi::CosmeticLinePoints(points[i - 1], points[i])) {
      if (walker.On()) {
        gdi::PaintLogicalPixel(dc, p, dash);
      } else if (paintGaps) {
        gdi::PaintLogicalPixel(dc, p, gap);
      }
      walker.Step();
    }
  }
}

// The pen along an open polyline (each segment excluding its end point for one-pixel pens).
void StrokePolyline(DeviceContext& dc, std::span<const POINT> points) {
  if (!HasPen(dc) || points.size() < 2) return;
  if (IsStyledCosmetic(dc)) {
    PaintStyledSegments(dc, points);
    return;
  }
  PaintOutline(dc, gdi::PolylineStroke(points, PenShape(dc).width));
}

std::vector<POINT> ClosedLoop(std::span<const POINT> points) {
  std::vector<POINT> loop(points.begin(), points.end());
  if (!loop.empty()) loop.push_back(loop.front());
  return loop;
}

// A rectangle's frame as the closed cosmetic loop through its corner pixels.
std::vector<POINT> FrameLoop(const RECT& r) {
  return {{r.left, r.top},
          {r.right - 1, r.top},
          {r.right - 1, r.bottom - 1},
          {r.left, r.bottom - 1},
          {r.left, r.top}};
}

// Paints with a brush as PATCOPY does: no ROP2.
void PaintWithBrush(DeviceContext& dc, const Region& region, HBRUSH brush) {
  Ink ink;
  if (!gdi::BrushInk(dc, gdi::ResolveBrush(brush), ink)) return;
  ink.rop2 = R2_COPYPEN;
  gdi::PaintLogicalRegion(dc, region, ink);
}

using ArcPathFigure = void (gdi::Path::*)(const RECT&, POINT, POINT, int);
using ArcInterior = Region (*)(const RECT&, POINT, POINT, int);
using ArcOutline = Region (*)(const RECT&, POINT, POINT, int, const gdi::StrokeShape&);

// Pie, Chord and Arc: the figure between two radial points in the DC's arc direction, recorded
// into an open path or painted; an open figure (`interior` null) paints only its outline.
BOOL DrawArcFigure(HDC handle, const RECT& box, POINT radial1, POINT radial2, ArcPathFigure record,
                   ArcInterior interior, ArcOutline outline) {
  DrawTarget dc(handle);
  if (!dc) return FALSE;
  const int direction = dc->state.arcDirection;
  if (Recording(*dc)) {
    (dc->path.get()->*record)(box, radial1, radial2, direction);
    return TRUE;
  }
  const Region pen =
      HasPen(*dc) ? outline(box, radial1, radial2, direction, PenShape(*dc)) : Region();
  if (interior) {
    PaintShape(*dc, interior(box, radial1, radial2, direction), pen);
  } else if (HasPen(*dc)) {
    PaintOutline(*dc, pen);
  }
  return TRUE;
}

}  // namespace

int FillRect(HDC handle, const RECT* rect, HBRUSH brush) {
  DrawTarget dc(handle);
  if (!dc || !rect) return FALSE;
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
  const Region frame = Region(r) - Region(RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1});
  PaintWithBrush(*dc, frame, brush);
  return TRUE;
}

BOOL InvertRect(HDC handle, const RECT* rect) {
  DrawTarget dc(handle);
  if (!dc || !rect) return FALSE;
  if (rect->left < rect->right && rect->top < rect->bottom) {
    Ink ink;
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
    PaintInterior(*dc, Region(RECT{box.left, box.top, box.right - 1, box.bottom - 1}));
    return TRUE;
  }
  if (IsStyledCosmetic(*dc) && box.right - box.left >= 2 && box.bottom - box.top >= 2) {
    PaintInterior(*dc, Region(RECT{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}));
    PaintStyledSegments(*dc, FrameLoop(box));
    return TRUE;
  }
  const Region outline = gdi::RectangleOutline(box, PenShape(*dc));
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
  const Region interior = gdi::RoundRectRegion(box, cornerWidth, cornerHeight);
  const Region outline =
      HasPen(*dc) ? gdi::RoundRectOutline(box, cornerWidth, cornerHeight, PenShape(*dc)) : Region();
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
  const Region outline = HasPen(*dc) ? gdi::EllipseOutline(box, PenShape(*dc)) : Region();
  PaintShape(*dc, gdi::EllipseRegion(box), outline);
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
    dc->state.currentPosition = dc->path->CurrentPosition();
    return TRUE;
  }
  gdi::Path stroke;
  stroke.MoveTo(dc->state.currentPosition);
  stroke.ArcTo(box, r1, r2, direction);
  if (HasPen(*dc)) PaintOutline(*dc, stroke.Stroke(PenShape(*dc).width));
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
  const Region interior = gdi::PolygonRegion(vertices, dc->state.polyFillMode);
  if (IsStyledCosmetic(*dc)) {
    PaintInterior(*dc, interior);
    PaintStyledSegments(*dc, ClosedLoop(vertices));
    return TRUE;
  }
  const Region outline = HasPen(*dc) ? gdi::PolygonStroke(vertices, PenShape(*dc).width) : Region();
  PaintShape(*dc, interior, outline);
  return TRUE;
}

BOOL PolyPolygon(HDC handle, const POINT* points, const INT* counts, int polygonCount) {
  DrawTarget dc(handle);
  if (!dc || !points || !counts || polygonCount <= 0) return FALSE;
  std::size_t total = 0;
  for (int i = 0; i < polygonCount; ++i) {
    if (counts[i] < 2) return FALSE;
    total += std::size_t(counts[i]);
  }
  const std::span<const POINT> all(points, total);
  const std::span<const INT> sizes(counts, std::size_t(polygonCount));
  if (Recording(*dc)) {
    std::size_t first = 0;
    for (INT n : sizes) {
      dc->path->AddPolygon(all.subspan(first, std::size_t(n)));
      first += std::size_t(n);
    }
    return TRUE;
  }
  Region outline;
  if (HasPen(*dc)) {
    std::size_t first = 0;
    for (INT n : sizes) {
      outline |= gdi::PolygonStroke(all.subspan(first, std::size_t(n)), PenShape(*dc).width);
      first += std::size_t(n);
    }
  }
  PaintShape(*dc, gdi::PolyPolygonRegion(all, sizes, dc->state.polyFillMode), outline);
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
  if (count == 0) return TRUE;
  const std::span<const POINT> targets(points, count);
  if (Recording(*dc)) {
    dc->path->PolylineTo(targets);
  } else {
    std::vector<POINT> line{dc->state.currentPosition};
    line.insert(line.end(), targets.begin(), targets.end());
    StrokePolyline(*dc, line);
  }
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
    StrokePolyline(*dc, line);
  }
  dc->state.currentPosition = to;
  return TRUE;
}

COLORREF SetPixel(HDC handle, int x, int y, COLORREF colour) {
  DrawTarget dc(handle);
  if (!dc) return CLR_INVALID;
  // A pixel is set whatever the DC's ROP2: the solid colour as the surface stores it.
  const gdi::Pixel pixel = gdi::SolidInk(*dc, colour).colour;
  const POINT offset = gdi::LogicalToSurfaceOffset(*dc);
  const LONG sx = x + offset.x, sy = y + offset.y;
  if (!dc->EffectiveClip().Contains(sx, sy)) return CLR_INVALID;
  dc->surface.Row(sy)[sx] = pixel;
  return gdi::PixelToColor(pixel);
}

BOOL SetPixelV(HDC dc, int x, int y, COLORREF colour) {
  return SetPixel(dc, x, y, colour) != CLR_INVALID ? TRUE : FALSE;
}

COLORREF GetPixel(HDC handle, int x, int y) {
  DrawTarget dc(handle, false);
  if (!dc) return CLR_INVALID;
  const POINT offset = gdi::LogicalToSurfaceOffset(*dc);
  const LONG sx = x + offset.x, sy = y + offset.y;
  if (!dc->EffectiveClip().Contains(sx, sy)) return CLR_INVALID;
  return gdi::PixelToColor(dc->surface.Row(sy)[sx]);
}

}  // namespace win
