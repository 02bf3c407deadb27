/*
 * Turns experience totals into levels by walking a table of per-level steps, and levels into
 * counts of playable games and back. Levels outside the table are clamped to its ends before they
 * index it.
 */
#include "progression/levels/levels.h"

#include <algorithm>
#include <numeric>

#include "registry/games_catalogue.h"
#include "progression/points/add_score.h"

namespace sol {

LevelProgress getCurrentLevel(int expPoints) {
  int reached = 0;
  // Entry i is the step from level i to i + 1: 49 points of the first 50 give level 1 and 0.98,
  // while 50 points start level 2 at 0.
  for (std::size_t i = 1; i < expLevels.size(); ++i) {
    const int step = expLevels[i];
    if (expPoints < reached + step) {
      const double ratio = static_cast<double>(expPoints - reached) / step;
      return {static_cast<int>(i), std::max(ratio, 0.0)};
    }
    reached += step;
  }
  return {kLevelCount, 1};
}

LevelProgress getCurrentLevel(const Statistics& statistics) { return getCurrentLevel(statistics.expPoints); }

int experienceToReach(int level) {
  const auto steps = static_cast<std::ptrdiff_t>(std::clamp(level, 1, kLevelCount));
  return std::accumulate(expLevels.begin(), expLevels.begin() + steps, 0);
}

int gamesOpenAtLevel(int level) {
  const int clamped = std::clamp(level, 1, kLevelCount);
  return gamesUnlockedOnEachLevel[static_cast<std::size_t>(clamped - 1)];
}

int levelThatOpens(GameId game) {
  // For example alaska, at place 5, opens at level 3, where 3 + 2 games are playable.
  const int place = static_cast<int>(gameIndex(game)) + 1;  // its menu place
  for (int level = 1; level <= kLevelCount; ++level) {
    if (place <= gamesOpenAtLevel(level)) return level;
  }
  return 0;
}

}  // namespace sol
