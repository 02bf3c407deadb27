/*
 * Checks a held selection against the cards on the table before it is moved: the lead is located
 * first, and the zone it lies in decides which condition applies.
 */
#include "table/moves/selection.h"

#include <algorithm>

#include "table/rules/zones.h"

namespace sol {
namespace {

bool sameCard(const CardRecord& a, const CardRecord& b) {
  return a.face == b.face && a.number == b.number;
}

bool runMatches(const CardList& column, int from, const CardList& selection) {
  // Positions count from one. In a column of 7 with the lead at 5, start is 4 and the selection
  // must hold exactly 3 cards. A position of 0 wraps to a huge value and fails the size check.
  const auto start = static_cast<std::size_t>(from - 1);
  if (start >= column.size() || column.size() - start != selection.size()) {
    return false;
  }
  return std::equal(selection.begin(), selection.end(),
                    column.begin() + static_cast<std::ptrdiff_t>(start), sameCard);
}

}  // namespace

bool selectionMatchesTable(const TableConfiguration& deal) {
  if (deal.moveStack.empty()) {
    return true;
  }
  const CardRecord& lead = deal.moveStack.front();
  const LocatedCard found = locateCard(deal, lead.face, lead.number);
  if (found.card == nullptr) {
    return false;
  }
  const CardPosition& at = found.at;
  if (at.column > 0) {
    return found.card->revealed && runMatches(deal.columns[static_cast<std::size_t>(at.column - 1)],
                                              at.cPos, deal.moveStack);
  }
  const bool single = deal.moveStack.size() == 1;
  if (at.shownPile > 0) {
    return single && isTopOfItsList(deal, at);
  }
  if (at.emptyCell > 0) {
    return single;
  }
  if (at.reserve > 0) {
    return single && found.card->revealed;
  }
  // Cards in the stock or on a foundation end here.
  return false;
}

}  // namespace sol
