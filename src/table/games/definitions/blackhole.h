/*
 * Sets up a game in which seventeen small columns are played onto one central foundation that
 * starts with the ace of spades.
 */
#pragma once

#include "table/games/game_definition.h"

namespace sol::games::blackhole {

using namespace vocabulary;

inline void layOutCards(Dealer& dealer, TableConfiguration& deal) {
  // The ace is searched for and taken out before the columns are dealt; otherwise it could end up
  // in one of them. The 51 cards left from a 52-card deck then fill 17 columns with three each.
  const auto spadeAce =
      dealer.findFromStart([](Card card) { return card == Card{kAce, Suit::spades}; });
  deal.base[0].push_back(dealer.takeAt(found(spadeAce), true));
  dealer.passes(deal.columns, 3, alwaysUp);
}

// Rows of six, three plus three, and five columns surround the foundation; the gap in the middle
// row leaves room for it.
inline layout::GameLayout table() {
  return {.width = {16, 7},
          .columns = {rightward(1, 6, L + 1.5 * w, top),
                      rightward(7, 9, L + g + 0.5 * w, top + 2.25 * w),
                      rightward(10, 12, L + 4 * g + 5.5 * w, top + 2.25 * w),
                      rightward(13, 17, L + g + 2 * w, top + 4.5 * w)},
          .foundations = {single(0.5 * cW, 0.5 * cH).scaled(1.05)}};
}

inline constexpr GameDefinition definition{
    .game = GameId::blackHole,
    .rules = {.key = "blackhole",
              .onCard = never,
              .onEmptyColumn = nothing,
              .baseStart = anyStart,
              .baseOnto = oneAwayWrapping,
              .pickUp = topOnly,
              .columnCardTouch = secondTapOnly,
              .columnTap = kFoundationOne,
              .win = WinTest::foundationOneFull},
    .deal = layOutCards,
    .layout = table,
    .points = {{no, of(10, 2), no, no, of(10, 2)}},
    .bonus = {BonusFamily::pointsLessTime, 10, 459},
};

}  // namespace sol::games::blackhole
