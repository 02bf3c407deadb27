#include "records/card_position.h"

namespace sol {
namespace {

bool matches(const CardRecord& card, Card face, int number) {
  return card.number == number && card.face == face;
}

// Index (from 1) of the last match in the list, 0 when there is none.
int lastMatch(const CardList& cards, Card face, int number) {
  int found = 0;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (matches(cards[i], face, number)) {
      found = static_cast<int>(i) + 1;
    }
  }
  return found;
}

// Sets list and index to the last list of the zone holding the card.
void scan(const CardLists& zone, Card face, int number, int& list, int& index) {
  for (std::size_t i = 0; i < zone.size(); ++i) {
    if (const int at = lastMatch(zone[i], face, number); at > 0) {
      list = static_cast<int>(i) + 1;
      index = at;
    }
  }
}

}  // namespace

CardPosition returnCardPosition(const TableConfiguration& deal, Card face, int number) {
  CardPosition position;
  scan(deal.columns, face, number, position.column, position.cPos);
  scan(deal.base, face, number, position.base, position.bPos);
  if (lastMatch(deal.pile, face, number) > 0) {
    position.pile = 1;
  }
  scan(deal.pileshow, face, number, position.shownPile, position.sPos);
  int cellIndex = 0;
  scan(deal.emptyCell, face, number, position.emptyCell, cellIndex);
  position.reserve = lastMatch(deal.reserve, face, number);
  position.rPos = position.reserve;
  return position;
}

}  // namespace sol
