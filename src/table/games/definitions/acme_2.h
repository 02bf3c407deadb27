/*
 * Describes a game whose emptied columns are refilled from a reserve, using the shared acme deal
 * and layout.
 */
#pragma once

#include "table/games/game_definition.h"

namespace sol::games::acme_2 {

using namespace vocabulary;

// The follow-up refills empty columns while the reserve has cards, so onEmptyColumn opens them to
// the player after it has run out.
inline constexpr GameDefinition definition{
    .game = GameId::acme2,
    .rules = {.key = "acme_2",
              .onEmptyColumn = onceReserveEmpty<anyCard>,
              .pickUp = topOnly,
              .columnTap = kSameSuit,
              .wasteTap = kSameSuit,
              .stockDeal = StockDeal::toWaste,
              .redeal = Redeal::recycleWastes,
              .followUp = FollowUp::refillFromReserve,
              .win = WinTest::cleanColumnsEmptyStockAndReserve},
    .deal = deal::acmeDeal,
    .layout = layout::blocks::acmeTable,
    .points = {{of(5, 1), of(10, 2), no, no, of(10, 2)}},
    .bonus = {BonusFamily::pointsLessTime, 10, 571},
};

}  // namespace sol::games::acme_2
