#pragma once

// Points the menu's calls at the screens and awards of the game. The menu
// must live as long as the game (keep it beside the game, e.g. as a member
// of Game).

#include "game/game.h"
#include "screens/menu/main_menu.h"

namespace sol {

void wireMenu(Game& game, MainMenu& menu);

}  // namespace sol
