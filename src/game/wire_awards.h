#pragma once

// The stars, level-up, locked-game and rate-us modules of one run, and the
// wiring of what they need from the rest of the game.

#include "game/game.h"
#include "progression/levelup/level_up.h"
#include "progression/locked/locked_popup.h"
#include "progression/stars/star_chain.h"
#include "screens/rateus/rate_us.h"

namespace sol {

struct Awards {
  explicit Awards(App& app) : stars(app), levelUp(app), locked(app), rateUs(app) {}

  StarChain stars;
  LevelUp levelUp;
  LockedGame locked;
  RateUs rateUs;
};

// Points the deals these modules start at the real function. The menu's
// cards, the experience bar and the achievement check are left to their own
// wiring (awards.stars.cards, awards.levelUp.cards, animateExpBar,
// updateGCdata). `awards` must outlive the run.
void wireAwards(Game& game, Awards& awards);

}  // namespace sol
