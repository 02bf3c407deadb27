#include "records/card_position.h"

namespace sol {
namespace {

bool matches(const CardRecord& card, std::string_view name, int number) {
  return card.number == number && card.name == name;
}

// Index (from 1) of the last match in the list, 0 when there is none.
int lastMatch(const CardList& cards, std::string_view name, int number) {
  int found = 0;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (matches(cards[i], name, number)) {
      found = static_cast<int>(i) + 1;
    }
  }
  return found;
}

// Sets list and index to the last list of the zone holding the card.
void scan(const CardLists& zone, std::string_view name, int number, int& list, int& index) {
  for (std::size_t i = 0; i < zone.size(); ++i) {
    if (const int at = lastMatch(zone[i], name, number); at > 0) {
      list = static_cast<int>(i) + 1;
      index = at;
    }
  }
}

}  // namespace

CardPosition returnCardPosition(const TableConfiguration& deal, std::string_view name, int number) {
  CardPosition position;
  scan(deal.columns, name, number, position.column, position.cPos);
  scan(deal.base, name, number, position.base, position.bPos);
  if (lastMatch(deal.pile, name, number) > 0) {
    position.pile = 1;
  }
  scan(deal.pileshow, name, number, position.shownPile, position.sPos);
  int cellIndex = 0;
  scan(deal.emptyCell, name, number, position.emptyCell, cellIndex);
  position.reserve = lastMatch(deal.reserve, name, number);
  position.rPos = position.reserve;
  return position;
}

}  // namespace sol
