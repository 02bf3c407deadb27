#pragma once

#include <span>

// Plain 2D geometry shared by the display list, the draw list and hit-testing:
// points, axis-aligned rectangles and affine transforms in design units.

namespace platform {

struct Point {
  double x = 0;
  double y = 0;
};

// Axis-aligned rectangle; (x, y) is the top-left corner.
struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double right() const { return x + width; }
  double bottom() const { return y + height; }
  bool empty() const { return width <= 0 || height <= 0; }
  // Edges included, so a point on the border counts as inside.
  bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }
  bool operator==(const Rect&) const = default;
};

Rect intersect(const Rect& a, const Rect& b);
// Smallest rectangle holding both; an empty rectangle adds nothing.
Rect unite(const Rect& a, const Rect& b);

// x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
  double a = 1;
  double b = 0;
  double c = 0;
  double d = 1;
  double tx = 0;
  double ty = 0;

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // this * other: other is applied first.
  Affine then(const Affine& outer) const;
  Affine inverse() const;

  static Affine translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Affine scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Positive degrees turn clockwise on screen (y grows downwards).
  static Affine rotation(double degrees);
};

// Bounding box of a rectangle after a transform.
Rect transformedBounds(const Affine& m, const Rect& r);
// The smallest rectangle holding every point (empty for none).
Rect boundsOf(std::span<const Point> points);

}  // namespace platform
