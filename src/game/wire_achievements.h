#pragma once

// Makes the game's achievements module and points the menu's achievement
// check and trophy button at it.

#include "game/game.h"

namespace sol {

void wireAchievements(Game& game);

}  // namespace sol
