/*
 * Sets up a game whose foundations start with a card each and whose columns are fed from the
 * stock.
 */
#pragma once

#include "table/games/game_definition.h"

namespace sol::games::ants {

using namespace vocabulary;

inline void layOutCards(Dealer& dealer, TableConfiguration& deal) {
  // Foundations take their cards before the columns do, and swapping the two steps would change
  // where each card of a given shuffle lands. The loop fills the foundations that exist, so
  // deal.base must already have its size.
  for (auto& foundation : deal.base) {
    foundation.push_back(dealer.take(true));
  }
  dealer.passes(deal.columns, 1, alwaysUp);
}

// The stock is placed relative to the first foundation, so shifting the foundations shifts it too.
inline layout::GameLayout table() {
  return {.width = {8, 8},
          .columns = {leftward(1, 4, cW - 3 * g - 3.5 * w, top + 1.25 * 1.066 * h)},
          .foundations = {rightward(1, 4, colX(4) + 2 * w + 2 * g, top)},
          .stock = {single(baseX(1) - 3 * w - 3 * g, baseY(1))}};
}

inline constexpr GameDefinition definition{
    .game = GameId::ants,
    .rules = {.key = "ants",
              .onCard = never,
              .onEmptyColumn = nothing,
              .baseOnto = oneAwayWrapping,
              .pickUp = topOnly,
              .columnCardTouch = secondTapOnly,
              .columnTap = {SecondTapRule::firstAccepting, SecondTapWhen::isLead},
              .stockDeal = StockDeal::toEveryColumn,
              .win = WinTest::emptyStockAndColumns},
    .deal = layOutCards,
    .layout = table,
    .points = {{no, of(10, 2), no, no, no}},
    .bonus = {BonusFamily::pointsLessTime, 10, 432},
    .flags = {.dealCountsOneDeck = true},
};

}  // namespace sol::games::ants
