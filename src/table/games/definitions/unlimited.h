/*
 * Plays on seven columns built down in suit, with a stock, a recycled waste and foundations beside
 * the columns. The deal makes 7 * 7 = 49 cards, with faces alternating from pass to pass.
 */
#pragma once

#include "table/games/game_definition.h"

namespace sol::games::unlimited {

using namespace vocabulary;

inline void layOutCards(Dealer& dealer, TableConfiguration& deal) {
  // The parity is the opposite of stonewall's, which has six passes; with seven here, the last
  // pass gets the same face in both games.
  dealer.passes(deal.columns, 7, [](int pass, int, std::size_t) { return Face(pass % 2 == 1); });
}

inline layout::GameLayout table() {
  // The 7 given to flankingFoundations equals the number of columns, as 6 does in tournament, so
  // the two change together.
  return {.width = {10, 10, 10, 9},
          .columns = {rightward(1, 7, L + 2 * g + 2 * w, top + 1.25 * 1.066 * h)},
          .foundations = flankingFoundations(7),
          .wastes = {single(colX(1), top)},
          .stock = {stockLeftOfWaste()}};
}

inline constexpr GameDefinition definition{
    .game = GameId::unlimited,
    .rules = {.key = "unlimited",
              .onCard = fromAnotherColumn<oneLowerSameSuit>,
              .onEmptyColumn = anyCard,
              .run = runOneLowerSameSuit,
              .scoresEmptyColumnMoves = true,
              .columnTap = kSameSuit,
              .wasteTap = kSameSuit,
              .stockDeal = StockDeal::toWaste,
              .redeal = Redeal::recycleWastes,
              .win = WinTest::cleanColumnsEmptyStockAndWastes},
    .deal = layOutCards,
    .layout = table,
    .points = {{of(5, 1), of(10, 2), no, no, of(10, 2)}},
    .bonus = {BonusFamily::pointsLessTime, 20, 450},
};

}  // namespace sol::games::unlimited
