#pragma once

// How the cards of one zone spread from its place, and how far they may
// spread before they would leave the screen or run into the next place.

#include <vector>

#include "platform/display/geometry.h"
#include "table/layout/layout_vocabulary.h"
#include "table/layout/places.h"

namespace sol::layout {

// Steps between the place and card j (from 1) of a zone of m cards.
int stepsTo(const FanRule& rule, int j, int m);

// The step the rule gives before any compression, as a vector.
platform::Point nominalStep(const FanRule& rule, const Quantities& q, double cardOverlap);

// The edges a fan must not cross: the screen's bottom for fans that run
// down, the band's right edge for fans that run right.
struct FanRoom {
  double bottom = 0;
  double right = 0;
  double depth = 0;  // the fan's shadow must stay inside too
};

// The step for a zone of m cards lying at places[self]: the nominal one,
// made shorter when the top card would cross the room's edge or reach into
// another of the table's places in the fan's path.
platform::Point fanStep(const FanRule& rule, int m, const std::vector<Box>& places, std::size_t self,
                        const FanRoom& room, const Quantities& q, double cardOverlap);

// A downward fan squeezed below a readable index strip shows only part of
// each card's value. Instead its bottom `cards` steps are gathered at the
// tight step, so that the others keep at least the readable one in the
// same length. No gathering (cards 0) when the fan is readable as it is, or
// when even tight steps would not fit.
struct Gathering {
  int cards = 0;
  double tight = 0;
  double step = 0;  // of the cards above the gathered ones
};
Gathering gatherForReadableStrip(double step, int span, double readable, double tight);

}  // namespace sol::layout
