#pragma once

#include <nlohmann/json.hpp>

#include <optional>

#include "records/json_fields.h"
#include "records/table_configuration.h"

namespace sol {

// The deal saved under "currentTableConfiguration", checked against the
// catalogue. A record without a gameName is the empty record (no deal).
// Nothing is returned, and the reason noted, when the game is unknown, the
// zones do not match the game's template, or the cards are not exactly the
// game's deck (each name as often as the deck has it, each number once):
// such a deal is never drawn. The undo chain comes back empty.
std::optional<TableConfiguration> restoreSavedDeal(const nlohmann::json& saved, Problems& problems);

}  // namespace sol
