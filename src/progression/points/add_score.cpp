#include "progression/points/add_score.h"

#include <algorithm>
#include <numeric>

#include "records/value_ranges.h"
#include "table/games/games.h"

namespace sol {

int experienceCeiling() { return std::accumulate(expLevels.begin(), expLevels.end(), 0) - 1; }

std::optional<ScoreEntry> scoreFor(std::string_view game, std::string_view event) {
  const GameDefinition* definition = findGameDefinition(game);
  const auto column = std::find(pointEvents.begin(), pointEvents.end(), event);
  if (definition == nullptr || column == pointEvents.end()) {
    return std::nullopt;
  }
  const PointsCell& cell = definition->points[static_cast<std::size_t>(column - pointEvents.begin())];
  return cell.scores ? std::optional<ScoreEntry>(cell.entry) : std::nullopt;
}

void addExperiencePoints(App& app, int amount) {
  const int ceiling = experienceCeiling();
  int& total = app.gatheredData.expPoints;
  if (total >= ceiling) {
    return;
  }
  total = std::min(addSaturating(total, std::max(amount, 0), kMostExperience), ceiling);
}

void addScore(App& app, std::string_view event) {
  TableConfiguration& deal = app.currentTableConfiguration;
  if (deal.isEmpty()) {
    return;
  }
  const auto entry = scoreFor(deal.gameName, event);
  if (!entry) {
    return;
  }
  deal.currentScore += entry->points;
  addExperiencePoints(app, entry->experience);
}

}  // namespace sol
