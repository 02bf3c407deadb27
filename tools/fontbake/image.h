#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace fontbake {

// A coverage map in pixels whose pixel (0, 0) lies at (left, top) relative to
// the pen origin on the baseline, y growing downwards.
struct Coverage {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<float> alpha;  // 0..1, row by row

  float at(int x, int y) const;  // 0 outside
  int right() const { return left + width; }
  int bottom() const { return top + height; }
};

// Premultiplied RGBA (0..1) in the same coordinates as Coverage.
struct Canvas {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<std::array<float, 4>> pixels;

  Canvas(int left, int top, int width, int height);
};

struct Colour {
  float r = 1;
  float g = 1;
  float b = 1;
};

// Blurs in place with two passes of a box filter of the given radius.
void blur(Coverage& coverage, int radius);

// Grows a coverage map by a margin on every side (for blur and offsets).
Coverage padded(const Coverage& coverage, int margin);

// Paints colour(y) through the coverage, offset by (dx, dy), with an opacity,
// over what the canvas already holds (layers go bottom first).
template <typename ColourAt>
void paint(Canvas& canvas, const Coverage& coverage, int dx, int dy, float opacity, ColourAt colourAt) {
  for (int y = 0; y < canvas.height; ++y) {
    const int py = canvas.top + y;
    for (int x = 0; x < canvas.width; ++x) {
      const float a = coverage.at(canvas.left + x - dx - coverage.left, py - dy - coverage.top) * opacity;
      if (a <= 0) continue;
      const Colour c = colourAt(py);
      auto& px = canvas.pixels[static_cast<std::size_t>(y * canvas.width + x)];
      const float keep = 1 - a;
      px = {c.r * a + px[0] * keep, c.g * a + px[1] * keep, c.b * a + px[2] * keep, a + px[3] * keep};
    }
  }
}

}  // namespace fontbake
