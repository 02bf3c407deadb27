/*
 * Sets up a game of ten face-up columns and four foundations, with a waste that can be recycled
 * into the stock.
 */
#pragma once

#include "table/games/game_definition.h"

namespace sol::games::bigforty {

using namespace vocabulary;

// The ten columns set the size of the deal: four passes lay out 40 cards, and the rest stay for
// the stock.
inline layout::GameLayout table() {
  return {.columns = {rightward(1, 10, P(1), top + 1.1 * 1.066 * h)},
          .foundations = {leftward(1, 4, colX(10), top)},
          .wastes = {single(colX(2), top)},
          .stock = {stockTopLeft()},
          .wasteFan = fanRightWindow(20)};
}

// Cards are placed by the same rule that makes a run, one lower in the same suit, so what is built
// on a column remains a run.
inline constexpr GameDefinition definition{
    .game = GameId::bigForty,
    .rules = {.key = "bigforty",
              .onCard = fromAnotherColumn<oneLowerSameSuit>,
              .onEmptyColumn = anyCard,
              .run = runOneLowerSameSuit,
              .columnTap = kSameSuit,
              .wasteTap = kSameSuit,
              .stockDeal = StockDeal::toWaste,
              .redeal = Redeal::recycleWastes,
              .win = WinTest::cleanColumnsEmptyStockAndWastes},
    .deal = deal::allUpPasses<4>,
    .layout = table,
    .points = {{no, of(10, 2), no, no, no}},
    .bonus = {BonusFamily::pointsLessTime, 10, 520},
};

}  // namespace sol::games::bigforty
