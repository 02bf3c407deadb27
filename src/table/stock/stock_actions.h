#pragma once

#include "table/change/table_change.h"

namespace sol {

// A touch on the stock's top card: draws to the waste(s) or deals onto the
// columns, after an undo snapshot. In montana it is the reshuffle.
TableChange dealFromPile(DealInPlay play);

// A touch on the empty stock's slot: while redeals are left, recycles the
// wastes, gathers tournament's columns back, or reshuffles montana. The
// selection is emptied first, whatever follows, and every redeal is undoable.
TableChange onEmptyPileTap(DealInPlay play);

// Montana's reshuffle: spends one of the deal's reshuffles, and is refused
// when none is left. The selection is emptied first.
TableChange useMontanaReshuffle(DealInPlay play);

}  // namespace sol
