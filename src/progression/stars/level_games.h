#pragma once

// Which games each experience level makes playable: the first L + 2 games of
// the menu order at level L (1 to 30).

#include <string_view>

namespace sol {

inline constexpr int kTopLevel = 30;

// Games playable at a level, counted from the start of the menu order
// (levels outside 1 to 30 are taken as the nearest one).
int gamesPlayableAtLevel(int level);

// The first level at which the game with this key is playable; 0 for a key
// that is not one of the games.
int levelThatOpens(std::string_view key);

}  // namespace sol
