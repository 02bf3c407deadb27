/*
 * Deals a stair of columns and plays with a waste that can be recycled. klondike_hard copies the
 * rules, deal, layout, points and bonus from here, so edits reach both games; it does not copy
 * flags.
 */
#pragma once

#include "table/games/game_definition.h"

namespace sol::games::klondike_medium {

using namespace vocabulary;

inline constexpr GameDefinition definition{
    .game = GameId::klondikeMedium,
    .rules = {.key = "klondike_medium",
              .columnTap = kSameSuit,
              .wasteTap = kSameSuit,
              .stockDeal = StockDeal::toWaste,
              .redeal = Redeal::recycleWastes,
              .win = WinTest::cleanColumnsEmptyStockAndWastes},
    .deal = deal::stairDeal,
    .layout = layout::blocks::klondikeTable,
    .points = {{of(5, 1), of(10, 2), no, no, of(10, 2)}},
    .bonus = {BonusFamily::pointsLessTime, 10, 670},
};

}  // namespace sol::games::klondike_medium
