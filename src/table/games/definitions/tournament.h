#pragma once

#include <algorithm>

#include "table/games/game_definition.h"

namespace sol::games::tournament {

using namespace vocabulary;

// At least one cell must start with an Ace or a King: when none of the eight
// cards bound for the cells is one, the first from the end goes to cell 2.
inline void layOutCards(Dealer& dealer, TableConfiguration& deal) {
  const auto& deck = dealer.deck();
  const auto cellCards = deck.end() - static_cast<std::ptrdiff_t>(deal.emptyCell.size());
  if (std::none_of(cellCards, deck.end(), isAceOrKing)) {
    dealer.moveToSecondLast(found(dealer.findFromEnd(isAceOrKing)));
  }
  for (auto& cell : deal.emptyCell) {
    cell.push_back(dealer.take(true));
  }
  dealer.passes(deal.columns, 4, alwaysUp);
}

inline layout::GameLayout table() {
  return {.width = {10, 10, 10, 9},
          .columns = {rightward(1, 6, L + g + 2.5 * w, 0.8 * w + 1.8 * w)},
          .foundations = flankingFoundations(6, "vy_goldenFieldFrame_K"),
          .cells = {rightward(1, 8, colX(1) - g - 0.5 * w, top)},
          .stock = {single(cellX(1) - g - w, cellY(1))}};
}

inline constexpr GameDefinition definition{
    .game = GameId::tournament,
    .rules = {.key = "tournament",
              .onCard = never,
              .onEmptyColumn = nothing,
              .baseStart = tournamentStart,
              .baseOnto = tournamentBuild,
              .pickUp = topOnly,
              .columnCardTouch = secondTapOnly,
              .columnTap = kTournament,
              .cellTap = kTournament,
              .stockDeal = StockDeal::fourPassesOverColumns,
              .redeal = Redeal::regatherColumns,
              .win = WinTest::cleanColumnsEmptyStockAndReserve},
    .deal = layOutCards,
    .layout = table,
    .points = {{of(5, 1), of(10, 2), no, no, no}},
    .bonus = {BonusFamily::pointsLessTime, 10, 364},
};

}  // namespace sol::games::tournament
