#pragma once

// Card animation: the pictures of cards whose record has already changed
// glide, turn or are dealt to the places the changed record gives them; the
// last to land hands over, 10 ms later, to the follow-up actions, whose last
// step redraws the table. Every move and turn carries the tag "cardTag";
// a new animation cancels the running ones, which snaps their cards face up
// onto their targets.

#include <vector>

#include "table/change/table_change.h"
#include "table/view/table_engine.h"

namespace sol {

// Returns at once; `app.transiting` is true until the end step or a cancel.
void stackTransition(TableEngine& engine, const CardList& cards, const Destination& destination);

// Every transition of a change, in order; false when none had a card.
bool animateTransitions(TableEngine& engine, const std::vector<Transition>& transitions);

// What runs 10 ms after the last card landed: finished runs and refills are
// animated in turn, and a table with nothing left to do is redrawn.
void runFollowUpActions(TableEngine& engine);

}  // namespace sol
