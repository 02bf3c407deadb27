#pragma once

#include <string_view>

#include "table/layout/layout_vocabulary.h"

namespace sol::layout {

// The table layout of a game key; nullptr for a key that names no game.
const GameLayout* findGameLayout(std::string_view key);

}  // namespace sol::layout
