/*
 * Sets up a game of ten columns and eight foundations in which the stock itself refills empty
 * columns.
 */
#pragma once

#include "table/games/game_definition.h"

namespace sol::games::blockade {

using namespace vocabulary;

inline layout::GameLayout table() {
  return {.columns = {rightward(1, 10, P(1), top + 1.1 * 1.066 * h)},
          .foundations = {leftward(1, 8, colX(10), top)},
          .stock = {stockTopLeft()}};
}

// While the stock lasts, the follow-up puts its top card into an empty column, so onEmptyColumn
// lets the player fill one just after the stock is used up.
inline constexpr GameDefinition definition{
    .game = GameId::blockade,
    .rules = {.key = "blockade",
              .onCard = fromAnotherColumn<oneLowerSameSuit>,
              .onEmptyColumn = onceStockEmpty<anyCard>,
              .run = runOneLowerSameSuit,
              .columnTap = kSameSuit,
              .stockDeal = StockDeal::toEveryColumn,
              .followUp = FollowUp::refillFromStock,
              .win = WinTest::cleanColumnsEmptyStock},
    .deal = deal::allUpPasses<1>,
    .layout = table,
    .points = {{no, of(10, 2), no, no, no}},
    .bonus = {BonusFamily::pointsLessTime, 20, 468},
};

}  // namespace sol::games::blockade
