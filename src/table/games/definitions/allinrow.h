/*
 * Sets up a game in which thirteen columns are cleared onto a single foundation.
 */
#pragma once

#include "table/games/game_definition.h"

namespace sol::games::allinrow {

using namespace vocabulary;

// Columns 1 to 7 and 8 to 13 form two rows; four passes over these 13 columns lay out 52 cards.
inline layout::GameLayout table() {
  return {.width = {12, 8},
          .columns = {rightward(1, 7, P(1), h + 3 * w), rightward(8, 13, P(1), h)},
          .foundations = {single(cW - h, h)}};
}

// No column accepts a card, filled or empty, so a card leaves its column for the foundation alone,
// and the win test need look no further.
inline constexpr GameDefinition definition{
    .game = GameId::allInRow,
    .rules = {.key = "allinrow",
              .onCard = never,
              .onEmptyColumn = nothing,
              .baseStart = anyStart,
              .baseOnto = oneAwayWrapping,
              .pickUp = topOnly,
              .columnCardTouch = secondTapOnly,
              .columnTap = kFoundationOne,
              .win = WinTest::foundationOneFull},
    .deal = deal::allUpPasses<4>,
    .layout = table,
    .points = {{no, of(10, 2), no, no, of(10, 2)}},
    .bonus = {BonusFamily::pointsLessTime, 10, 468},
};

}  // namespace sol::games::allinrow
