#pragma once

// Whether play can have produced a saved deal, asked of the game's own rules
// and its own deal. Each test gives the reason it cannot, or nothing.

#include <optional>
#include <string>

#include "records/statistics.h"
#include "records/table_configuration.h"
#include "table/games/game_definition.h"

namespace sol {

// Each foundation, from its base card up, is built as the game builds it:
// by its start and build rules, by finished runs where the game moves them
// there, by pairs where the game removes pairs there, and from the card its
// deal puts there.
std::optional<std::string> foundationFault(const TableConfiguration& deal, const GameDefinition& game);

// Face-down cards lie only in the columns and the reserve of games whose
// deal lays some there, and never more than the deal lays: play only turns
// cards face up. Wastes, cells and foundations hold face-up cards.
std::optional<std::string> faceDownFault(const TableConfiguration& deal, const GameDefinition& game);

// A deal of a game that the saved experience has not opened yet, unless the
// locked-game popup dealt it for a video.
std::optional<std::string> lockedGameFault(const TableConfiguration& deal, const Statistics& statistics);

}  // namespace sol
