/*
 * Decides whether a deal is won and how the table reacts. checkIfGameWon runs the test named by
 * the game's rules on the zones of the deal and changes nothing. winReaction turns the answer into
 * an offer to complete the deal, the winning animation or nothing, depending on askedToComplete
 * and the foundations. Its longer form takes the answers from the caller, the short one works them
 * out from the deal.
 */
#include "table/win/win_check.h"

#include <algorithm>

#include "table/games/games.h"
#include "table/rules/rules_for.h"
#include "table/rules/montana_rows.h"
#include "table/rules/placement.h"
#include "table/rules/zones.h"

namespace sol {
namespace {

constexpr std::size_t kFullDeck = 52;

// Also true when there are no lists at all.
bool allEmpty(const CardLists& lists) {
  return std::all_of(lists.begin(), lists.end(), [](const CardList& list) { return list.empty(); });
}

// A row reads 2 to J in one suit from its first place, its last place empty.
bool montanaRowDone(const TableConfiguration& deal, int row) {
  // A record too short to hold the row's last place gives null here, and the row counts as not
  // done.
  const CardList* last = zoneList(deal.columns, firstPlaceOfRow(row) + kMontanaRowLength - 1);
  return last != nullptr && last->empty() &&
         montanaLeadingRun(deal, row) == kMontanaRowLength - 1;
}

bool montanaDone(const TableConfiguration& deal) {
  for (int row = 1; row <= kMontanaRows; ++row) {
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
    // The whole column must form one valid stack from its first card; a single face-down card
    // already fails it.
    return faceUp && isItStackValid(deal, column.front().face, column.front().number);
  });
}

bool checkIfGameWon(const TableConfiguration& deal) {
  const bool stockEmpty = deal.pile.empty();
  switch (rulesFor(deal.game).win) {
    case WinTest::cleanColumnsEmptyStockAndWastes:
      return areColumnsClean(deal) && stockEmpty && allEmpty(deal.pileshow);
    case WinTest::cleanColumns:
      return areColumnsClean(deal);
    case WinTest::cleanColumnsEmptyStock:
      return areColumnsClean(deal) && stockEmpty;
    case WinTest::cleanColumnsEmptyStockAndReserve:
      return areColumnsClean(deal) && stockEmpty && deal.reserve.empty();
    case WinTest::emptyStockAndFirstWaste:
      // Looks at the first waste only; cards in further wastes do not prevent the win.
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
  // Without the first test, a record with no foundations and no cards would compare 0 with 0 and
  // count as filled.
  return !deal.base.empty() && cardsOnFoundations(deal) == cardsOnTable(deal);
}

WinReaction winReaction(const TableConfiguration& deal, bool won,
                        const std::function<bool()>& allBasesFilled) {
  if (!won) {
    return WinReaction::none;
  }
  const GameDefinition* game = findGameDefinition(deal.game);
  // A game without a definition is offered completion like any other.
  const bool offers = game == nullptr || !game->flags.neverOffersCompletion;
  if (!deal.askedToComplete && offers) {
    return WinReaction::askToCompleteDeal;
  }
  // Asked only for a won deal that gets no offer, so a caller's function may go uncalled.
  return allBasesFilled() ? WinReaction::showWinningAnimation : WinReaction::none;
}

WinReaction winReaction(const TableConfiguration& deal) {
  return winReaction(deal, checkIfGameWon(deal), [&deal] { return areAllBasesFilled(deal); });
}

}  // namespace sol
