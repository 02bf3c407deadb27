#pragma once

#include "game/game.h"

namespace sol {

// Points the table's settings, rules and tip calls at their popups.
void wireScreens(Game& game);

}  // namespace sol
