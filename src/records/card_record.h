#pragma once

#include <string>
#include <vector>

namespace sol {

// One card lying in one zone of a deal. Two-deck games repeat names, so a card
// is always identified by name and number together.
struct CardRecord {
  std::string name;       // "c" + value + "_" + suit letter, e.g. "c10_D"
  bool revealed = false;  // face up
  int number = 0;         // identity within the deal, 1.. in dealing order

  bool operator==(const CardRecord&) const = default;
};

using CardList = std::vector<CardRecord>;
// A zone made of several lists: columns, foundations, wastes or cells.
using CardLists = std::vector<CardList>;

}  // namespace sol
