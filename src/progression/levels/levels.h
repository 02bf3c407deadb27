#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "app/state/shell_state.h"
#include "progression/points/add_score.h"
#include "records/statistics.h"

namespace sol {

// Games playable at level L (entry L - 1), counted from the start of the menu
// order: three at level 1, one more with each level after it, every game at
// the last level.
inline constexpr std::array<int, kLevelCount> gamesUnlockedOnEachLevel = [] {
  std::array<int, kLevelCount> open{};
  for (std::size_t i = 0; i < open.size(); ++i) open[i] = kGamesOpenAtLevelOne + static_cast<int>(i);
  return open;
}();
static_assert(gamesUnlockedOnEachLevel.back() == gameCount);

// The level of an experience total and the share of the way to the next one
// (1 at the last level).
LevelProgress getCurrentLevel(int expPoints);
LevelProgress getCurrentLevel(const Statistics& statistics);

// The experience at which a level starts (0 for level 1, 8250 for level 10);
// levels beyond the table count as the last one.
int experienceToReach(int level);

// Games playable at a level; levels beyond the table count as the last one.
int gamesOpenAtLevel(int level);

// The level that opens a game.
int levelThatOpens(GameId game);

}  // namespace sol
