#pragma once

#include <string_view>

#include "app/state/app_state.h"

namespace sol {

// Starts a deal of the game with the type code ("ATYPE" .. "AGTYPE"), or
// redraws the saved deal for "CONTINUE": sends the analytics event, starts
// the game music, clears the screen, deals into a fresh template, counts the
// deal in the statistics and draws the table. A code that names no game, and
// "CONTINUE" with no saved deal, do nothing but say so on stderr; returns
// whether a table was drawn.
bool startFreshGame(App& app, std::string_view code);

}  // namespace sol
