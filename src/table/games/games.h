#pragma once

#include <string_view>

#include "registry/game_list.h"
#include "table/games/game_definition.h"

namespace sol {

// The whole definition of a game.
const GameDefinition& gameDefinition(GameId game);
// The definition of a game key; nullptr for any other text.
const GameDefinition* findGameDefinition(std::string_view key);

}  // namespace sol
