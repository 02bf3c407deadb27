#pragma once
// Small vector-drawing vocabulary over cairo shared by all painters.

#include <cairo.h>

#include <functional>
#include <initializer_list>
#include <string>

namespace artgen {

struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;
};

// "#rrggbb" or "#rrggbbaa".
Rgba hex(const char* code);
Rgba mix(Rgba a, Rgba b, double t);
Rgba withAlpha(Rgba c, double a);
Rgba shade(Rgba c, double factor);  // <1 darker, >1 lighter

struct Stop {
  double at;
  Rgba colour;
};

void setColour(cairo_t* cr, Rgba c);
cairo_pattern_t* linear(double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);
cairo_pattern_t* radial(double cx, double cy, double r0, double r1, std::initializer_list<Stop> stops);
// Fills the current path with the pattern and releases it.
// The house gold, light at y0 and dark at y1, used for rims, plates and frames.
cairo_pattern_t* goldGradient(double y0, double y1);
void fillWith(cairo_t* cr, cairo_pattern_t* pattern, bool preserve = false);
void strokeWith(cairo_t* cr, cairo_pattern_t* pattern, double width, bool preserve = false);

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5,
              double rotation = 0);

// Soft shadow of a rounded rectangle: stacked translucent rounded rects.
void softRoundShadow(cairo_t* cr, double x, double y, double w, double h, double r, double blur,
                     double alpha);

// Glossy highlight over the upper part of a rounded rectangle.
void gloss(cairo_t* cr, double x, double y, double w, double h, double r, double strength);

enum class Face { SansBold, SerifBold, SerifBoldItalic };
// Text centred on (cx, cy) by its ink box; size in the current user units.
void textPath(cairo_t* cr, const std::string& text, double cx, double cy, double size, Face face);
void fillText(cairo_t* cr, const std::string& text, double cx, double cy, double size, Face face,
              Rgba colour);
void releaseFonts();

// Deterministic smooth noise in [0, 1].
double valueNoise(double x, double y, unsigned seed);
double fractalNoise(double x, double y, unsigned seed, int octaves);

}  // namespace artgen

namespace artgen {
// Fills the w x h box pixel by pixel at the device resolution; fn takes the
// position as fractions (u, v) of the box and returns an unpremultiplied colour.
void paintPixels(cairo_t* cr, double w, double h, const std::function<Rgba(double u, double v)>& fn);
}  // namespace artgen
