/*
 * Turns a named play event into points and experience: scoreFor looks up the game's row and the
 * event's column, and addScore hands the two amounts to the sink, points first. An empty deal, an
 * unknown game or an unknown event leaves the sink untouched.
 */
#include "progression/points/add_score.h"

#include <algorithm>
#include <numeric>

#include "table/games/games.h"

namespace sol {

// The entries add up to 51750, so the ceiling is 51749.
int experienceCeiling() { return std::accumulate(expLevels.begin(), expLevels.end(), 0) - 1; }

std::optional<ScoreEntry> scoreFor(std::string_view game, std::string_view event) {
  const GameDefinition* definition = findGameDefinition(game);
  const auto column = std::find(pointEvents.begin(), pointEvents.end(), event);
  if (definition == nullptr || column == pointEvents.end()) {
    return std::nullopt;
  }
  // The event's position in pointEvents is also its index in the row, so both must keep the same
  // order.
  const PointsCell& cell = definition->points[static_cast<std::size_t>(column - pointEvents.begin())];
  return cell.scores ? std::optional<ScoreEntry>(cell.entry) : std::nullopt;
}

void addScore(const TableConfiguration& deal, ScoreSink& sink, std::string_view event) {
  if (deal.isEmpty()) {
    return;
  }
  const auto entry = scoreFor(deal.gameName, event);
  if (!entry) {
    return;
  }
  sink.addDealPoints(entry->points);
  sink.addExperience(entry->experience);
}

}  // namespace sol
