#pragma once

// The offer to finish a won deal at once: Skip ends it with the win
// sequence, No lets the player finish by hand (and the deal never asks
// again).

#include "table/view/table_engine.h"

namespace sol {

// Stops every running animation, then opens the offer over the table. Its
// backdrop is all but transparent and keeps touches off the table. While a
// popup is open (settings, a locked game's popup, the offer itself) it
// waits, and once that popup has closed the table asks again whether the
// deal is won; a won deal's closed table is never offered.
void askToCompleteDeal(TableEngine& engine);

}  // namespace sol
