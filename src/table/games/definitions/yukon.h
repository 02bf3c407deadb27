/*
 * Lets a face-up card be picked up wherever it lies in a column, not just from a run, and builds
 * down in the other colour. The table block is alaska's.
 */
#pragma once

#include "table/games/game_definition.h"

namespace sol::games::yukon {

using namespace vocabulary;

inline constexpr GameDefinition definition{
    .game = GameId::yukon,
    .rules = {.key = "yukon",
              .onCard = fromAnotherColumn<oneLowerOtherColour>,
              .pickUp = anyFaceUp,
              .columnTap = kSameSuit,
              .win = WinTest::cleanColumnsEmptyStockAndWastes},
    .deal = deal::tieredDeal,
    .layout = layout::blocks::alaskaTable,
    .points = {{of(5, 1), of(10, 2), no, no, of(10, 2)}},
    .bonus = {BonusFamily::pointsLessTime, 10, 562},
};

}  // namespace sol::games::yukon
