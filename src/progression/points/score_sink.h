#pragma once

#include "records/table_configuration.h"

namespace sol {

// Where play books what it is worth: the points of the deal in play and the
// player's experience. Moves, stock actions, follow-ups and the undo book
// through this instead of reaching into the whole app.
class ScoreSink {
 public:
  virtual ~ScoreSink() = default;
  // Points of the deal in play (they go back with an undo's snapshot).
  virtual void addDealPoints(int points) = 0;
  // Experience earned by play: it stops at experienceCeiling(), and a total
  // already at or above the ceiling stays.
  virtual void addExperience(int amount) = 0;
  // Experience an undo costs: never below the sink's floor, and never more
  // than the player has.
  virtual void takeUndoExperience(int cost) = 0;

 protected:
  ScoreSink() = default;
  ScoreSink(const ScoreSink&) = default;
  ScoreSink& operator=(const ScoreSink&) = default;
};

// The sink over the records themselves: the deal's points, the statistics'
// experience total, and the total no undo goes below. It keeps references,
// so each of the three must outlive it.
class RecordScoreSink final : public ScoreSink {
 public:
  RecordScoreSink(TableConfiguration& deal, int& experience, const int& undoFloor)
      : deal_(deal), experience_(experience), undoFloor_(undoFloor) {}

  void addDealPoints(int points) override;
  void addExperience(int amount) override;
  void takeUndoExperience(int cost) override;

 private:
  TableConfiguration& deal_;
  int& experience_;
  const int& undoFloor_;
};

}  // namespace sol
