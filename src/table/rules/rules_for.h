#pragma once

// The rules row of a game, looked up in its definition. The rows themselves
// are written in game_rules.h's vocabulary, below the definitions.

#include <optional>

#include "registry/game_list.h"

#include "table/rules/game_rules.h"

namespace sol {

// The row of a deal's game; no game (the empty record) gets the default row.
const GameRules& rulesFor(std::optional<GameId> game);
// The row of no game.
const GameRules& defaultRules();

}  // namespace sol
