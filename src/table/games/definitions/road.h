/*
 * Plays on two stacks of four columns with the foundations between them, so the columns fan to the
 * right instead of downwards. Seven passes over eight columns make 56 places; a 52-card deck
 * leaves four cards for the last pass.
 */
#pragma once

#include "table/games/game_definition.h"

namespace sol::games::road {

using namespace vocabulary;

// Columns step by 1.25h and foundations by 1.15h, so their rows do not line up exactly.
inline layout::GameLayout table() {
  return {.columns = {downward(1, 4, 0.15 * cW, 0.125 * cH, 1.25 * h),
                      downward(5, 8, 0.65 * cW, 0.125 * cH, 1.25 * h)},
          .foundations = {downward(1, 4, 0.5 * cW, 0.15 * cH, 1.15 * h)},
          .columnFan = fanRightByOverlap};
}

inline constexpr GameDefinition definition{
    .game = GameId::road,
    .rules = {.key = "road",
              .onCard = oneLowerAnySuit,
              .onEmptyColumn = anyCard,
              .run = runOneLowerAnySuit,
              .pickUp = topOnly,
              .columnTap = kSameSuit,
              .win = WinTest::cleanColumns},
    .deal = deal::allUpPasses<7>,
    .layout = table,
    .points = {{no, of(10, 2), no, no, no}},
    .bonus = {BonusFamily::pointsLessTime, 10, 670},
};

}  // namespace sol::games::road
