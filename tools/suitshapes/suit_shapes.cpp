/*
 * Builds card suit outlines as cairo paths without filling them, leaving colour and painting to
 * the caller. appendSuitPath sets a temporary transform, and the chosen shape function then adds
 * its curves in unit coordinates. Spade and club are made of overlapping pieces and share one
 * stem.
 */
#include "suitshapes/suit_shapes.h"

#include <numbers>

namespace sol::suits {

namespace {

// Every symbol is drawn in a unit box: x and y from -0.5 to 0.5, y down.
// All sub-paths run clockwise so that the default winding rule unites them.

void heart(cairo_t* cr) {
  // Runs from the bottom tip up the left side to the notch at y = -0.3, then mirrors those curves
  // down the right.
  cairo_move_to(cr, 0.0, 0.5);
  cairo_curve_to(cr, -0.13, 0.33, -0.5, 0.1, -0.5, -0.2);
  cairo_curve_to(cr, -0.5, -0.39, -0.37, -0.5, -0.245, -0.5);
  cairo_curve_to(cr, -0.12, -0.5, -0.035, -0.42, 0.0, -0.3);
  cairo_curve_to(cr, 0.035, -0.42, 0.12, -0.5, 0.245, -0.5);
  cairo_curve_to(cr, 0.37, -0.5, 0.5, -0.39, 0.5, -0.2);
  cairo_curve_to(cr, 0.5, 0.1, 0.13, 0.33, 0.0, 0.5);
  cairo_close_path(cr);
}

void diamond(cairo_t* cr) {
  cairo_move_to(cr, 0.0, -0.5);
  // The side corners at 0.39 make the shape 0.78 wide, the figure suitAspect returns; change both
  // together.
  cairo_curve_to(cr, 0.11, -0.3, 0.24, -0.14, 0.39, 0.0);
  cairo_curve_to(cr, 0.24, 0.14, 0.11, 0.3, 0.0, 0.5);
  cairo_curve_to(cr, -0.11, 0.3, -0.24, 0.14, -0.39, 0.0);
  cairo_curve_to(cr, -0.24, -0.14, -0.11, -0.3, 0.0, -0.5);
  cairo_close_path(cr);
}

// joinY must lie inside the body above, so that the overlap hides the seam. The spade's lower
// notch is at 0.25, so its stem starts higher, at 0.1.
void stem(cairo_t* cr, double joinY) {
  cairo_move_to(cr, -0.035, joinY);
  cairo_line_to(cr, 0.035, joinY);
  cairo_curve_to(cr, 0.045, 0.3, 0.1, 0.45, 0.21, 0.5);
  cairo_line_to(cr, -0.21, 0.5);
  cairo_curve_to(cr, -0.1, 0.45, -0.045, 0.3, -0.035, joinY);
  cairo_close_path(cr);
}

void spade(cairo_t* cr) {
  cairo_move_to(cr, 0.0, -0.5);
  cairo_curve_to(cr, 0.13, -0.32, 0.5, -0.12, 0.5, 0.13);
  cairo_curve_to(cr, 0.5, 0.3, 0.38, 0.39, 0.26, 0.39);
  cairo_curve_to(cr, 0.15, 0.39, 0.07, 0.33, 0.0, 0.25);
  cairo_curve_to(cr, -0.07, 0.33, -0.15, 0.39, -0.26, 0.39);
  cairo_curve_to(cr, -0.38, 0.39, -0.5, 0.3, -0.5, 0.13);
  cairo_curve_to(cr, -0.5, -0.12, -0.13, -0.32, 0.0, -0.5);
  cairo_close_path(cr);
  stem(cr, 0.1);
}

void club(cairo_t* cr) {
  constexpr double kLeafRadius = 0.225;
  constexpr double kTurn = 2.0 * std::numbers::pi;
  // Without a new sub-path, cairo_arc would draw a line from the current point to the start of the
  // circle.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0.0, -0.275, kLeafRadius, 0.0, kTurn);
  cairo_new_sub_path(cr);
  cairo_arc(cr, -0.265, 0.1, kLeafRadius, 0.0, kTurn);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0.265, 0.1, kLeafRadius, 0.0, kTurn);
  cairo_new_sub_path(cr);
  // A small disc covers the gap between the three leaves and gives the stem something to join.
  cairo_arc(cr, 0.0, 0.0, 0.12, 0.0, kTurn);
  stem(cr, 0.0);
}

}  // namespace

double suitAspect(char suit) { return suit == 'D' ? 0.78 : 1.0; }

bool isRedSuit(char suit) { return suit == 'D' || suit == 'H'; }

void appendSuitPath(cairo_t* cr, char suit, double cx, double cy, double height,
                    bool upsideDown) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // A negative y scale mirrors the shape, which looks like a half turn because each symbol is
  // symmetric left to right. It reverses all sub-paths alike, so they still unite. Height must not
  // be zero, which cairo rejects as an invalid matrix.
  cairo_scale(cr, height, upsideDown ? -height : height);
  switch (suit) {
    case 'D': diamond(cr); break;
    case 'H': heart(cr); break;
    case 'S': spade(cr); break;
    // Any letter other than D, H or S draws a club.
    default: club(cr); break;
  }
  // Restoring brings back the caller's transform but keeps the path, since cairo does not save the
  // path with the state.
  cairo_restore(cr);
}

}  // namespace sol::suits
