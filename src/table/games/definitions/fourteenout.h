/*
 * Plays on twelve columns in two rows, from which matched pairs go to one hidden foundation. Empty
 * columns take nothing, so a column that runs out stays empty.
 */
#pragma once

#include "table/games/game_definition.h"

namespace sol::games::fourteenout {

using namespace vocabulary;

// The second row sits 3.5h - 1.3325h = 2.1675h below the first.
inline layout::GameLayout table() {
  return {.width = {9, 9, 6, 7},
          .columns = {rightward(1, 6, P(1) + g, top + 1.25 * 1.066 * h),
                      rightward(7, 12, P(1) + g, top + 3.5 * h)},
          .foundations = {single(colX(1) - 0.5 * g - 0.5 * w, top).hide()},
          .foundationFan = fanRightPairs};
}

// Five passes over twelve columns make 60 places, so a 52-card deck runs out in the fifth pass,
// after 48 cards.
inline constexpr GameDefinition definition{
    .game = GameId::fourteenOut,
    .rules = {.key = "fourteenout",
              .onCard = pairTo14,
              .onEmptyColumn = nothing,
              .baseStart = noStart,
              .baseOnto = noBuild,
              .pickUp = topOnly,
              .columnCardTouch = pairToFoundation,
              .win = WinTest::foundationOneFull},
    .deal = deal::allUpPasses<5>,
    .layout = table,
    .points = {{no, of(20, 4), no, no, no}},
    .bonus = {BonusFamily::pointsLessTime, 10, 468},
    .flags = {.neverOffersCompletion = true},
};

}  // namespace sol::games::fourteenout
