#include "table/win/win_check.h"

#include <algorithm>

#include "records/card_functions.h"
#include "table/rules/game_rules.h"
#include "table/rules/placement.h"
#include "table/rules/zones.h"

namespace sol {
namespace {

constexpr std::size_t kFullDeck = 52;
constexpr int kRowLength = 11;
constexpr int kRows = 4;

bool allEmpty(const CardLists& lists) {
  return std::all_of(lists.begin(), lists.end(), [](const CardList& list) { return list.empty(); });
}

const CardList* place(const TableConfiguration& deal, int index) {
  return zoneList(deal.columns, index);
}

// A row reads 2 to J in one suit from its first place, its last place empty.
bool montanaRowDone(const TableConfiguration& deal, int row) {
  const int first = kRowLength * (row - 1) + 1;
  const CardList* last = place(deal, first + kRowLength - 1);
  if (last == nullptr || !last->empty()) {
    return false;
  }
  for (int p = 1; p < kRowLength; ++p) {
    const CardList* here = place(deal, first + p - 1);
    if (here == nullptr || here->empty() || returnCardValue(here->back().name) != p + 1) {
      return false;
    }
    if (p > 1 && returnCardSuit(here->back().name) !=
                     returnCardSuit(place(deal, first + p - 2)->back().name)) {
      return false;
    }
  }
  return true;
}

bool montanaDone(const TableConfiguration& deal) {
  for (int row = 1; row <= kRows; ++row) {
    if (!montanaRowDone(deal, row)) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool areColumnsClean(const TableConfiguration& deal) {
  return std::all_of(deal.columns.begin(), deal.columns.end(), [&deal](const CardList& column) {
    if (column.empty()) {
      return true;
    }
    const bool faceUp = std::all_of(column.begin(), column.end(),
                                    [](const CardRecord& card) { return card.revealed; });
    return faceUp && isItStackValid(deal, column.front().name, column.front().number);
  });
}

bool checkIfGameWon(const TableConfiguration& deal) {
  const bool stockEmpty = deal.pile.empty();
  switch (rulesFor(deal.gameName).win) {
    case WinTest::cleanColumnsEmptyStockAndWastes:
      return areColumnsClean(deal) && stockEmpty && allEmpty(deal.pileshow);
    case WinTest::cleanColumns:
      return areColumnsClean(deal);
    case WinTest::cleanColumnsEmptyStock:
      return areColumnsClean(deal) && stockEmpty;
    case WinTest::cleanColumnsEmptyStockAndReserve:
      return areColumnsClean(deal) && stockEmpty && deal.reserve.empty();
    case WinTest::emptyStockAndFirstWaste:
      return stockEmpty && (deal.pileshow.empty() || deal.pileshow.front().empty());
    case WinTest::foundationOneFull:
      return !deal.base.empty() && deal.base.front().size() == kFullDeck;
    case WinTest::emptyStockAndColumns:
      return stockEmpty && allEmpty(deal.columns);
    case WinTest::montanaRowsInSuit:
      return montanaDone(deal);
    case WinTest::none:
      break;
  }
  return false;
}

bool areAllBasesFilled(const TableConfiguration& deal) {
  return !deal.base.empty() && cardsOnFoundations(deal) == cardsOnTable(deal);
}

WinReaction winReaction(const TableConfiguration& deal) {
  if (!checkIfGameWon(deal)) {
    return WinReaction::none;
  }
  if (!deal.askedToComplete) {
    return deal.gameName == "fourteenout" ? WinReaction::none : WinReaction::askToCompleteDeal;
  }
  return areAllBasesFilled(deal) ? WinReaction::showWinningAnimation : WinReaction::none;
}

}  // namespace sol
