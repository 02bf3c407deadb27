#pragma once

// The in-game buttons on the actual screen's edges: a peg at the left that
// slides four side buttons (new deal, main menu, settings, rules) in and
// out, the undo button at the bottom right, and above it the bonus bar that
// empties over the 600 bonus seconds of the deal.

#include <string>

#include "table/view/table_engine.h"

namespace sol {

inline constexpr double kHudButtonScale = 0.2;
inline constexpr double kSlideMs = 250;

// Builds the six buttons and the bonus bar into the table layer for the deal
// in play; the side buttons start hidden behind the left edge.
void createGameHud(TableEngine& engine);
// Shows the undo button and its icon exactly while an undo snapshot exists.
void updateUndoButton(TableEngine& engine);
// What a release on one of the six buttons does, by its funct ("restart",
// "backtomain", "info", "settings", "undo", "more"). During the win
// animation a new deal or the menu first leaves it (settleWinInProgress);
// on a won table the buttons act for the won game. The buttons take the two-frame button touch
// behaviour: press shows frame 2 and takes the focus,
// the release anywhere plays "button_press" and acts.
void onHudButton(TableEngine& engine, const std::string& funct);
// Slides the side buttons out or back for the peg's present state; does
// nothing while they slide.
void slideSideButtons(TableEngine& engine);

}  // namespace sol
