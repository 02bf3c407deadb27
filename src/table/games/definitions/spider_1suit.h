/*
 * Builds down and moves runs without regard to suit. No card can be played to a foundation by
 * hand, so finished runs leave through the follow-up step.
 */
#pragma once

#include "table/games/game_definition.h"

namespace sol::games::spider_1suit {

using namespace vocabulary;

// A finished run earns 520 points and 5 experience. games_test.cpp lists the games that set the
// flag, so removing it here fails that test.
inline constexpr GameDefinition definition{
    .game = GameId::spider1Suit,
    .rules = {.key = "spider_1suit",
              .onCard = oneLowerAnySuit,
              .onEmptyColumn = anyCard,
              .baseStart = noStart,
              .baseOnto = noBuild,
              .run = runOneLowerAnySuit,
              .scoresEmptyColumnMoves = true,
              .stockDeal = StockDeal::toEveryColumnWhenNoneEmpty,
              .followUp = FollowUp::removeFinishedRuns,
              .win = WinTest::cleanColumnsEmptyStock},
    .deal = deal::spiderDeal,
    .layout = layout::blocks::spiderTable,
    .points = {{no, no, of(520, 5), no, of(10, 2)}},
    .bonus = {BonusFamily::spider, 40, 383},
    .flags = {.cardsLeftScoreByRuns = true},
};

}  // namespace sol::games::spider_1suit
