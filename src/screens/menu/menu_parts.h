#pragma once

// The pieces of the menu build, in the order showOptions runs them.

#include <string>

#include "screens/menu/main_menu.h"

namespace sol {

// The carousel: the scroll view and one card per entry.
void buildCarousel(MainMenu& menu, int openCount);

// The four top-bar buttons, the experience bar and its level marker.
void buildTopBar(MainMenu& menu);

// The two help popups, and the star help's text for one game.
std::string starRatingBody(const Localization& locs, GameId game);
void showStarRatingScreen(MainMenu& menu, GameId game);
void showProgressSystemScreen(MainMenu& menu);


}  // namespace sol
