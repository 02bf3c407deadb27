#pragma once

// Points the app's menu calls at the main menu. The menu must live as long
// as the game (keep it beside the game, e.g. as a member of Game).

#include "game/game.h"
#include "screens/menu/main_menu.h"

namespace sol {

void wireMenu(Game& game, MainMenu& menu);

}  // namespace sol
