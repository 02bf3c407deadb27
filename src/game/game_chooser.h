#pragma once

// The screen the game opens on until the main menu exists: the table
// background, the name of one game with arrows to page through all 32, and
// buttons to deal it or to go on with the saved deal.

#include "game/game.h"

namespace sol {

void showGameChooser(Game& game);

}  // namespace sol
