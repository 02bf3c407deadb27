/*
 * Deals six passes with alternating faces, then sixteen cards to the reserve, on the table
 * flowergarden also uses.
 */
#pragma once

#include "table/games/game_definition.h"

namespace sol::games::stonewall {

using namespace vocabulary;

inline void layOutCards(Dealer& dealer, TableConfiguration& deal) {
  // The face depends on the pass number's parity, so it alternates along a column. Adding or
  // removing one pass would flip the face of the last card unless the test is flipped too.
  dealer.passes(deal.columns, 6, [](int pass, int, std::size_t) { return Face(pass % 2 == 0); });
  for (int i = 0; i < 16; ++i) {
    deal.reserve.push_back(dealer.take(true));
  }
}

inline constexpr GameDefinition definition{
    .game = GameId::stonewall,
    .rules = {.key = "stonewall",
              .onEmptyColumn = anyCard,
              .scoresEmptyColumnMoves = true,
              .columnTap = kSameSuit,
              .win = WinTest::cleanColumnsEmptyStockAndReserve},
    .deal = layOutCards,
    .layout = layout::blocks::stonewallTable,
    .points = {{of(5, 1), of(10, 2), no, no, of(10, 2)}},
    .bonus = {BonusFamily::pointsLessTime, 10, 549},
    .flags = {.reserveShadowFansSideways = true},
};

}  // namespace sol::games::stonewall
