/*
 * Lays fifteen single-card columns out as a pyramid, from which pairs go to one hidden foundation.
 * The stock deals to three wastes, whose top cards can also be paired.
 */
#pragma once

#include "table/games/game_definition.h"

namespace sol::games::greatpyramid {

using namespace vocabulary;

// Row q (from 1) of greatpyramid's five-row pyramid of places.
inline layout::PlaceGroup pyramidRow(int q) {
  // The rows above hold 1 + 2 + ... + (q - 1) places, so row 3 starts at 4 and ends at 6, and row
  // 5 ends at 15. The product is even, so the division is exact.
  const int first = q * (q - 1) / 2 + 1;
  // A row starts 0.6w further left than the one above, half the 1.2w spacing, which puts a place
  // midway between the two beneath it.
  const double below = q - 1;
  return spaced(first, first + q - 1, 0.5 * cW - below * 0.6 * w,
                1.75 * h + below * 0.3 * 1.066 * h, 1.2 * w, zero)
      .hide();
}

inline layout::GameLayout table() {
  // The stock takes its height from the first waste and stands one w + g to its left.
  return {.width = {8, 8, 8, 8},
          .columns = {pyramidRow(1), pyramidRow(2), pyramidRow(3), pyramidRow(4), pyramidRow(5)},
          .foundations = {single(L, top).hide()},
          .wastes = {spaced(1, 3, baseX(1) + 2 * w + 2 * g, cH - 0.8 * h, 0.25 * cW, zero)},
          .stock = {single(baseX(1) + g + w, wasteY(1))},
          .foundationFan = fanRightPairs,
          .marks = ColumnMarks::pyramid};
}

inline constexpr GameDefinition definition{
    .game = GameId::greatPyramid,
    .rules = {.key = "greatpyramid",
              .onCard = pyramidPair,
              .wasteTopsAreTargets = true,
              .onEmptyColumn = nothing,
              .baseStart = kingStart,
              .baseOnto = noBuild,
              .pickUp = uncoveredPlace,
              .columnCardTouch = pairToFoundation,
              .stockDeal = StockDeal::oneToEachWaste,
              .redeal = Redeal::recycleWastes,
              .win = WinTest::foundationOneFull},
    .deal = deal::allUpPasses<1>,
    .layout = table,
    .points = {{no, of(20, 4), no, no, no}},
    .bonus = {BonusFamily::pointsLessTime, 10, 520},
};

}  // namespace sol::games::greatpyramid
