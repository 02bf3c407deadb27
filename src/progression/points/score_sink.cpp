/*
 * Applies play's earnings and an undo's cost directly to the records it refers to.
 */
#include "progression/points/score_sink.h"

#include <algorithm>

#include "progression/points/add_score.h"
#include "records/value_ranges.h"

namespace sol {

void RecordScoreSink::addDealPoints(int points) { deal_.currentScore += points; }

void RecordScoreSink::addExperience(int amount) {
  const int ceiling = experienceCeiling();
  if (experience_ >= ceiling) {
    return;
  }
  experience_ = std::min(addSaturating(experience_, std::max(amount, 0), kMostExperience), ceiling);
}

void RecordScoreSink::takeUndoExperience(int cost) {
  // A total already under undoFloor_ becomes its own floor, so the cost leaves it there instead of
  // raising it.
  const int floor = std::min(undoFloor_, experience_);
  experience_ = std::max(floor, experience_ - cost);
}

}  // namespace sol
