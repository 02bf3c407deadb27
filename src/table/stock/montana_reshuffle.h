#pragma once

#include "platform/device/random_source.h"
#include "records/table_configuration.h"

namespace sol {

inline constexpr int kMontanaRowLength = 11;
inline constexpr int kMontanaRows = 4;

// Every row keeps its leading run (a 2, then the successors in its suit);
// the cards after it are dealt at random into the freed places, never into
// a row's first place. Returns the cards taken out, row by row.
CardList reshuffleMontana(TableConfiguration& deal, platform::RandomSource& random);

// How many places from the start of row r (1..4) hold the leading run.
int montanaLeadingRun(const TableConfiguration& deal, int row);

}  // namespace sol
