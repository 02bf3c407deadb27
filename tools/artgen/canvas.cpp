/*
 * Wraps cairo in the colour, gradient, shape, text and noise helpers that painters draw with.
 * roundRect, ellipse, starPath and textPath leave a path for the caller to fill or stroke, while
 * linear, radial and goldGradient return a new pattern that fillWith or strokeWith uses once and
 * destroys. Text goes through a process-wide font cache that loads a face on first use and is
 * emptied by releaseFonts. The colour and noise functions keep no state, so equal arguments give
 * equal results.
 */
#include "canvas.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numbers>

namespace artgen {

namespace {

// Copies two digits into their own terminated buffer, because strtol on the full string would run
// on into the following digits. "ff" gives 1.0 and "80" gives 128 / 255, about 0.502.
double channel(const char* code, int at) {
  char part[3] = {code[at], code[at + 1], 0};
  return static_cast<double>(std::strtol(part, nullptr, 16)) / 255.0;
}

const char* fontFile(Face face) {
  switch (face) {
    case Face::SansBold: return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    case Face::SerifBold: return "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
    case Face::SerifBoldItalic: return "/usr/share/fonts/truetype/dejavu/DejaVuSerif-BoldItalic.ttf";
  }
  return "";
}

// Both handles are kept for each face: cairo does not take ownership of an FT_Face, so it must
// outlive the cairo face built on it and be freed separately.
struct Fonts {
  FT_Library library = nullptr;
  std::map<Face, FT_Face> ftFaces;
  std::map<Face, cairo_font_face_t*> faces;
};

Fonts& fonts() {
  static Fonts instance;  // a build tool: one run, fonts loaded once
  return instance;
}

// The cache keeps the returned reference, so callers must not destroy it. A font that cannot be
// loaded ends the program.
cairo_font_face_t* fontFace(Face face) {
  Fonts& f = fonts();
  if (auto it = f.faces.find(face); it != f.faces.end()) return it->second;
  if (!f.library && FT_Init_FreeType(&f.library) != 0) {
    std::fprintf(stderr, "artgen: FreeType failed to start\n");
    std::exit(1);
  }
  FT_Face ft = nullptr;
  if (FT_New_Face(f.library, fontFile(face), 0, &ft) != 0) {
    std::fprintf(stderr, "artgen: cannot load font %s (package fonts-dejavu-core)\n", fontFile(face));
    std::exit(1);
  }
  f.ftFaces[face] = ft;
  return f.faces[face] = cairo_ft_font_face_create_for_ft_face(ft, 0);
}

}  // namespace

// Digits start at index 1, after the '#'. At least six must be present, since they are read
// unconditionally; index 7 is then either the terminator, leaving alpha at 1, or the first alpha
// digit, as in "#0c0f16e6" with alpha 230 / 255.
Rgba hex(const char* code) {
  Rgba c{channel(code, 1), channel(code, 3), channel(code, 5), 1};
  if (code[7] != 0) c.a = channel(code, 7);
  return c;
}

Rgba mix(Rgba a, Rgba b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba withAlpha(Rgba c, double a) { return {c.r, c.g, c.b, a}; }

// Darkening scales the channels, while lightening blends towards white, which keeps channels in
// range up to a factor of 2: 1.25 goes a quarter of the way and 2 is pure white. Alpha is
// unchanged either way.
Rgba shade(Rgba c, double factor) {
  if (factor <= 1) return {c.r * factor, c.g * factor, c.b * factor, c.a};
  const double t = factor - 1;
  return mix(c, Rgba{1, 1, 1, c.a}, t);
}

void setColour(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

static void addStops(cairo_pattern_t* p, std::initializer_list<Stop> stops) {
  for (const auto& s : stops) {
    cairo_pattern_add_color_stop_rgba(p, s.at, s.colour.r, s.colour.g, s.colour.b, s.colour.a);
  }
}

cairo_pattern_t* linear(double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  addStops(p, stops);
  return p;
}

cairo_pattern_t* radial(double cx, double cy, double r0, double r1, std::initializer_list<Stop> stops) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
  addStops(p, stops);
  return p;
}

// y0 and y1 are user-space coordinates, not fractions of the shape, so pass the extent the gold
// should span.
cairo_pattern_t* goldGradient(double y0, double y1) {
  return linear(0, y0, 0, y1, {{0, hex("#fff2b8")}, {0.45, hex("#e6b24a")}, {0.7, hex("#c38a26")}, {1, hex("#8c5e14")}});
}

// cairo_set_source takes its own reference, so dropping ours here is enough, and the caller must
// not use the pattern again. With preserve the path survives for a following stroke.
void fillWith(cairo_t* cr, cairo_pattern_t* pattern, bool preserve) {
  cairo_set_source(cr, pattern);
  preserve ? cairo_fill_preserve(cr) : cairo_fill(cr);
  cairo_pattern_destroy(pattern);
}

void strokeWith(cairo_t* cr, cairo_pattern_t* pattern, double width, bool preserve) {
  cairo_set_source(cr, pattern);
  cairo_set_line_width(cr, width);
  preserve ? cairo_stroke_preserve(cr) : cairo_stroke(cr);
  cairo_pattern_destroy(pattern);
}

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Caps the radius at half the shorter side so the corner arcs cannot overlap: a 100 x 20 box
  // asked for 15 gets 10, which makes its ends half circles.
  r = std::min(r, std::min(w, h) / 2);
  const double pi = std::numbers::pi;
  // Without a new sub-path, cairo_arc would draw a line from any current point to the first
  // corner.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
  cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
  cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
  cairo_close_path(cr);
}

// Scales a unit circle, then restores the matrix before anything is stroked, so line widths stay
// even; cairo_restore does not discard the path. Neither radius may be zero, as cairo rejects a
// singular matrix.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_restore(cr);
}

// Walks 2 * points vertices, alternating the outer and inner radius. The -pi/2 puts the first tip
// straight up, and five points give steps of 36 degrees.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
  const double step = std::numbers::pi / points;
  cairo_new_sub_path(cr);
  for (int i = 0; i < 2 * points; ++i) {
    const double r = (i % 2 == 0) ? outer : inner;
    const double a = -std::numbers::pi / 2 + rotation + i * step;
    const double x = cx + r * std::cos(a);
    const double y = cy + r * std::sin(a);
    i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

void softRoundShadow(cairo_t* cr, double x, double y, double w, double h, double r, double blur, double alpha) {
  const int steps = 8;
  for (int i = 0; i < steps; ++i) {
    const double grow = blur * (1.0 - static_cast<double>(i) / steps);
    roundRect(cr, x - grow, y - grow, w + 2 * grow, h + 2 * grow, r + grow);
    setColour(cr, Rgba{0, 0, 0, alpha / steps * 1.6});
    cairo_fill(cr);
  }
}

// The ellipse overhangs the box above and at the sides, so the clip trims it to the rounded
// outline. A path already pending would join the clip, so call this with none.
void gloss(cairo_t* cr, double x, double y, double w, double h, double r, double strength) {
  cairo_save(cr);
  roundRect(cr, x, y, w, h, r);
  cairo_clip(cr);
  ellipse(cr, x + w / 2, y - h * 0.15, w * 0.75, h * 0.62);
  fillWith(cr, linear(0, y, 0, y + h * 0.5,
                      {{0, Rgba{1, 1, 1, 0.55 * strength}}, {1, Rgba{1, 1, 1, 0.06 * strength}}}));
  cairo_restore(cr);
}

void textPath(cairo_t* cr, const std::string& text, double cx, double cy, double size, Face face) {
  cairo_set_font_face(cr, fontFace(face));
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  // The bearings lead from the text origin to its ink. With x_bearing 2, width 20 and cx 50 the
  // origin lands at 38 and the ink spans 40 to 60.
  cairo_move_to(cr, cx - ext.x_bearing - ext.width / 2, cy - ext.y_bearing - ext.height / 2);
  cairo_text_path(cr, text.c_str());
}

void fillText(cairo_t* cr, const std::string& text, double cx, double cy, double size, Face face, Rgba colour) {
  textPath(cr, text, cx, cy, size, face);
  setColour(cr, colour);
  cairo_fill(cr);
}

// Frees in reverse order of creation: cairo faces, the FreeType faces under them, then the
// library. The cleared maps and null library let later text load everything afresh.
void releaseFonts() {
  Fonts& f = fonts();
  for (auto& [face, cf] : f.faces) cairo_font_face_destroy(cf);
  f.faces.clear();
  for (auto& [face, ft] : f.ftFaces) FT_Done_Face(ft);
  f.ftFaces.clear();
  if (f.library) FT_Done_FreeType(f.library);
  f.library = nullptr;
}

// Hashes a grid point to a value in [0, 1]. The arithmetic is unsigned so that negative
// coordinates and overflow wrap in a defined way.
static double lattice(int x, int y, unsigned seed) {
  unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<double>(h & 0xffffu) / 65535.0;
}

// Blends the four surrounding lattice values. floor, unlike a cast, puts -0.3 in cell -1 with
// fraction 0.7, and the smoothing curve flattens at cell borders to hide creases.
double valueNoise(double x, double y, unsigned seed) {
  const double fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  const double tx = x - fx, ty = y - fy;
  const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
  const double a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
  const double c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
  return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// Each octave doubles the frequency and halves the weight. Dividing by the total, 0.875 for three
// octaves, keeps the result in [0, 1]; octaves must be at least 1 or this divides zero by zero.
double fractalNoise(double x, double y, unsigned seed, int octaves) {
  double sum = 0, weight = 0.5, total = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += weight * valueNoise(x, y, seed + static_cast<unsigned>(o) * 101u);
    total += weight;
    x *= 2;
    y *= 2;
    weight *= 0.5;
  }
  return sum / total;
}

}  // namespace artgen

namespace artgen {

void paintPixels(cairo_t* cr, double w, double h, const std::function<Rgba(double u, double v)>& fn) {
  double sx = 1, sy = 0;
  cairo_user_to_device_distance(cr, &sx, &sy);
  // Takes the resolution from the x axis alone: under a doubled context a 30 x 40 box is computed
  // as 60 x 80 pixels.
  const double scale = std::max(1.0, std::abs(sx));
  const int pw = static_cast<int>(std::lround(w * scale)), ph = static_cast<int>(std::lround(h * scale));
  cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
  cairo_surface_flush(img);
  unsigned char* data = cairo_image_surface_get_data(img);
  const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(img));
  auto byte = [](double v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  for (int y = 0; y < ph; ++y) {
    auto* line = reinterpret_cast<std::uint32_t*>(data + stride * static_cast<std::size_t>(y));
    for (int x = 0; x < pw; ++x) {
      const Rgba c = fn((x + 0.5) / pw, (y + 0.5) / ph);
      const double a = std::clamp(c.a, 0.0, 1.0);
      // ARGB32 holds premultiplied colour in native-endian words, so channels are multiplied by
      // alpha first: red 1 at alpha 0.5 is stored as 128.
      line[x] = (byte(a) << 24) | (byte(c.r * a) << 16) | (byte(c.g * a) << 8) | byte(c.b * a);
    }
  }
  // Cairo must be told that the pixels were changed behind its back.
  cairo_surface_mark_dirty(img);
  cairo_save(cr);
  cairo_scale(cr, w / pw, h / ph);
  cairo_set_source_surface(cr, img, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(img);
}

}  // namespace artgen
