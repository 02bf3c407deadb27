/*
 * Draws suit symbols and small cards from the shared outlines in suitshapes. suitPath maps a Suit
 * to the letter that library expects, drawSuit fills the result, and drawMiniCard places it on a
 * card.
 */
#include "suits.h"

#include "suitshapes/suit_shapes.h"

namespace artgen {

Rgba suitColour(Suit suit) {
  return (suit == Suit::Diamond || suit == Suit::Heart) ? hex("#d42a2a") : hex("#1b1b22");
}

namespace {

char letterOf(Suit suit) {
  switch (suit) {
    case Suit::Diamond: return 'D';
    case Suit::Heart: return 'H';
    case Suit::Spade: return 'S';
    case Suit::Club: return 'W';
  }
  // Reached only by a value outside the four enumerators.
  return 'W';
}

}  // namespace

// Leaves the path for the caller to fill or stroke.
void suitPath(cairo_t* cr, Suit suit, double cx, double cy, double size) {
  sol::suits::appendSuitPath(cr, letterOf(suit), cx, cy, size);
}

void drawSuit(cairo_t* cr, Suit suit, double cx, double cy, double size, Rgba colour) {
  cairo_save(cr);
  // Set here so a fill rule chosen by the caller can't punch holes where parts of the outline
  // overlap.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  suitPath(cr, suit, cx, cy, size);
  setColour(cr, colour);
  cairo_fill(cr);
  cairo_restore(cr);
}

void drawMiniCard(cairo_t* cr, const MiniCard& c) {
  const double w = c.w, h = c.w * 1.36, r = w * 0.12;
  cairo_save(cr);
  // From here on the card is centred on the origin, so it turns about its own middle and its
  // shadow turns with it.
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
    // A null rank gives one larger centred symbol; otherwise the symbol moves down and right to
    // make room for the corner text.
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
