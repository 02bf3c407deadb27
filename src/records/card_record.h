#pragma once

#include <vector>

#include "records/card.h"

namespace sol {

// One card lying in one zone of a deal. Two-deck games repeat cards, so a
// card is always identified by face and number together.
struct CardRecord {
  Card face;              // which card it is
  bool revealed = false;  // face up
  int number = 0;         // identity within the deal, 1.. in dealing order

  bool operator==(const CardRecord&) const = default;
};

using CardList = std::vector<CardRecord>;
// A zone made of several lists: columns, foundations, wastes or cells.
using CardLists = std::vector<CardList>;

}  // namespace sol
