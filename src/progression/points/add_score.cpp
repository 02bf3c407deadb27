/*
 * Turns a play event's name into points and experience by finding its column in the game's row,
 * and books both into the sink.
 */
#include "progression/points/add_score.h"

#include <algorithm>
#include <numeric>

namespace sol {

int experienceCeiling() { return std::accumulate(expLevels.begin(), expLevels.end(), 0) - 1; }

std::optional<ScoreEntry> scoreFor(const PointsRow& row, std::string_view event) {
  const auto column = std::find(pointEvents.begin(), pointEvents.end(), event);
  if (column == pointEvents.end()) {
    return std::nullopt;
  }
  // The row has one cell for each name in pointEvents, so a found column is in range.
  const PointsCell& cell = row[static_cast<std::size_t>(column - pointEvents.begin())];
  return cell.scores ? std::optional<ScoreEntry>(cell.entry) : std::nullopt;
}

void addScore(const PointsRow& row, ScoreSink& sink, std::string_view event) {
  const auto entry = scoreFor(row, event);
  if (!entry) {
    return;
  }
  sink.addDealPoints(entry->points);
  sink.addExperience(entry->experience);
}

}  // namespace sol
