#pragma once

#include <nlohmann/json.hpp>

#include <optional>

#include "app/persistence/game_knowledge.h"
#include "records/json_fields.h"
#include "records/statistics.h"
#include "records/table_configuration.h"

namespace sol {

// The deal saved under "currentTableConfiguration", checked against the
// catalogue. A record without a "gameName" is the empty record (no deal).
// Nothing is returned, and the reason noted, when the game is unknown, the
// zones do not match the game's template, the cards are not exactly the
// game's deck (each name as often as the deck has it, each number once), or
// play cannot have produced the deal (`games.playFault`: its foundations and
// its face-down cards): such a deal is never drawn. The undo chain comes
// back empty.
std::optional<TableConfiguration> restoreSavedDeal(const nlohmann::json& saved, const GameKnowledge& games,
                                                   Problems& problems);

// False, and the reason noted, when the deal is of a game that the saved
// experience has not opened yet: such a deal is never drawn either.
bool dealIsOfAnOpenGame(const TableConfiguration& deal, const Statistics& statistics, const GameKnowledge& games,
                        Problems& problems);

}  // namespace sol
