/*
 * Lets cards stack in any suit, while a run must be of one suit to move together. It shares its
 * deal and table with the one- and two-suit games.
 */
#pragma once

#include "table/games/game_definition.h"

namespace sol::games::spider_4suit {

using namespace vocabulary;

// Unlike those two it sets no flag, so cards left at the win are not scored as runs.
inline constexpr GameDefinition definition{
    .game = GameId::spider4Suit,
    .rules = {.key = "spider_4suit",
              .onCard = oneLowerAnySuit,
              .onEmptyColumn = anyCard,
              .baseStart = noStart,
              .baseOnto = noBuild,
              .run = runOneLowerSameSuit,
              .scoresEmptyColumnMoves = true,
              .stockDeal = StockDeal::toEveryColumnWhenNoneEmpty,
              .followUp = FollowUp::removeFinishedRuns,
              .win = WinTest::cleanColumnsEmptyStock},
    .deal = deal::spiderDeal,
    .layout = layout::blocks::spiderTable,
    .points = {{no, no, of(960, 9), no, no}},
    .bonus = {BonusFamily::spider, 40, 565},
};

}  // namespace sol::games::spider_4suit
