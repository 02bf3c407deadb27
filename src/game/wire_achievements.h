#pragma once

// Points the award chain's achievement check and the menu's trophy button at
// the achievements module. The module's state lives as long as the hooks.

#include "game/game.h"

namespace sol {

void wireAchievements(Game& game);

}  // namespace sol
