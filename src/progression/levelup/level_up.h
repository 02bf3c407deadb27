#pragma once

// The popup that announces a level the menu's experience bar has crossed,
// and the opening of the game that level makes playable: the carousel
// scrolls to its card, the padlock shakes and falls off the screen.

#include <string>

#include "app/popup/popup.h"
#include "app/state/app_state.h"
#include "progression/levels/exp_bar_step.h"
#include "progression/levels/level_up_opener.h"
#include "progression/stars/menu_cards.h"

namespace sol {

struct LevelUp final : LevelUpOpener {
  LevelUp(App& owner, MenuCards& carousel, ExpBarStep& bar) : app(owner), cards(carousel), expBar(bar) {}

  // The menu's experience bar opens the popup here.
  void showLevelUpPopup(int level) override;

  App& app;
  MenuCards& cards;
  // The next step of the menu's experience bar.
  ExpBarStep& expBar;

  // Its animations; they end with it. Last, so that it goes first.
  platform::CallbackScope callbacks{app.host};
};

struct LevelUpPopup {
  PopupFrame frame;
  DisplayText header;
  DisplayText body;
  PopupButton ok;  // its funct: the key of the game the level opens, or ""
};

// Opens the popup for a level from 2 to 30.
LevelUpPopup showLevelUpPopup(LevelUp& levelUp, int level);

// The game opening run by the popup's OK button.
void animateLevelUnlock(LevelUp& levelUp, int gameNumber, GameId game);

// "TXT_INFO_HEADER_" + the upper-case key of the card at position
// gamesOpenAtLevel(level) of the carousel, or "" when there is none.
std::string returnGameName(const LevelUp& levelUp, int level);

}  // namespace sol
