#pragma once

// The award chain on the main menu: one pending star at a time flies into
// its card, then the chain hands over to the experience bar, the save and
// the achievement check.

#include <string>

#include "app/state/app_state.h"
#include "progression/achievements/achievement_check.h"
#include "progression/stars/award_chain.h"
#include "progression/levels/exp_bar_step.h"
#include "progression/stars/menu_cards.h"

namespace sol {

struct StarChain final : AwardChain {
  StarChain(App& owner, MenuCards& carousel, ExpBarStep& bar, AchievementCheck& check)
      : app(owner), cards(carousel), expBar(bar), achievements(check) {}

  // The menu starts the chain here.
  void checkForUnlocks() override;

  App& app;
  MenuCards& cards;
  // The next step of the menu's experience bar and the achievement check.
  ExpBarStep& expBar;
  AchievementCheck& achievements;

  // Alive while a flight (or the scroll before it) runs; a start meanwhile
  // is left to the running flight, which starts the chain again at its end.
  platform::DisplayObject busy;

  // Its animations; they end with it. Last, so that it goes first.
  platform::CallbackScope callbacks{app.host};
};

// Awards the first pending star with its flight, or hands over when none is
// left. Called at the end of every menu build and after each flight.
void checkForUnlocks(StarChain& chain);

// Scrolls the carousel to the game's card and flies star k into its place.
void animateStarGained(StarChain& chain, int star, GameId game);

}  // namespace sol
