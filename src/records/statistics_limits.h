#pragma once

// What the games' own tables allow a statistics record to hold. The records
// know the games' identities but not their rules; the loader passes these in.

#include <functional>
#include <optional>

#include "registry/game_list.h"

namespace sol {

struct GameLimits {
  int referenceScore = 0;       // maxScoresPerGame: the star thresholds
  int cardsPerDeal = 0;         // what one deal adds to allCardsDealt
  int mostBonusExperience = 0;  // the most bonus experience one win earns
};

struct StatisticsLimits {
  // The limits of a game; nothing where the loader knows none.
  std::function<std::optional<GameLimits>(GameId game)> game;
  // The most experience play earns; only bonus experience of wins goes past it.
  int experienceCeiling = 0;
  // The highest experience level, the most an announced level can be.
  int lastLevel = 0;
};

}  // namespace sol
