#pragma once

#include <optional>

#include "registry/game_list.h"
#include "table/games/game_definition.h"

namespace sol {

// The whole definition of a game.
const GameDefinition& gameDefinition(GameId game);
// The definition of a deal's game; nullptr when there is none (the empty record).
const GameDefinition* findGameDefinition(std::optional<GameId> game);

}  // namespace sol
