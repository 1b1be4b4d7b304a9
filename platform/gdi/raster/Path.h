#pragma once
// A path as data: figures of straight and elliptic segments, recorded by the DC between
// BeginPath and EndPath, then filled (PathToRegion, FillPath) or stroked (StrokePath).
// Shapes added to a path use the geometry their painting uses (raster/Shapes.h), so the region
// of a path holding a Pie is the pixels Pie paints with its brush.

#include <span>
#include <vector>

#include "platform/gdi/Region.h"
#include "platform/gdi/WinTypes.h"
#include "platform/gdi/raster/Shapes.h"

namespace win::gdi {

struct PathPoint {
  double x = 0;
  double y = 0;
};

class Path {
 public:
  bool IsEmpty() const { return FFigures.empty(); }
  // The current position: where the next LineTo starts.
  POINT CurrentPosition() const { return FCurrent; }

  // Starts a new figure at `p`.
  void MoveTo(POINT p);
  void LineTo(POINT p);
  void PolylineTo(std::span<const POINT> points);
  // Cubic Bezier pieces: three points per piece (two control points and the end point).
  void PolyBezierTo(std::span<const POINT> points);
  // A line from the current position to the arc's start, then the arc of the ellipse in `box`
  // from radial 1 to radial 2 in `arcDirection`; the current position becomes the arc's end.
  void ArcTo(const RECT& box, POINT radial1, POINT radial2, int arcDirection);
  // Closes the current figure with a line back to its start.
  void CloseFigure();

  // Closed figures as the shape functions record them.
  void AddPolygon(std::span<const POINT> points);
  void AddPolyline(std::span<const POINT> points);
  void AddRectangle(const RECT& box);
  void AddEllipse(const RECT& box);
  void AddRoundRect(const RECT& box, int cornerWidth, int cornerHeight);
  void AddPie(const RECT& box, POINT radial1, POINT radial2, int arcDirection);
  void AddChord(const RECT& box, POINT radial1, POINT radial2, int arcDirection);
  // An open figure along the arc (Arc, not ArcTo: no line from the current position).
  void AddArc(const RECT& box, POINT radial1, POINT radial2, int arcDirection);

  // Every figure closed and filled together under `fillMode` (ALTERNATE or WINDING); only
  // within `clip` (see raster/Shapes.h).
  Region ToRegion(int fillMode, const RECT& clip = kWholePlane) const;
  // The pen's pixels along every figure; open figures are not closed.
  Region Stroke(int penWidth, const RECT& clip = kWholePlane) const;
  // The figures as polylines, curves flattened; closed figures repeat their first point.
  std::vector<std::vector<PathPoint>> Flatten() const;

  void Clear();

 private:
  enum class ShapeKind { None, Ellipse, RoundRect, Pie, Chord };
  struct Figure {
    std::vector<PathPoint> points;  // flattened outline in fill coordinates
    bool closed = false;
    // A figure that is exactly one shape keeps it, so its region is the shape's own.
    ShapeKind shape = ShapeKind::None;
    RECT box;
    int cornerWidth = 0;
    int cornerHeight = 0;
    POINT radial1;
    POINT radial2;
    int arcDirection = AD_COUNTERCLOCKWISE;
  };
  Figure& OpenFigure();
  void AddShapeFigure(Figure figure);
  void AddClosedArc(ShapeKind kind, const RECT& box, POINT radial1, POINT radial2,
                    int arcDirection);

  std::vector<Figure> FFigures;
  bool FFigureOpen = false;
  POINT FCurrent;
};

}  // namespace win::gdi
