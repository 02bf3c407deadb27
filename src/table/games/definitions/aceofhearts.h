/*
 * Sets up a game of seven face-up columns and one foundation, with a stock that deals to the
 * columns.
 */
#pragma once

#include "table/games/game_definition.h"

namespace sol::games::aceofhearts {

using namespace vocabulary;

// Column c gets c cards, all face up.
inline void layOutCards(Dealer& dealer, TableConfiguration& deal) {
  // Pass and column both count from 1. Pass 1 reaches all seven columns and pass 7 just column 7,
  // so 1 + 2 + ... + 7 = 28 cards are laid out.
  dealer.passes(deal.columns, 7,
                [](int pass, int column, std::size_t) { return column < pass ? kSkip : kUp; });
}

inline layout::GameLayout table() {
  return {.width = {7, 8, 7, 6},
          .columns = {rightward(1, 7, P(1), top + 1.066 * h)},
          .foundations = {single(colX(7), top)},
          .stock = {stockTopLeft()}};
}

// The bonus experience reaches its ceiling of 520 once the points lead the seconds by 520: 10 *
// 520 / 10.
inline constexpr GameDefinition definition{
    .game = GameId::aceOfHearts,
    .rules = {.key = "aceofhearts",
              .onCard = fromAnotherColumn<oneLowerSameSuit>,
              .baseStart = aceOfHeartsStart,
              .baseOnto = oneHigherWrapping,
              .run = runOneLowerAnySuit,
              .pickUp = anyFaceUp,
              .columnTap = {SecondTapRule::aceOfHeartsRule, SecondTapWhen::isLead},
              .stockDeal = StockDeal::toEveryColumn,
              .win = WinTest::foundationOneFull},
    .deal = layOutCards,
    .layout = table,
    .points = {{no, of(10, 2), no, no, no}},
    .bonus = {BonusFamily::pointsLessTime, 10, 520},
};

}  // namespace sol::games::aceofhearts
