/*
 * Computes rectangle overlaps and unions, and composes and inverts the affine transforms used to
 * find bounding boxes. Results depend only on the arguments. An empty Rect stands for no area:
 * intersect() yields one where nothing overlaps, and unite() skips it.
 */
#include "platform/display/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace platform {

Rect intersect(const Rect& a, const Rect& b) {
  const double left = std::max(a.x, b.x);
  const double top = std::max(a.y, b.y);
  const double right = std::min(a.right(), b.right());
  const double bottom = std::min(a.bottom(), b.bottom());
  // Disjoint inputs give a negative difference, clamped to 0 so the result counts as empty.
  return {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
}

Rect unite(const Rect& a, const Rect& b) {
  // Skipping empty inputs lets a default Rect start a running union without pulling the box
  // towards (0, 0).
  if (a.empty()) {
    return b;
  }
  if (b.empty()) {
    return a;
  }
  const double left = std::min(a.x, b.x);
  const double top = std::min(a.y, b.y);
  return {left, top, std::max(a.right(), b.right()) - left, std::max(a.bottom(), b.bottom()) - top};
}

// Applies this transform first and outer second, so chains read from the innermost step outwards.
Affine Affine::then(const Affine& outer) const {
  return {outer.a * a + outer.c * b,         outer.b * a + outer.d * b,
          outer.a * c + outer.c * d,         outer.b * c + outer.d * d,
          outer.a * tx + outer.c * ty + outer.tx, outer.b * tx + outer.d * ty + outer.ty};
}

Affine Affine::inverse() const {
  const double det = a * d - b * c;
  if (det == 0) {
    // A collapsed object (scale 0) maps nothing back; no point is inside it.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // With NaN offsets apply() returns NaN coordinates, and every comparison in Rect::contains()
    // then fails.
    return {0, 0, 0, 0, nan, nan};
  }
  const double ia = d / det;
  const double ib = -b / det;
  const double ic = -c / det;
  const double id = a / det;
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine Affine::rotation(double degrees) {
  const double radians = degrees * std::numbers::pi / 180.0;
  const double cosine = std::cos(radians);
  const double sine = std::sin(radians);
  return {cosine, sine, -sine, cosine, 0, 0};
}

Rect boundsOf(std::span<const Point> points) {
  if (points.empty()) {
    return {};
  }
  // Starting from the first point, not 0, keeps the origin out of the box.
  double left = points[0].x;
  double right = points[0].x;
  double top = points[0].y;
  double bottom = points[0].y;
  for (const Point& p : points) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  return {left, top, right - left, bottom - top};
}

Rect transformedBounds(const Affine& m, const Rect& r) {
  // All four corners are needed, since rotation or a negative scale can make any of them the
  // extreme one.
  const Point corners[] = {m.apply({r.x, r.y}), m.apply({r.right(), r.y}),
                           m.apply({r.right(), r.bottom()}), m.apply({r.x, r.bottom()})};
  return boundsOf(corners);
}

}  // namespace platform
