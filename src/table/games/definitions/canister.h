/*
 * Sets up a game that deals the whole deck face up into eight columns and has no stock or waste.
 */
#pragma once

#include "table/games/game_definition.h"

namespace sol::games::canister {

using namespace vocabulary;

// Columns 1-4 get a card in every pass, columns 5-8 from pass 2 on.
inline void layOutCards(Dealer& dealer, TableConfiguration& deal) {
  // Four columns get 7 cards and four get 6, which makes 28 + 24 = 52.
  dealer.passes(deal.columns, 7, [](int pass, int column, std::size_t) {
    return column > 4 && pass == 1 ? kSkip : kUp;
  });
}

inline layout::GameLayout table() {
  return {.columns = {rightward(1, 8, P(1), top + 1.066 * h)},
          .foundations = {rightward(1, 4, colX(3) + g + 0.5 * w, top)}};
}

// Suit matters neither for placing nor for a run, so a sequence built by onCard still counts as a
// run.
inline constexpr GameDefinition definition{
    .game = GameId::canister,
    .rules = {.key = "canister",
              .onCard = oneLowerAnySuit,
              .onEmptyColumn = anyCard,
              .run = runOneLowerAnySuit,
              .scoresEmptyColumnMoves = true,
              .columnTap = kSameSuit,
              .win = WinTest::cleanColumns},
    .deal = layOutCards,
    .layout = table,
    .points = {{no, of(10, 2), no, no, no}},
    .bonus = {BonusFamily::pointsLessTime, 10, 520},
};

}  // namespace sol::games::canister
