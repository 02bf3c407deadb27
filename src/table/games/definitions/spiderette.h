/*
 * Combines the stair deal also used by klondike_medium with spider play: the stock deals to the
 * columns and finished runs are removed.
 */
#pragma once

#include "table/games/game_definition.h"

namespace sol::games::spiderette {

using namespace vocabulary;

// The stock stands on the hidden foundation's spot, taking its height from baseY(1); moving the
// foundation moves the stock too.
inline layout::GameLayout table() {
  return {.width = {7, 8, 7, 6},
          .columns = {rightward(1, 7, P(1), top + 1.1 * 1.066 * h)},
          .foundations = {single(colX(1), top).hide()},
          .stock = {single(colX(1), baseY(1))}};
}

inline constexpr GameDefinition definition{
    .game = GameId::spiderette,
    .rules = {.key = "spiderette",
              .onCard = fromAnotherColumn<oneLowerAnySuit>,
              .onEmptyColumn = anyCard,
              .run = runOneLowerSameSuit,
              .scoresEmptyColumnMoves = true,
              .stockDeal = StockDeal::toEveryColumnWhenNoneEmpty,
              .followUp = FollowUp::removeFinishedRuns,
              .win = WinTest::cleanColumnsEmptyStock},
    .deal = deal::stairDeal,
    .layout = table,
    .points = {{no, no, of(520, 5), no, no}},
    .bonus = {BonusFamily::spiderette, 30, 469},
};

}  // namespace sol::games::spiderette
