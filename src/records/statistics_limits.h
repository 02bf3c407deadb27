#pragma once

// What the games' own tables allow a statistics record to hold. The records
// know no games; the loader passes these in.

#include <functional>
#include <optional>
#include <string_view>

namespace sol {

struct GameLimits {
  int referenceScore = 0;       // maxScoresPerGame: the star thresholds
  int cardsPerDeal = 0;         // what one deal adds to allCardsDealt
  int mostBonusExperience = 0;  // the most bonus experience one win earns
};

struct StatisticsLimits {
  // The limits of a game key; nothing for a key outside the games.
  std::function<std::optional<GameLimits>(std::string_view game)> game;
  // The most experience play earns; only bonus experience of wins goes past it.
  int experienceCeiling = 0;
  // The highest experience level, the most an announced level can be.
  int lastLevel = 0;
};

}  // namespace sol
