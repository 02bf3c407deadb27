/*
 * Deals cards into 44 numbered places with gaps, where a card may go only to an empty place. The
 * deal and the table share the numbering, eleven places to a row.
 */
#pragma once

#include <algorithm>
#include <array>

#include "table/games/game_definition.h"

namespace sol::games::montana {

using namespace vocabulary;

// Four gaps drawn from 1 to 52, so draws above 44 or repeated ones leave the
// last slots empty instead.
inline void layOutCards(Dealer& dealer, TableConfiguration& deal) {
  std::array<int, 4> gaps{};
  for (auto& gap : gaps) {
    gap = dealer.random().between(1, 52);
  }
  // Draws count from 1 and slots from 0, hence the + 1. With draws 3, 3, 20 and 50, only places 3
  // and 20 are skipped; forty cards then end at place 42, and the empty-deck test stops the loop
  // with 43 and 44 unfilled.
  for (std::size_t slot = 0; slot < deal.columns.size() && !dealer.empty(); ++slot) {
    if (std::find(gaps.begin(), gaps.end(), static_cast<int>(slot) + 1) == gaps.end()) {
      deal.columns[slot].push_back(dealer.take(true));
    }
  }
}

// Row q (from 1) of montana's four rows of eleven places.
inline layout::PlaceGroup montanaRow(int q) {
  // Row 2 covers places 12 to 22 and row 4 ends at 44.
  return rightward(11 * (q - 1) + 1, 11 * q, P(1), 0.3 * cH + (q - 1) * 1.25 * h);
}

inline layout::GameLayout table() {
  return {.width = {11, 11, 11, 11},
          .columns = {montanaRow(1), montanaRow(2), montanaRow(3), montanaRow(4)},
          .stock = {single(colX(10) + 0.5 * (g + w), 0.115 * cH).scaled(1.25)},
          .marks = ColumnMarks::numbered,
          .stockName = "pile"};
}

// No play event earns points or experience here, as the five entries are all empty.
inline constexpr GameDefinition definition{
    .game = GameId::montana,
    .rules = {.key = "montana",
              .onCard = never,
              .onEmptyColumn = montanaSlot,
              .pickUp = topOnly,
              .stockDeal = StockDeal::montanaReshuffle,
              .redeal = Redeal::reshuffle,
              .win = WinTest::montanaRowsInSuit},
    .deal = layOutCards,
    .layout = table,
    .points = {{no, no, no, no, no}},
    .bonus = {BonusFamily::pointsLessTime, 10, 670},
    .flags = {.singleCardPlaceShadows = true, .firstTwoWinAnimations = true},
};

}  // namespace sol::games::montana
