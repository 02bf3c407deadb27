#pragma once

#include <cairo.h>

namespace sol::cardgen {

// Adds the outline of a suit symbol to the current path: centred on (cx, cy),
// `height` pixels tall, upright or turned upside down. Suits: 'D' diamonds,
// 'H' hearts, 'S' spades, 'W' clubs.
void appendSuitPath(cairo_t* cr, char suit, double cx, double cy, double height,
                    bool upsideDown = false);

// Width of the symbol per unit of height, for laying symbols out.
double suitAspect(char suit);

bool isRedSuit(char suit);

}  // namespace sol::cardgen
