#pragma once

#include "records/table_configuration.h"

namespace sol {

// Where one card lies; every index counts from 1 and 0 means "not in that
// zone". The stock gives no index within itself.
struct CardPosition {
  int column = 0;
  int base = 0;
  int cPos = 0;
  int bPos = 0;
  int pile = 0;       // 1 when the card is in the stock
  int shownPile = 0;  // index of the waste
  int sPos = 0;
  int emptyCell = 0;
  int reserve = 0;    // index within the reserve
  int rPos = 0;       // the same index as reserve

  bool operator==(const CardPosition&) const = default;
};

// Scans every zone of the deal (columns, base, pile, pileshow, emptyCell,
// reserve); within a zone the last match wins. The selection and the undo
// chain are not searched.
CardPosition returnCardPosition(const TableConfiguration& deal, Card face, int number);

}  // namespace sol
