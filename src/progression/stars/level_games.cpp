#include "progression/stars/level_games.h"

#include <algorithm>

#include "app/catalogue/games_catalogue.h"

namespace sol {

int gamesPlayableAtLevel(int level) { return std::clamp(level, 1, kTopLevel) + 2; }

int levelThatOpens(std::string_view key) {
  int place = 0;  // the last place of the key in the menu order, from 1
  for (int i = 0; i < static_cast<int>(gamesOrder.size()); ++i) {
    if (gamesOrder[static_cast<std::size_t>(i)] == key) place = i + 1;
  }
  if (place == 0) return 0;
  for (int level = 1; level <= kTopLevel; ++level) {
    if (place <= gamesPlayableAtLevel(level)) return level;
  }
  return 0;
}

}  // namespace sol
