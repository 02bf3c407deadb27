/*
 * Starts three foundations with Aces, buries the fourth Ace and deals seven columns of seven. The
 * deal accounts for 3 + 7 * 7 = 52 cards.
 */
#pragma once

#include "table/games/game_definition.h"

namespace sol::games::penguin {

using namespace vocabulary;

// Three Aces onto foundations 1-3, the fourth under column 1, then every
// column up to seven cards.
inline void layOutCards(Dealer& dealer, TableConfiguration& deal) {
  // The Aces must leave the deck before the passes, which would otherwise deal them into the
  // columns. The search is repeated for each one because the deck changes.
  for (std::size_t i = 0; i < 3; ++i) {
    deal.base[i].push_back(dealer.takeAt(found(dealer.findFromEnd(isAce)), true));
  }
  deal.columns[0].push_back(dealer.takeAt(found(dealer.findFromEnd(isAce)), true));
  // Column 1 already holds its Ace, so six passes bring it to seven and the height test skips it
  // in the seventh; the other columns take a card in all seven.
  dealer.passes(deal.columns, 7,
                [](int, int, std::size_t height) { return height < 7 ? kUp : kSkip; });
}

inline layout::GameLayout table() {
  return {.width = {10, 10, 9, 8},
          .columns = {rightward(1, 7, L - g + 1.5 * w, 0.8 * w + 1.8 * w)},
          .foundations = {downward(1, 4, colX(7) + g + w, colY(7), 1.2 * h)},
          .cells = {rightward(1, 7, colX(1), top)}};
}

inline constexpr GameDefinition definition{
    .game = GameId::penguin,
    .rules = {.key = "penguin",
              .onCard = fromAnotherColumn<oneLowerSameSuit>,
              .onEmptyColumn = anyCard,
              .run = runOneLowerSameSuit,
              .scoresEmptyColumnMoves = true,
              .columnTap = kSameSuit,
              .cellTap = kLastSameSuit,
              .win = WinTest::cleanColumns},
    .deal = layOutCards,
    .layout = table,
    .points = {{no, of(10, 2), no, no, no}},
    .bonus = {BonusFamily::pointsLessTime, 10, 490},
};

}  // namespace sol::games::penguin
