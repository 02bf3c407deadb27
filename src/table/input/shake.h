#pragma once

// The answer to an illegal move: the refused cards swing +5, -10, +10, -10,
// +10, -5 % of their width over 50, 100, 100, 100, 100, 50 ms (tag
// "shake"); when the lead's shadow has swung back the selection is emptied
// and the table redrawn 100 ms later. A touch end cancels a running shake,
// and a cancelled shake does nothing more.

#include "records/table_configuration.h"
#include "table/view/table_engine.h"

namespace sol {

inline constexpr const char* kShakeTag = "shake";

void shakeMoveStack(TableEngine& engine, const CardList& shaken);

}  // namespace sol
