/*
 * Gathers the score, card and bonus limits from the games' tables behind a lookup by game key,
 * next to the experience ceiling.
 */
#include "app/persistence/game_limits.h"

#include "progression/points/add_score.h"
#include "table/deal/game_deals.h"
#include "table/games/games.h"

namespace sol {

StatisticsLimits gameStatisticsLimits() {
  StatisticsLimits limits;
  limits.experienceCeiling = experienceCeiling();
  limits.game = [](std::string_view key) -> std::optional<GameLimits> {
    const GameDefinition* game = findGameDefinition(key);
    // A key of no known game has no limits.
    if (game == nullptr) return std::nullopt;
    const GameInfo& info = gameInfo(game->game);
    return GameLimits{info.maxScore, cardsCountedPerDeal(info), game->bonus.ceiling};
  };
  return limits;
}

}  // namespace sol
