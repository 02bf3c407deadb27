/*
 * Compares two deals together with their undo history, and gathers pointers to the cards on a
 * table. Equality of deals and equality of chains call each other, one snapshot deeper each time.
 */
#include "records/table_configuration.h"

namespace sol {
namespace {

bool sameChain(const std::shared_ptr<const TableConfiguration>& a,
               const std::shared_ptr<const TableConfiguration>& b) {
  // Also true for two null ends; a shared snapshot ends the walk here without comparing anything
  // older.
  if (a == b) {
    return true;
  }
  return a && b && *a == *b;
}

}  // namespace

bool TableConfiguration::operator==(const TableConfiguration& other) const {
  return game == other.game && askedToComplete == other.askedToComplete &&
         pilecyclesleft == other.pilecyclesleft && currentScore == other.currentScore &&
         currentTime == other.currentTime && bookedTime == other.bookedTime && videoDeal == other.videoDeal && columns == other.columns && base == other.base &&
         pile == other.pile && pileshow == other.pileshow && emptyCell == other.emptyCell &&
         reserve == other.reserve && moveStack == other.moveStack &&
         sameChain(previousStates, other.previousStates);
}

std::vector<const CardRecord*> cardsLyingOnTable(const TableConfiguration& deal) {
  std::vector<const CardRecord*> cards;
  // Takes the list by reference: the pointers lead into deal and hold only while it lives with its
  // lists unchanged.
  const auto add = [&cards](const CardList& list) {
    for (const auto& card : list) {
      cards.push_back(&card);
    }
  };
  for (const CardLists* zone : {&deal.columns, &deal.base, &deal.pileshow, &deal.emptyCell}) {
    for (const auto& list : *zone) {
      add(list);
    }
  }
  add(deal.pile);
  add(deal.reserve);
  return cards;
}

}  // namespace sol
