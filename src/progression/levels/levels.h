#pragma once

#include <array>
#include <string_view>

#include "app/state/shell_state.h"
#include "records/statistics.h"

namespace sol {

// Games playable at level L (entry L - 1), counted from the start of the menu
// order: three at level 1, one more with each level after it.
inline constexpr std::array<int, 30> gamesUnlockedOnEachLevel{
    3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
    18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};

inline constexpr int kLevelCount = 30;

// The level of an experience total and the share of the way to the next one
// (1 at the last level).
LevelProgress getCurrentLevel(int expPoints);
LevelProgress getCurrentLevel(const Statistics& statistics);

// The experience at which a level starts (0 for level 1, 8250 for level 10);
// levels beyond the table count as the last one.
int experienceToReach(int level);

// Games playable at a level; levels beyond the table count as the last one.
int gamesOpenAtLevel(int level);

// The level that opens a game key; 0 for a key outside the 32 games.
int levelThatOpens(std::string_view key);

}  // namespace sol
