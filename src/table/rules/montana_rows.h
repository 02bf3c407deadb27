#pragma once

#include "records/table_configuration.h"

namespace sol {

// Montana's 44 places: four rows of 11, places 1-11 the first row.
inline constexpr int kMontanaRowLength = 11;
inline constexpr int kMontanaRows = 4;

inline int firstPlaceOfRow(int row) { return kMontanaRowLength * (row - 1) + 1; }
inline bool isRowStart(int place) { return (place - 1) % kMontanaRowLength == 0; }

// How many places from the start of row r (1..4) hold its leading run: a 2,
// then each next value in the suit of the card on its left.
int montanaLeadingRun(const TableConfiguration& deal, int row);

}  // namespace sol
