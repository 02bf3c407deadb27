#pragma once

#include "table/change/table_change.h"
#include "table/moves/touch_target.h"

namespace sol {

// A tap, or the end of a drag handed to what lies under the finger.
// With nothing selected: selects the card (with the cards above it, when the
// game lets it be picked up), turns up a face-down top card, or deals from
// the stock. With a selection held: tries to move it onto the target; a
// legal move takes an undo snapshot, books its events and changes the deal;
// an illegal one empties the selection for the shake. A selection that no
// longer matches the table is emptied without any move.
//
// The stock slot here is a drop target (or montana's reshuffle); a tap on
// the empty stock's own slot is onEmptyPileTap.
TableChange onTableTouch(DealInPlay play, const TouchTarget& target);

// A drag released over nothing: the selection is emptied.
TableChange dropOnNothing(TableConfiguration& deal);

}  // namespace sol
