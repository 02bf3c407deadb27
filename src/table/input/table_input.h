#pragma once

// Touch input of the card table. The deal record decides every move (the
// pure logic of the moves and stock modules); this side follows the finger,
// lifts, animates, shakes and redraws.

#include "platform/touch/touch_event.h"
#include "table/view/table_engine.h"

namespace sol {

// Farther than this from the touch's start, in x or in y, a touch is a drag.
inline constexpr double kDragThreshold = 10;

// The listener of every card picture and named place: began takes the
// focus; a move past the threshold starts a drag (lifting the selection
// made then) or drags; a release is a tap (select, turn, deal, or try the
// move), or drops what is dragged on what lies under the finger.
bool onCardTap(TableEngine& engine, const platform::TouchEvent& event);

// The listener of the stock slot, on release: recycles the wastes,
// re-gathers tournament's columns, or hands montana's reshuffle to
// onCardTap; then redraws.
bool onEmptyPileTap(TableEngine& engine, const platform::TouchEvent& event);

// Points the engine's picture handlers here.
void connectTableInput(TableEngine& engine);

}  // namespace sol
