/*
 * Shares its deal, table and stock rule with the other two spider games. Cards stack on any suit,
 * but a run must keep to one colour to move together, so a legal stack may be immovable as a
 * whole.
 */
#pragma once

#include "table/games/game_definition.h"

namespace sol::games::spider_2suit {

using namespace vocabulary;

inline constexpr GameDefinition definition{
    .game = GameId::spider2Suit,
    .rules = {.key = "spider_2suit",
              .onCard = oneLowerAnySuit,
              .onEmptyColumn = anyCard,
              .baseStart = noStart,
              .baseOnto = noBuild,
              .run = runOneLowerSameColour,
              .scoresEmptyColumnMoves = true,
              .stockDeal = StockDeal::toEveryColumnWhenNoneEmpty,
              .followUp = FollowUp::removeFinishedRuns,
              .win = WinTest::cleanColumnsEmptyStock},
    .deal = deal::spiderDeal,
    .layout = layout::blocks::spiderTable,
    .points = {{no, no, of(780, 8), no, of(10, 2)}},
    .bonus = {BonusFamily::spider, 40, 448},
    .flags = {.cardsLeftScoreByRuns = true},
};

}  // namespace sol::games::spider_2suit
