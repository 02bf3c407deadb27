#pragma once

// The rules row of a game, looked up in its definition. The rows themselves
// are written in game_rules.h's vocabulary, below the definitions.

#include <string_view>

#include "table/rules/game_rules.h"

namespace sol {

// The row of a game key; an unknown key gets the default row.
const GameRules& rulesFor(std::string_view key);
// The row that every unknown game key gets.
const GameRules& defaultRules();

}  // namespace sol
