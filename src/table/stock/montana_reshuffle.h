#pragma once

#include "platform/device/random_source.h"
#include "records/table_configuration.h"
#include "table/rules/montana_rows.h"

namespace sol {

// Every row keeps its leading run (a 2, then the successors in its suit);
// the cards after it are dealt at random into the freed places, never into
// a row's first place. Returns the cards taken out, row by row.
CardList reshuffleMontana(TableConfiguration& deal, platform::RandomSource& random);

}  // namespace sol
