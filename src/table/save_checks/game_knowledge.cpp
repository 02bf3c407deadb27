/*
 * Packs the score, card and bonus limits of each game together with the deal checks into one value
 * that the loader can call.
 */
#include "table/save_checks/game_knowledge.h"

#include "progression/points/add_score.h"
#include "table/deal/game_deals.h"
#include "table/games/games.h"
#include "table/save_checks/deal_plausibility.h"

namespace sol {
namespace {

StatisticsLimits gameStatisticsLimits() {
  StatisticsLimits limits;
  limits.experienceCeiling = experienceCeiling();
  limits.lastLevel = kLevelCount;
  // Looked up per game when asked, so no table of limits is kept here.
  limits.game = [](GameId game) -> std::optional<GameLimits> {
    const GameInfo& info = gameInfo(game);
    return GameLimits{info.maxScore, cardsCountedPerDeal(info), gameDefinition(game).bonus.ceiling};
  };
  return limits;
}

// The deal's face-down cards first, then its foundations.
std::optional<std::string> playFault(const TableConfiguration& deal) {
  const GameDefinition* game = findGameDefinition(deal.game);
  // Both checks below take the definition by reference, so a missing one must end here.
  if (game == nullptr) return std::string("the empty record is not a deal");
  if (auto fault = faceDownFault(deal, *game)) return fault;
  return foundationFault(deal, *game);
}

}  // namespace

// The level check goes in unwrapped, as it needs the statistics and no game definition.
GameKnowledge gameKnowledge() { return GameKnowledge{gameStatisticsLimits(), playFault, lockedGameFault}; }

}  // namespace sol
