/*
 * Resolves a card position to the list that holds the card and, through it, to the card's record,
 * and totals the cards per zone. A position is read by testing its zone fields in a fixed order;
 * listAt and indexAt must keep the same order, or list and index would describe different zones.
 * Indexes are 1-based in positions and shifted by one when a list is read.
 */
#include "table/rules/zones.h"

#include <algorithm>

namespace sol {
namespace {

std::size_t countIn(const CardLists& lists) {
  std::size_t count = 0;
  for (const auto& list : lists) {
    count += list.size();
  }
  return count;
}

}  // namespace

const CardList* zoneList(const CardLists& zone, int index) {
  // Index 0 has to be refused here: it would pass the size test and then wrap to a huge subscript.
  if (index < 1 || static_cast<std::size_t>(index) > zone.size()) {
    return nullptr;
  }
  return &zone[static_cast<std::size_t>(index - 1)];
}

CardList* zoneList(CardLists& zone, int index) {
  return const_cast<CardList*>(zoneList(static_cast<const CardLists&>(zone), index));
}

const CardList* listAt(const TableConfiguration& deal, const CardPosition& at) {
  if (at.column > 0) {
    return zoneList(deal.columns, at.column);
  }
  if (at.base > 0) {
    return zoneList(deal.base, at.base);
  }
  if (at.shownPile > 0) {
    return zoneList(deal.pileshow, at.shownPile);
  }
  if (at.emptyCell > 0) {
    return zoneList(deal.emptyCell, at.emptyCell);
  }
  if (at.reserve > 0) {
    return &deal.reserve;
  }
  if (at.pile > 0) {
    return &deal.pile;
  }
  return nullptr;
}

CardList* listAt(TableConfiguration& deal, const CardPosition& at) {
  return const_cast<CardList*>(listAt(static_cast<const TableConfiguration&>(deal), at));
}

int indexAt(const CardPosition& at) {
  if (at.column > 0) {
    return at.cPos;
  }
  if (at.base > 0) {
    return at.bPos;
  }
  if (at.shownPile > 0) {
    return at.sPos;
  }
  if (at.emptyCell > 0) {
    return 1;
  }
  // For the stock, reserve is not above 0 at this point, so the result is no valid index.
  return at.reserve;
}

LocatedCard locateCard(const TableConfiguration& deal, Card face, int number) {
  LocatedCard found{returnCardPosition(deal, face, number), nullptr};
  const CardList* list = listAt(deal, found.at);
  if (list == nullptr) {
    return found;
  }
  // A stock position carries no index, so the card is sought by number and face, from the top
  // down. The pointer found refers into the deal's own list and goes stale once that list changes.
  if (list == &deal.pile) {
    const auto match = std::find_if(list->rbegin(), list->rend(), [&](const CardRecord& card) {
      return card.number == number && card.face == face;
    });
    found.card = match == list->rend() ? nullptr : &*match;
    return found;
  }
  const int index = indexAt(found.at);
  if (index >= 1 && static_cast<std::size_t>(index) <= list->size()) {
    found.card = &(*list)[static_cast<std::size_t>(index - 1)];
  }
  return found;
}

bool isTopOfItsList(const TableConfiguration& deal, const CardPosition& at) {
  const CardList* list = listAt(deal, at);
  return list != nullptr && list != &deal.pile && !list->empty() &&
         static_cast<std::size_t>(indexAt(at)) == list->size();
}

int cardsOnTable(const TableConfiguration& deal) {
  const std::size_t count = countIn(deal.columns) + countIn(deal.base) + countIn(deal.pileshow) +
                            countIn(deal.emptyCell) + deal.pile.size() + deal.reserve.size();
  return static_cast<int>(count);
}

int cardsOnFoundations(const TableConfiguration& deal) {
  return static_cast<int>(countIn(deal.base));
}

}  // namespace sol
