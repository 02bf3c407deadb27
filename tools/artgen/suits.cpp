#include "suits.h"

#include <cmath>
#include <numbers>

namespace artgen {

Rgba suitColour(Suit suit) {
  return (suit == Suit::Diamond || suit == Suit::Heart) ? hex("#d42a2a") : hex("#1b1b22");
}

namespace {

void heart(cairo_t* cr) {
  cairo_move_to(cr, 0, 0.42);
  cairo_curve_to(cr, -0.12, 0.28, -0.5, 0.05, -0.5, -0.18);
  cairo_curve_to(cr, -0.5, -0.38, -0.36, -0.48, -0.24, -0.48);
  cairo_curve_to(cr, -0.1, -0.48, -0.02, -0.38, 0, -0.3);
  cairo_curve_to(cr, 0.02, -0.38, 0.1, -0.48, 0.24, -0.48);
  cairo_curve_to(cr, 0.36, -0.48, 0.5, -0.38, 0.5, -0.18);
  cairo_curve_to(cr, 0.5, 0.05, 0.12, 0.28, 0, 0.42);
  cairo_close_path(cr);
}

void diamond(cairo_t* cr) {
  cairo_move_to(cr, 0, -0.5);
  cairo_curve_to(cr, 0.12, -0.3, 0.26, -0.14, 0.4, 0);
  cairo_curve_to(cr, 0.26, 0.14, 0.12, 0.3, 0, 0.5);
  cairo_curve_to(cr, -0.12, 0.3, -0.26, 0.14, -0.4, 0);
  cairo_curve_to(cr, -0.26, -0.14, -0.12, -0.3, 0, -0.5);
  cairo_close_path(cr);
}

void stem(cairo_t* cr) {
  cairo_move_to(cr, -0.05, 0.12);
  cairo_curve_to(cr, -0.06, 0.3, -0.14, 0.42, -0.24, 0.5);
  cairo_line_to(cr, 0.24, 0.5);
  cairo_curve_to(cr, 0.14, 0.42, 0.06, 0.3, 0.05, 0.12);
  cairo_close_path(cr);
}

void spade(cairo_t* cr) {
  cairo_move_to(cr, 0, -0.5);
  cairo_curve_to(cr, 0.12, -0.32, 0.48, -0.12, 0.48, 0.1);
  cairo_curve_to(cr, 0.48, 0.28, 0.34, 0.36, 0.22, 0.36);
  cairo_curve_to(cr, 0.1, 0.36, 0.02, 0.28, 0, 0.22);
  cairo_curve_to(cr, -0.02, 0.28, -0.1, 0.36, -0.22, 0.36);
  cairo_curve_to(cr, -0.34, 0.36, -0.48, 0.28, -0.48, 0.1);
  cairo_curve_to(cr, -0.48, -0.12, -0.12, -0.32, 0, -0.5);
  cairo_close_path(cr);
  stem(cr);
}

void club(cairo_t* cr) {
  const double pi = std::numbers::pi;
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, -0.25, 0.21, 0, 2 * pi);
  cairo_new_sub_path(cr);
  cairo_arc(cr, -0.24, 0.08, 0.21, 0, 2 * pi);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0.24, 0.08, 0.21, 0, 2 * pi);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, -0.1, -0.05);
  cairo_line_to(cr, 0.1, -0.05);
  cairo_line_to(cr, 0.1, 0.15);
  cairo_line_to(cr, -0.1, 0.15);
  cairo_close_path(cr);
  stem(cr);
}

}  // namespace

void suitPath(cairo_t* cr, Suit suit, double cx, double cy, double size) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, size, size);
  switch (suit) {
    case Suit::Heart: heart(cr); break;
    case Suit::Diamond: diamond(cr); break;
    case Suit::Spade: spade(cr); break;
    case Suit::Club: club(cr); break;
  }
  cairo_restore(cr);
}

void drawSuit(cairo_t* cr, Suit suit, double cx, double cy, double size, Rgba colour) {
  cairo_save(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  suitPath(cr, suit, cx, cy, size);
  setColour(cr, colour);
  cairo_fill(cr);
  cairo_restore(cr);
}

void drawMiniCard(cairo_t* cr, const MiniCard& c) {
  const double w = c.w, h = c.w * 1.36, r = w * 0.12;
  cairo_save(cr);
  cairo_translate(cr, c.cx, c.cy);
  cairo_rotate(cr, c.angle);
  roundRect(cr, -w / 2 + w * 0.05, -h / 2 + w * 0.07, w, h, r);
  setColour(cr, Rgba{0, 0, 0, 0.28});
  cairo_fill(cr);
  roundRect(cr, -w / 2, -h / 2, w, h, r);
  if (c.kind == MiniKind::Back) {
    fillWith(cr, linear(0, -h / 2, 0, h / 2, {{0, hex("#3d6fd1")}, {1, hex("#1f3f8f")}}), true);
    setColour(cr, hex("#f4f4f8"));
    cairo_set_line_width(cr, w * 0.07);
    cairo_stroke(cr);
    roundRect(cr, -w * 0.3, -h * 0.34, w * 0.6, h * 0.68, r * 0.5);
    setColour(cr, Rgba{1, 1, 1, 0.35});
    cairo_set_line_width(cr, w * 0.04);
    cairo_stroke(cr);
  } else {
    fillWith(cr, linear(0, -h / 2, 0, h / 2, {{0, hex("#ffffff")}, {1, hex("#e9e6dc")}}), true);
    setColour(cr, Rgba{0, 0, 0, 0.35});
    cairo_set_line_width(cr, w * 0.035);
    cairo_stroke(cr);
    const Rgba ink = suitColour(c.suit);
    if (c.rank) {
      fillText(cr, c.rank, -w * 0.22, -h * 0.3, w * 0.34, Face::SansBold, ink);
      drawSuit(cr, c.suit, w * 0.06, h * 0.1, w * 0.62, ink);
    } else {
      drawSuit(cr, c.suit, 0, 0, w * 0.66, ink);
    }
  }
  cairo_restore(cr);
}

}  // namespace artgen
