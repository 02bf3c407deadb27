/*
 * Sets up a spider-like game of eight columns and four cells in which finished runs leave the
 * table by themselves.
 */
#pragma once

#include "table/games/game_definition.h"

namespace sol::games::checker {

using namespace vocabulary;

inline void layOutCards(Dealer& dealer, TableConfiguration& deal) {
  // A card is face up when pass and column are both odd or both even, and in the last pass
  // regardless, so each column ends with an open card. Column 1 shows passes 1, 3, 5, 7 and 8;
  // column 2 shows 2, 4, 6 and 8.
  dealer.passes(deal.columns, 8, [](int pass, int column, std::size_t) {
    return Face(pass % 2 == column % 2 || pass == 8);
  });
}

inline layout::GameLayout table() {
  return {.width = {9, 9, 9, 9},
          .columns = {rightward(1, 8, L + 2 * g + w, top + 1.25 * 1.066 * h)},
          .foundations = {single(colX(1), top).hide()},
          .cells = {rightward(1, 4, colX(5), top)}};
}

// noStart and noBuild close the hidden foundation to ordinary moves; the follow-up fills it with
// finished runs, each worth 780 points and 8 experience.
inline constexpr GameDefinition definition{
    .game = GameId::checker,
    .rules = {.key = "checker",
              .onCard = oneLowerAnySuit,
              .baseStart = noStart,
              .baseOnto = noBuild,
              .run = runOneLowerSameSuit,
              .stockDeal = StockDeal::toEveryColumn,
              .followUp = FollowUp::removeFinishedRuns,
              .win = WinTest::cleanColumnsEmptyStock},
    .deal = layOutCards,
    .layout = table,
    .points = {{of(5, 1), no, of(780, 8), no, of(10, 0)}},
    .bonus = {BonusFamily::spider, 40, 537},
};

}  // namespace sol::games::checker
