/*
 * Plays on eight columns built down in suit, with a recycled waste and eight foundations. The
 * deal's five passes put 8 * 5 = 40 cards on the columns.
 */
#pragma once

#include "table/games/game_definition.h"

namespace sol::games::fourtyandeight {

using namespace vocabulary;

// The foundations start one w + g to the right of the waste, which shares the x of column 1.
inline layout::GameLayout table() {
  return {.width = {10, 10, 10, 9},
          .columns = eightInnerColumns(),
          .foundations = {rightward(1, 8, colX(1) + w + g, top)},
          .wastes = {single(colX(1), top)},
          .stock = {stockLeftOfWaste()}};
}

// The key is spelt unlike the GameId on purpose of matching: games.cpp compares it with gameKeys
// at compile time, so both must change together.
inline constexpr GameDefinition definition{
    .game = GameId::fortyAndEight,
    .rules = {.key = "fourtyandeight",
              .onCard = fromAnotherColumn<oneLowerSameSuit>,
              .onEmptyColumn = anyCard,
              .run = runOneLowerSameSuit,
              .pickUp = topOnly,
              .scoresEmptyColumnMoves = true,
              .columnTap = kSameSuit,
              .wasteTap = kSameSuit,
              .stockDeal = StockDeal::toWaste,
              .redeal = Redeal::recycleWastes,
              .win = WinTest::cleanColumnsEmptyStockAndWastes},
    .deal = deal::allUpPasses<5>,
    .layout = table,
    .points = {{of(5, 1), of(10, 1), no, no, of(10, 2)}},
    .bonus = {BonusFamily::pointsLessTime, 30, 362},
};

}  // namespace sol::games::fourtyandeight
