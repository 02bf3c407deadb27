#pragma once

// One call of stackTransition as its card moves and turns share it: the end
// step runs once, and a cancel before it still leaves the table as the
// follow-ups would have.

#include <memory>
#include <optional>
#include <string>

#include "platform/display/geometry.h"
#include "table/view/table_engine.h"

namespace sol {

struct AnimationRun {
  TableEngine* engine = nullptr;
  bool ended = false;    // the end step ran: the follow-ups are on their way
  bool settled = false;  // cut short: the follow-ups were made at once
};
using RunHandle = std::shared_ptr<AnimationRun>;

// `transiting` ends; the follow-ups start 10 ms later.
void endAnimation(const RunHandle& run);
// A card move or turn of the run was cancelled.
void cancelAnimation(const RunHandle& run);
// Cancel of a card's move or turn: the card is shown face up at its target
// (where it is, without one).
void snapCard(const RunHandle& run, Card face, int number, std::optional<platform::Point> target);

struct TurnOptions {
  bool last = false;    // this turn ends the run
  int arriving = 1;     // cards at the column's top left out of its fan shadow
};
// Squeezes the picture to nothing, then grows a face picture in its place.
void turnCard(const RunHandle& run, Card face, int number, TurnOptions options);

}  // namespace sol
