/*
 * Sets up a game of twenty single-card columns that are refilled from the waste and played to four
 * foundations.
 */
#pragma once

#include "table/games/game_definition.h"

namespace sol::games::carpet {

using namespace vocabulary;

// One pass gives each of the 20 columns a card, then the 21st opens the waste. The columns come
// first, so swapping the steps would shift every card by one place.
inline void layOutCards(Dealer& dealer, TableConfiguration& deal) {
  dealer.passes(deal.columns, 1, alwaysUp);
  deal.pileshow[0].push_back(dealer.take(true));
}

inline layout::GameLayout table() {
  return {.width = {10, 10, 10, 10},
          .columns = {rightward(1, 10, P(1), top + 1.066 * h),
                      rightward(11, 20, P(1), 0.8 * h + 2 * 1.066 * h)},
          .foundations = {rightward(1, 4, colX(7), top)},
          .wastes = {single(colX(2), top)},
          .stock = {single(colX(1), baseY(1))},
          .wasteFan = fanRightWindow(15)};
}

// Columns are not built on, and an empty one takes a card from the waste alone. The win test
// leaves the columns out.
inline constexpr GameDefinition definition{
    .game = GameId::carpet,
    .rules = {.key = "carpet",
              .onCard = never,
              .onEmptyColumn = onlyFromWaste,
              .columnCardTouch = secondTapOnly,
              .columnTap = kSameSuit,
              .wasteTap = kSameSuit,
              .stockDeal = StockDeal::toWaste,
              .redeal = Redeal::recycleWastes,
              .win = WinTest::emptyStockAndFirstWaste},
    .deal = layOutCards,
    .layout = table,
    .points = {{no, of(10, 2), no, no, no}},
    .bonus = {BonusFamily::pointsLessTime, 10, 520},
};

}  // namespace sol::games::carpet
