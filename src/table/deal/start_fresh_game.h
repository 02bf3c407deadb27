#pragma once

#include "registry/game_list.h"

namespace sol {

struct App;

// Starts a deal of the game: sends the analytics event, starts the game
// music, clears the screen, deals into a fresh template, counts the deal in
// the statistics and draws the table. Returns whether a table was drawn.
bool startFreshGame(App& app, GameId game);

// Redraws the saved deal the same way, dealing and counting nothing. With no
// saved deal it does nothing but say so on stderr; returns whether a table
// was drawn.
bool continueSavedGame(App& app);

}  // namespace sol
