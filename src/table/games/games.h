#pragma once

#include <string_view>

#include "table/games/game_definition.h"
#include "table/games/game_list.h"

namespace sol {

// The whole definition of a game.
const GameDefinition& gameDefinition(GameId game);
// The definition of a game key; nullptr for any other text.
const GameDefinition* findGameDefinition(std::string_view key);
// The game of a catalogue row.
GameId gameOf(const GameInfo& info);

}  // namespace sol
