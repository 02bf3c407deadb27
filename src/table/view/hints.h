#pragma once

// The two visual aids of a selection: the selected cards drawn enlarged over
// one stretched shadow, and a marker on every place the selection may go.
// Neither changes the deal record.

#include "table/view/table_engine.h"

namespace sol {

inline constexpr const char* kHintMarkerFrame = "vy_validcardmarker";

// Enlarges the pictures of the selected cards and stretches the lead's
// shadow under all of them; nothing when nothing is selected.
void showCardMarker(TableEngine& engine);
// Marks every legal destination of the selection: column tops or empty
// columns, foundations, empty free cells for a single card, and greatpyramid's
// waste tops. Earlier markers stay.
void showHints(TableEngine& engine);
// Takes every marker away.
void removeOldHints(TableEngine& engine);

}  // namespace sol
