#pragma once

#include <vector>

#include "records/card_position.h"
#include "records/table_configuration.h"

namespace sol {

// A card found on the table: where it lies and its record (null when it
// lies nowhere).
struct LocatedCard {
  CardPosition at;
  const CardRecord* card = nullptr;
};

LocatedCard locateCard(const TableConfiguration& deal, Card face, int number);

// The list (column, foundation, waste, cell, reserve or stock) holding the
// card at `at`; null when `at` names no zone.
const CardList* listAt(const TableConfiguration& deal, const CardPosition& at);
CardList* listAt(TableConfiguration& deal, const CardPosition& at);
// 1-based index of the card within that list (the stock has none: 0).
int indexAt(const CardPosition& at);

// Is the card the last of the list it lies in?
bool isTopOfItsList(const TableConfiguration& deal, const CardPosition& at);

// 1-based list of a zone; null when out of range.
const CardList* zoneList(const CardLists& zone, int index);
CardList* zoneList(CardLists& zone, int index);

int cardsOnTable(const TableConfiguration& deal);
int cardsOnFoundations(const TableConfiguration& deal);

}  // namespace sol
