/*
 * Records drawing calls as figures of flattened points and later turns them into regions. The
 * drawing calls share two pieces of state, the current position and whether a figure is open; a
 * figure is created lazily by the first segment drawn, not by the move before it. Figures made
 * from a whole ellipse, round rectangle, pie or chord also keep their parameters, so filling
 * rebuilds them with the shape functions, while stroking and flattening use the recorded points.
 */
#include "platform/gdi/raster/Path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/gdi/raster/ScanConverter.h"
#include "platform/gdi/raster/ShapeGeometry.h"
#include "platform/gdi/raster/Stroke.h"

namespace win::gdi {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

RECT Normalized(const RECT& r) {
  return RECT{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
              std::max(r.top, r.bottom)};
}

PathPoint ToPoint(POINT p) { return {double(p.x), double(p.y)}; }
// Halves round towards positive infinity on both sides of zero: 2.5 becomes 3 and -2.5 becomes -2.
POINT Rounded(PathPoint p) {
  return POINT{ClampToLong(std::floor(p.x + 0.5)), ClampToLong(std::floor(p.y + 0.5))};
}

// An ellipse in fill coordinates: with the top-left rule it fills the pixels of the region rule.
struct FillEllipse {
  double cx = 0, cy = 0, rx = 0, ry = 0;

  PathPoint At(double angle) const {
    return {cx + rx * std::cos(angle), cy - ry * std::sin(angle)};
  }
  // The inverse of At: dividing by the radii gives the ellipse's parameter, not the geometric
  // angle. A zero radius contributes 0 instead of dividing by zero.
  double AngleOf(PathPoint p) const {
    const double u = rx > 0 ? (p.x - cx) / rx : 0, v = ry > 0 ? (cy - p.y) / ry : 0;
    return std::atan2(v, u);
  }
  // Points after `from` along the arc to `from + sweep`, the end point included.
  void Append(double from, double sweep, std::vector<PathPoint>& out) const {
    // A chord spanning angle s lies r * (1 - cos(s / 2)) from the arc; solving that for 0.25 gives
    // the step. For r = 10 the step is about 0.448, so a full turn takes 15 chords. Radii up to
    // 0.25 would push acos out of its useful range and use quarter turns.
    const double r = std::max(rx, ry);
    // Chords stay within a quarter pixel of the curve.
    const double step = r > 0.25 ? 2 * std::acos(1 - 0.25 / r) : kTurn / 4;
    const int n = int(std::clamp(std::ceil(std::abs(sweep) / step), 1.0, 8192.0));
    for (int i = 1; i <= n; ++i) out.push_back(At(from + sweep * i / n));
  }
};

// The half-pixel margin makes the outline agree with the region rule: a box from 0 to 10 gives
// centre 4 and radius 4.5, so the curve runs from -0.5 to 8.5 and holds pixels 0 to 8.
FillEllipse FillEllipseOfBox(const RECT& box) {
  const RECT r = Normalized(box);
  const double cx = (double(r.left) + r.right - 2) / 2, cy = (double(r.top) + r.bottom - 2) / 2;
  const double rx = std::max(0.0, double(r.right) - r.left - 1) / 2;
  const double ry = std::max(0.0, double(r.bottom) - r.top - 1) / 2;
  return {cx, cy, rx, ry};
}

struct ArcSpan {
  FillEllipse ellipse;
  double start = 0, sweep = kTurn;
  PathPoint StartPoint() const { return ellipse.At(start); }
};

// A positive sweep turns counter-clockwise on the screen. Equal radials mean the whole ellipse,
// still in the requested direction.
ArcSpan ArcOf(const RECT& box, POINT radial1, POINT radial2, int arcDirection) {
  ArcSpan arc;
  arc.ellipse = FillEllipseOfBox(box);
  const FillEllipse& e = arc.ellipse;
  const double a1 = e.AngleOf(RadialPoint(e.cx, e.cy, e.rx, e.ry, radial1));
  const double a2 = e.AngleOf(RadialPoint(e.cx, e.cy, e.rx, e.ry, radial2));
  arc.start = a1;
  if (radial1 == radial2) {
    arc.sweep = arcDirection == AD_CLOCKWISE ? -kTurn : kTurn;
    return arc;
  }
  // Brings the difference into (0, one turn]. From 170 to -170 degrees it is -340, which becomes
  // 20; clockwise the same ends give 20 - 360 = -340.
  double ccw = std::fmod(a2 - a1, kTurn);
  if (ccw <= 0) ccw += kTurn;
  arc.sweep = arcDirection == AD_CLOCKWISE ? ccw - kTurn : ccw;
  // Different radials in the same direction give a counter-clockwise turn of exactly kTurn, which
  // leaves 0 here; the clockwise arc is then a full turn too.
  if (arc.sweep == 0) arc.sweep = -kTurn;
  return arc;
}

}  // namespace

// A new figure begins with the current position as its first point. The returned reference holds
// only until FFigures grows.
Path::Figure& Path::OpenFigure() {
  if (!FFigureOpen) {
    FFigures.push_back(Figure{});
    FFigures.back().points.push_back(ToPoint(FCurrent));
    FFigureOpen = true;
  }
  return FFigures.back();
}

// Nothing is recorded yet, so a move with no drawing after it leaves no figure.
void Path::MoveTo(POINT p) {
  FFigureOpen = false;
  FCurrent = p;
}

void Path::LineTo(POINT p) {
  OpenFigure().points.push_back(ToPoint(p));
  FCurrent = p;
}

void Path::PolylineTo(std::span<const POINT> points) {
  for (const POINT& p : points) LineTo(p);
}

void Path::PolyBezierTo(std::span<const POINT> points) {
  // Each piece starts where the previous one ended; one or two points left over at the end are
  // ignored.
  for (std::size_t i = 0; i + 3 <= points.size(); i += 3) {
    const PathPoint p0 = ToPoint(FCurrent), p1 = ToPoint(points[i]), p2 = ToPoint(points[i + 1]),
                    p3 = ToPoint(points[i + 2]);
    // The control polygon is at least as long as the curve, so half its length as the segment
    // count keeps segments near two pixels: a length of 30 gives 15.
    const double hull = std::hypot(p1.x - p0.x, p1.y - p0.y) +
                        std::hypot(p2.x - p1.x, p2.y - p1.y) + std::hypot(p3.x - p2.x, p3.y - p2.y);
    const int n = int(std::clamp(std::ceil(hull / 2), 1.0, 1024.0));
    Figure& figure = OpenFigure();
    for (int k = 1; k <= n; ++k) {
      const double t = double(k) / n, s = 1 - t;
      const double a = s * s * s, b = 3 * s * s * t, c = 3 * s * t * t, d = t * t * t;
      figure.points.push_back(
          {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y});
    }
    FCurrent = points[i + 2];
  }
}

void Path::ArcTo(const RECT& box, POINT radial1, POINT radial2, int arcDirection) {
  const ArcSpan arc = ArcOf(box, radial1, radial2, arcDirection);
  Figure& figure = OpenFigure();
  figure.points.push_back(arc.StartPoint());
  arc.ellipse.Append(arc.start, arc.sweep, figure.points);
  // Only the position reported to callers is rounded; a LineTo in the same figure continues from
  // the unrounded end point.
  FCurrent = Rounded(figure.points.back());
}

void Path::CloseFigure() {
  if (!FFigureOpen) return;
  FFigures.back().closed = true;
  FFigureOpen = false;
  // The next LineTo therefore opens a new figure at the start of the closed one.
  FCurrent = Rounded(FFigures.back().points.front());
}

void Path::AddShapeFigure(Figure figure) {
  // Without this a later LineTo would append to the shape's figure. The current position is left
  // alone.
  FFigureOpen = false;
  figure.closed = true;
  FFigures.push_back(std::move(figure));
}

void Path::AddPolygon(std::span<const POINT> points) {
  if (points.empty()) return;
  Figure figure;
  for (const POINT& p : points) figure.points.push_back(ToPoint(p));
  AddShapeFigure(std::move(figure));
}

void Path::AddPolyline(std::span<const POINT> points) {
  if (points.empty()) return;
  FFigureOpen = false;
  // The figure stays open, so stroking adds no closing line, although filling still joins its
  // ends.
  Figure& figure = FFigures.emplace_back();
  for (const POINT& p : points) figure.points.push_back(ToPoint(p));
}

void Path::AddRectangle(const RECT& box) {
  const RECT r = Normalized(box);
  // Corners at right - 1 and bottom - 1 with the top-left rule fill columns up to right - 2, as
  // the region rule does.
  const POINT corners[] = {
      {r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}};
  AddPolygon(corners);
}

void Path::AddEllipse(const RECT& box) {
  Figure figure;
  figure.shape = ShapeKind::Ellipse;
  figure.box = box;
  const FillEllipse e = FillEllipseOfBox(box);
  figure.points.push_back(e.At(0));
  e.Append(0, kTurn, figure.points);
  // A full turn ends on its starting point, and the closed figure already returns there.
  figure.points.pop_back();
  AddShapeFigure(std::move(figure));
}

void Path::AddRoundRect(const RECT& box, int cornerWidth, int cornerHeight) {
  const RECT r = Normalized(box);
  Figure figure;
  figure.shape = ShapeKind::RoundRect;
  figure.box = r;
  figure.cornerWidth = cornerWidth;
  figure.cornerHeight = cornerHeight;
  const double left = r.left - 0.5, top = r.top - 0.5, right = r.right - 1.5,
               bottom = r.bottom - 1.5;
  const double rx = std::min(std::abs(double(cornerWidth)), right - left) / 2;
  const double ry = std::min(std::abs(double(cornerHeight)), bottom - top) / 2;
  const double quarter = kTurn / 4;
  // Corners follow counter-clockwise from the top right; the straight sides arise between one
  // corner's last point and the next one's first.
  const struct {
    double cx, cy, from;
  } corners[] = {{right - rx, top + ry, 0},
                 {left + rx, top + ry, quarter},
                 {left + rx, bottom - ry, 2 * quarter},
                 {right - rx, bottom - ry, 3 * quarter}};
  for (const auto& c : corners) {
    const FillEllipse e{c.cx, c.cy, rx, ry};
    figure.points.push_back(e.At(c.from));
    e.Append(c.from, quarter, figure.points);
  }
  AddShapeFigure(std::move(figure));
}

void Path::AddPie(const RECT& box, POINT radial1, POINT radial2, int arcDirection) {
  AddClosedArc(ShapeKind::Pie, box, radial1, radial2, arcDirection);
}

void Path::AddChord(const RECT& box, POINT radial1, POINT radial2, int arcDirection) {
  AddClosedArc(ShapeKind::Chord, box, radial1, radial2, arcDirection);
}

// A pie runs from the centre along the arc and back; a chord closes the arc by itself.
void Path::AddClosedArc(ShapeKind kind, const RECT& box, POINT radial1, POINT radial2,
                        int arcDirection) {
  const ArcSpan arc = ArcOf(box, radial1, radial2, arcDirection);
  Figure figure;
  figure.shape = kind;
  figure.box = box;
  figure.radial1 = radial1;
  figure.radial2 = radial2;
  figure.arcDirection = arcDirection;
  if (kind == ShapeKind::Pie) figure.points.push_back({arc.ellipse.cx, arc.ellipse.cy});
  figure.points.push_back(arc.StartPoint());
  arc.ellipse.Append(arc.start, arc.sweep, figure.points);
  AddShapeFigure(std::move(figure));
}

void Path::AddArc(const RECT& box, POINT radial1, POINT radial2, int arcDirection) {
  const ArcSpan arc = ArcOf(box, radial1, radial2, arcDirection);
  FFigureOpen = false;
  Figure& figure = FFigures.emplace_back();
  figure.points.push_back(arc.StartPoint());
  arc.ellipse.Append(arc.start, arc.sweep, figure.points);
}

// Plain figures are scanned together so that their overlaps follow the fill mode, then the shapes
// are merged in. Two identical ellipses give one under WINDING and cancel out under ALTERNATE.
Region Path::ToRegion(int fillMode, const RECT& clip) const {
  std::vector<std::vector<PathPoint>> contours;
  std::vector<Region> shapes;
  for (const Figure& f : FFigures) {
    switch (f.shape) {
      case ShapeKind::None:
        contours.push_back(f.points);
        break;
      case ShapeKind::Ellipse:
        shapes.push_back(EllipseRegion(f.box, clip));
        break;
      case ShapeKind::RoundRect:
        shapes.push_back(RoundRectRegion(f.box, f.cornerWidth, f.cornerHeight, clip));
        break;
      case ShapeKind::Pie:
        shapes.push_back(PieRegion(f.box, f.radial1, f.radial2, f.arcDirection, clip));
        break;
      case ShapeKind::Chord:
        shapes.push_back(ChordRegion(f.box, f.radial1, f.radial2, f.arcDirection, clip));
        break;
    }
  }
  Region result = ScanContours(contours, fillMode, clip);
  for (const Region& shape : shapes) {
    if (fillMode == WINDING)
      result |= shape;
    else
      result ^= shape;
  }
  return result;
}

std::vector<std::vector<PathPoint>> Path::Flatten() const {
  std::vector<std::vector<PathPoint>> lines;
  for (const Figure& f : FFigures) {
    lines.push_back(f.points);
    if (f.closed && !f.points.empty()) lines.back().push_back(f.points.front());
  }
  return lines;
}

Region Path::Stroke(int penWidth, const RECT& clip) const {
  const std::vector<std::vector<PathPoint>> lines = Flatten();
  if (penWidth > 1) return StrokePolylines(lines, penWidth, clip);
  Region result;
  std::vector<POINT> pixels;
  for (const std::vector<PathPoint>& line : lines) {
    pixels.clear();
    for (const PathPoint& p : line) pixels.push_back(Rounded(p));
    // One-pixel lines leave out their last point; a closed figure repeats its first point, so its
    // outline has no gap.
    result |= PolylineStroke(pixels, 1, clip);
  }
  return result;
}

void Path::Clear() {
  FFigures.clear();
  FFigureOpen = false;
}

}  // namespace win::gdi
