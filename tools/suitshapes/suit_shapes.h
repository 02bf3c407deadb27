#pragma once

// The four suit symbols, drawn once for every picture of the tools: the
// card faces and the common sheet's icons and miniature cards.

#include <cairo.h>

namespace sol::suits {

// Adds the outline of a suit symbol to the current path: centred on (cx, cy),
// `height` pixels tall, upright or turned upside down. Suits: 'D' diamonds,
// 'H' hearts, 'S' spades, 'W' clubs.
void appendSuitPath(cairo_t* cr, char suit, double cx, double cy, double height,
                    bool upsideDown = false);

// Width of the symbol per unit of height, for laying symbols out.
double suitAspect(char suit);

bool isRedSuit(char suit);

}  // namespace sol::suits
