#pragma once

#include <vector>

#include "records/table_configuration.h"

namespace sol {

// A place where the current selection may legally go: a card (face and
// number) or an empty slot of a zone (index from 1).
struct HintPlace {
  enum class Kind { card, columnSlot, baseSlot, cellSlot };
  Kind kind = Kind::card;
  int index = 0;     // the column, foundation, cell or waste holding the place
  Card face;         // the card, for Kind::card
  int number = 0;

  bool operator==(const HintPlace&) const = default;
};

// Every legal destination of the selection, in the order the markers go
// down: columns, foundations, free cells (one card only), then
// greatpyramid's waste tops. Empty when nothing is selected.
std::vector<HintPlace> legalDestinations(const TableConfiguration& deal);

}  // namespace sol
