#pragma once

// Deal records for benchmarks.

#include <cstddef>

#include "records/table_configuration.h"

// Deals the whole stock out face up, round the columns, as a late spider
// table has it: every card of the deal fanned in the columns.
inline void spreadTheStock(sol::TableConfiguration& deal) {
  std::size_t column = 0;
  for (sol::CardRecord card : deal.pile) {
    card.revealed = true;
    deal.columns[column].push_back(card);
    column = (column + 1) % deal.columns.size();
  }
  deal.pile.clear();
}
