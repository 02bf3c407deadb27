/*
 * Holds the pixel work on coverage maps: reading with bounds, blurring and growing. The blur keeps
 * a map's size, so a caller that wants the soft edge to spread must pad the map first.
 */
#include "image.h"

#include <algorithm>

namespace fontbake {
namespace {

std::size_t index(int x, int y, int width) { return static_cast<std::size_t>(y * width + x); }

// One box-filter pass along rows (horizontal) or columns.
void boxPass(Coverage& c, int radius, bool horizontal) {
  const int lines = horizontal ? c.height : c.width;
  const int length = horizontal ? c.width : c.height;
  const float norm = 1.0f / static_cast<float>(2 * radius + 1);
  // Results wait here until the line is done, because later pixels still need their neighbours'
  // old values.
  std::vector<float> line(static_cast<std::size_t>(length));
  for (int l = 0; l < lines; ++l) {
    for (int i = 0; i < length; ++i) {
      float sum = 0;
      for (int k = -radius; k <= radius; ++k) {
        const int j = i + k;
        // Neighbours outside count as 0, yet the divisor stays the same, so edges fade. With
        // radius 1, an end pixel of 1 beside another 1 becomes 2/3.
        if (j < 0 || j >= length) continue;
        sum += horizontal ? c.alpha[index(j, l, c.width)] : c.alpha[index(l, j, c.width)];
      }
      line[static_cast<std::size_t>(i)] = sum * norm;
    }
    for (int i = 0; i < length; ++i) {
      (horizontal ? c.alpha[index(i, l, c.width)] : c.alpha[index(l, i, c.width)]) = line[static_cast<std::size_t>(i)];
    }
  }
}

}  // namespace

float Coverage::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  return alpha[index(x, y, width)];
}

Canvas::Canvas(int l, int t, int w, int h)
    : width(w), height(h), left(l), top(t), pixels(static_cast<std::size_t>(w * h), {0, 0, 0, 0}) {}

void blur(Coverage& coverage, int radius) {
  if (radius <= 0) return;
  // Each pass reaches one radius further, so ink spreads by up to twice the radius; canvasFor and
  // paintLayer count on that 2.
  for (int pass = 0; pass < 2; ++pass) {
    boxPass(coverage, radius, true);
    boxPass(coverage, radius, false);
  }
}

Coverage padded(const Coverage& c, int margin) {
  Coverage out;
  out.width = c.width + 2 * margin;
  out.height = c.height + 2 * margin;
  // The corner moves out by the margin, so the ink keeps its place relative to the pen.
  out.left = c.left - margin;
  out.top = c.top - margin;
  out.alpha.assign(static_cast<std::size_t>(out.width * out.height), 0);
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) out.alpha[index(x + margin, y + margin, out.width)] = c.at(x, y);
  return out;
}

}  // namespace fontbake
