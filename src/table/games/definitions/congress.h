/*
 * Sets up a game of eight columns between eight foundations, with a waste that fills empty
 * columns.
 */
#pragma once

#include "table/games/game_definition.h"

namespace sol::games::congress {

using namespace vocabulary;

inline layout::GameLayout table() {
  return {.width = {10, 10, 10, 9},
          .columns = eightInnerColumns(),
          .foundations = flankingFoundations(8),
          .wastes = {single(colX(1), top)},
          .stock = {stockLeftOfWaste()},
          .wasteFan = fanRightWindow(30)};
}

// Cards move one at a time because pickUp is topOnly, whatever the run rule allows. With a divisor
// of 20, the points must lead the seconds by 936 to reach the experience ceiling: 10 * 936 / 20 =
// 468.
inline constexpr GameDefinition definition{
    .game = GameId::congress,
    .rules = {.key = "congress",
              .onCard = oneLowerAnySuit,
              .onEmptyColumn = onlyFromWaste,
              .run = runOneLowerSameSuit,
              .pickUp = topOnly,
              .columnTap = kSameSuit,
              .wasteTap = kSameSuit,
              .stockDeal = StockDeal::toWaste,
              .redeal = Redeal::recycleWastes,
              .win = WinTest::cleanColumnsEmptyStockAndWastes},
    .deal = deal::allUpPasses<1>,
    .layout = table,
    .points = {{no, of(10, 2), no, no, no}},
    .bonus = {BonusFamily::pointsLessTime, 20, 468},
};

}  // namespace sol::games::congress
