/*
 * Plays on eight columns under a top row shared by four cells and four foundations. Seven passes
 * make 56 places, so a 52-card deck gives six full passes and leaves four cards for the seventh.
 */
#pragma once

#include "table/games/game_definition.h"

namespace sol::games::freecell_2suits {

using namespace vocabulary;

inline layout::GameLayout table() {
  return {.columns = {rightward(1, 8, P(1), top + 1.066 * h)},
          .foundations = {leftward(1, 4, colX(8), top)},
          .cells = {rightward(1, 4, colX(1), top)}};
}

// onCard and run are not set here, so both keep their GameRules defaults.
inline constexpr GameDefinition definition{
    .game = GameId::freecell2Suits,
    .rules = {.key = "freecell_2suits",
              .onEmptyColumn = anyCard,
              .pickUp = topOnly,
              .scoresEmptyColumnMoves = true,
              .columnTap = kSameSuit,
              .cellTap = kLastSameSuit,
              .win = WinTest::cleanColumns},
    .deal = deal::allUpPasses<7>,
    .layout = table,
    .points = {{no, of(10, 2), no, of(-1, 0), of(10, 2)}},
    .bonus = {BonusFamily::pointsLessTime, 10, 468},
};

}  // namespace sol::games::freecell_2suits
