/*
 * Sets up a game without columns: cards go from the stock to the waste and from there to twelve
 * foundations.
 */
#pragma once

#include "table/games/game_definition.h"

namespace sol::games::captivequeens {

using namespace vocabulary;

inline void layOutCards(Dealer& dealer, TableConfiguration& deal) {
  // The first card goes straight to the waste, so there is one to play before the stock is
  // touched.
  deal.pileshow[0].push_back(dealer.take(true));
}

// The foundations form three rows of four, numbered 1 to 12 from the top, and each row has its own
// frame. A foundation's number therefore decides which frame it shows.
inline layout::GameLayout table() {
  return {
      .width = {8, 8, 6, 6},
      .foundations =
          {rightward(1, 4, L + g + 2 * w, 0.7 * h + 1.066 * h).framed("vy_goldenFieldFrame_5"),
           rightward(5, 8, L + g + 2 * w, 0.8 * h + 2 * 1.066 * h).framed("vy_goldenFieldFrame_6"),
           rightward(9, 12, L + g + 2 * w, 0.9 * h + 3 * 1.066 * h)
               .framed("vy_goldenFieldFrame_Q")},
      .wastes = {single(baseX(1) - 0.5 * w, top)},
      .stock = {stockTopLeft()},
      .wasteFan = fanRightWindow(20)};
}

// With no columns on the table, runNever rules out runs and the win test looks at the stock and
// first waste.
inline constexpr GameDefinition definition{
    .game = GameId::captiveQueens,
    .rules = {.key = "captivequeens",
              .baseStart = captiveQueensStart,
              .baseOnto = captiveQueensBuild,
              .run = runNever,
              .wasteTap = {SecondTapRule::firstAccepting, SecondTapWhen::always},
              .stockDeal = StockDeal::toWaste,
              .redeal = Redeal::recycleWastes,
              .win = WinTest::emptyStockAndFirstWaste},
    .deal = layOutCards,
    .layout = table,
    .points = {{no, of(10, 2), no, no, no}},
    .bonus = {BonusFamily::pointsLessTime, 10, 520},
};

}  // namespace sol::games::captivequeens
