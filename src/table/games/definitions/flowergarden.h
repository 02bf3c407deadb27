/*
 * Deals six face-up passes over the columns and then sixteen cards to the reserve, with rules that
 * build down in any suit. The table comes from the same block as stonewall's, so a change to that
 * block moves both games.
 */
#pragma once

#include "table/games/game_definition.h"

namespace sol::games::flowergarden {

using namespace vocabulary;

// The columns come first: swapping the two steps would put different cards in the reserve.
inline void layOutCards(Dealer& dealer, TableConfiguration& deal) {
  dealer.passes(deal.columns, 6, alwaysUp);
  for (int i = 0; i < 16; ++i) {
    deal.reserve.push_back(dealer.take(true));
  }
}

inline constexpr GameDefinition definition{
    .game = GameId::flowerGarden,
    .rules = {.key = "flowergarden",
              .onCard = oneLowerAnySuit,
              .onEmptyColumn = anyCard,
              .run = runOneLowerAnySuit,
              .pickUp = topOnly,
              .scoresEmptyColumnMoves = true,
              .columnTap = kSameSuit,
              .win = WinTest::cleanColumnsEmptyStockAndReserve},
    .deal = layOutCards,
    .layout = layout::blocks::stonewallTable,
    .points = {{of(5, 1), of(10, 2), no, no, of(10, 2)}},
    .bonus = {BonusFamily::pointsLessTime, 10, 468},
    .flags = {.reserveShadowFansSideways = true},
};

}  // namespace sol::games::flowergarden
