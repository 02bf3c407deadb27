/*
 * Describes a game without stock or waste moves, built on the shared tiered deal and alaska
 * layout.
 */
#pragma once

#include "table/games/game_definition.h"

namespace sol::games::alaska {

using namespace vocabulary;

// Placing is looser than the run rule: a card may go one rank either way within its suit, while a
// run must descend.
inline constexpr GameDefinition definition{
    .game = GameId::alaska,
    .rules = {.key = "alaska",
              .onCard = fromAnotherColumn<oneAwaySameSuit>,
              .run = runOneLowerSameSuit,
              .pickUp = anyFaceUp,
              .columnTap = kSameSuit,
              .win = WinTest::cleanColumnsEmptyStockAndWastes},
    .deal = deal::tieredDeal,
    .layout = layout::blocks::alaskaTable,
    .points = {{of(5, 1), of(10, 2), no, no, of(10, 2)}},
    .bonus = {BonusFamily::pointsLessTime, 10, 562},
};

}  // namespace sol::games::alaska
