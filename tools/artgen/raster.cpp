/*
 * Turns painters into ARGB surfaces and edits the pixels directly for trimming and packing.
 * renderFrame draws enlarged and boxReduce averages the result down, while the remaining functions
 * measure, copy or clear rectangles through the row helper. Direct access bypasses cairo, so
 * surfaces are flushed before their pixels are touched and marked dirty after being changed.
 * Rectangles are not checked against surface bounds, apart from the one in clearOutside, which is
 * merely compared.
 */
#include "raster.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace artgen {

namespace {

// Steps by the stride in bytes before casting to 32-bit pixels. y must be inside the surface.
std::uint32_t* row(cairo_surface_t* s, int y) {
  auto* base = cairo_image_surface_get_data(s);
  const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(s));
  return reinterpret_cast<std::uint32_t*>(base + stride * static_cast<std::size_t>(y));
}

// big must measure width * k by height * k. Averaging works on premultiplied values, so clear
// pixels don't tint the edges.
cairo_surface_t* boxReduce(cairo_surface_t* big, int width, int height, int k) {
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_surface_flush(big);
  cairo_surface_flush(out);
  const auto area = static_cast<std::uint32_t>(k * k);
  for (int y = 0; y < height; ++y) {
    std::uint32_t* dst = row(out, y);
    for (int x = 0; x < width; ++x) {
      std::uint32_t sum[4] = {0, 0, 0, 0};
      for (int dy = 0; dy < k; ++dy) {
        const std::uint32_t* src = row(big, y * k + dy) + x * k;
        for (int dx = 0; dx < k; ++dx) {
          for (int c = 0; c < 4; ++c) sum[c] += (src[dx] >> (8 * c)) & 0xffu;
        }
      }
      std::uint32_t pixel = 0;
      // Adding half the area rounds to nearest. With k = 2, the values 0, 0, 255, 255 give (510 +
      // 2) / 4 = 128, and four times 255 stays 255.
      for (int c = 0; c < 4; ++c) pixel |= ((sum[c] + area / 2) / area) << (8 * c);
      dst[x] = pixel;
    }
  }
  cairo_surface_mark_dirty(out);
  return out;
}

}  // namespace

// The caller owns the returned surface and must destroy it.
cairo_surface_t* renderFrame(const Painter& painter, int width, int height, int supersample) {
  cairo_surface_t* big =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * supersample, height * supersample);
  cairo_t* cr = cairo_create(big);
  cairo_scale(cr, supersample, supersample);
  painter(cr, width, height);
  // Cairo remembers the first error on the context, so one test after the painter covers all its
  // drawing calls.
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "artgen: drawing failed: %s\n", cairo_status_to_string(cairo_status(cr)));
    std::exit(1);
  }
  cairo_destroy(cr);
  if (supersample == 1) return big;
  cairo_surface_t* out = boxReduce(big, width, height, supersample);
  cairo_surface_destroy(big);
  return out;
}

Trim opaqueBounds(cairo_surface_t* s) {
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  // The bounds start inside out, so the first visible pixel sets all four. x1 still being -1
  // afterwards means there was none.
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* r = row(s, y);
    for (int x = 0; x < w; ++x) {
      if ((r[x] >> 24) == 0) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  if (x1 < 0) return {0, 0, 1, 1};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Works on far edges, not sizes: {2, 2, 3, 3} and {4, 1, 5, 2} give {2, 1, 7, 4}.
Trim unite(const Trim& a, const Trim& b) {
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

void copyRect(cairo_surface_t* source, const Trim& rect, cairo_surface_t* target, int x, int y) {
  cairo_surface_flush(source);
  cairo_surface_flush(target);
  for (int dy = 0; dy < rect.height; ++dy) {
    const std::uint32_t* src = row(source, rect.y + dy) + rect.x;
    std::copy(src, src + rect.width, row(target, y + dy) + x);
  }
  cairo_surface_mark_dirty(target);
}

// Writes outside the rectangle, so a spare pixel is needed on all four sides.
void extrudeEdges(cairo_surface_t* s, int x, int y, int width, int height) {
  cairo_surface_flush(s);
  for (int dy = 0; dy < height; ++dy) {
    std::uint32_t* r = row(s, y + dy);
    r[x - 1] = r[x];
    r[x + width] = r[x + width - 1];
  }
  std::uint32_t* top = row(s, y);
  std::uint32_t* bottom = row(s, y + height - 1);
  // Runs after the side columns are filled and copies width + 2 pixels, which also fills the
  // corners.
  std::copy(top + x - 1, top + x + width + 1, row(s, y - 1) + x - 1);
  std::copy(bottom + x - 1, bottom + x + width + 1, row(s, y + height) + x - 1);
  cairo_surface_mark_dirty(s);
}

void clearOutside(cairo_surface_t* s, const Trim& keep) {
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  for (int y = 0; y < h; ++y) {
    std::uint32_t* r = row(s, y);
    for (int x = 0; x < w; ++x) {
      const bool inside = x >= keep.x && x < keep.x + keep.width && y >= keep.y && y < keep.y + keep.height;
      if (!inside) r[x] = 0;
    }
  }
  cairo_surface_mark_dirty(s);
}

}  // namespace artgen
