#pragma once

#include "registry/game_list.h"
#include "table/layout/layout_vocabulary.h"

namespace sol::layout {

// The table layout of a game.
const GameLayout& gameLayout(GameId game);

}  // namespace sol::layout
