#pragma once
// Suit symbols (the cards' own shapes) and miniature cards for the table art
// and the icons.

#include "canvas.h"

namespace artgen {

enum class Suit { Diamond, Heart, Spade, Club };

Rgba suitColour(Suit suit);  // red for diamonds and hearts, near-black otherwise
// Adds the suit's outline to the path, fitted in a box of side size centred on (cx, cy).
void suitPath(cairo_t* cr, Suit suit, double cx, double cy, double size);
void drawSuit(cairo_t* cr, Suit suit, double cx, double cy, double size, Rgba colour);

enum class MiniKind { Face, Back };
struct MiniCard {
  double cx, cy, w;  // centre and width; height is 1.36 w
  MiniKind kind = MiniKind::Face;
  Suit suit = Suit::Spade;
  const char* rank = nullptr;  // optional rank text in the corner
  double angle = 0;            // radians
};
void drawMiniCard(cairo_t* cr, const MiniCard& card);

}  // namespace artgen
