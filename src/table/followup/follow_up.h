#pragma once

#include "progression/points/score_sink.h"
#include "records/table_configuration.h"
#include "table/change/table_change.h"

namespace sol {

// Moves every finished King-to-Ace run (13 face-up cards, a valid run by
// the game's rule) from its column to the last foundation, column by
// column, booking "adding_stack_foundation" once per run.
TableChange removeFullColumns(TableConfiguration& deal, ScoreSink& sink);

// Refills empty columns: acme and acme_2 from the reserve's top (face as it
// was), blockade from the stock's top (face up) while the stock lasts.
TableChange checkForReserveUpdate(TableConfiguration& deal);

// What runs 10 ms after a card animation has landed.
struct FollowUpStep {
  TableChange change;   // the runs removed or columns refilled, if any
  bool redraw = false;  // nothing is left to animate: redraw the table now
};

// The game's follow-up, acting only while card animations are on and none
// is running; every other game just redraws.
FollowUpStep checkForFollowUpActions(TableConfiguration& deal, ScoreSink& sink, bool animationsOn,
                                     bool animationRunning);

// Runs the game's follow-up until the table is settled, as if every
// animation had landed: for a move made with animations off, and for an
// animation that was cut short before its follow-up could run.
TableChange settleFollowUps(TableConfiguration& deal, ScoreSink& sink);

}  // namespace sol
