#pragma once

// The offer to finish a won deal at once: Skip ends it with the win
// sequence, No lets the player finish by hand (and the deal never asks
// again).

#include "table/view/table_engine.h"

namespace sol {

// Stops every running animation, then opens the offer over the table. Its
// backdrop is all but transparent and keeps touches off the table.
void askToCompleteDeal(TableEngine& engine);

}  // namespace sol
