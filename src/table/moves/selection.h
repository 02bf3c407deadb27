#pragma once

#include "records/table_configuration.h"

namespace sol {

// Does the selection still name cards lying where a selection comes from:
// the lead and every card above it in its column, or one card that is the
// top of a waste, in a cell, or face up in the reserve? An empty selection
// passes.
bool selectionMatchesTable(const TableConfiguration& deal);

}  // namespace sol
