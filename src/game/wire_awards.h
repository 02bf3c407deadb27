#pragma once

// The stars, level-up, locked-game and rate-us modules of one run.

#include "game/game.h"
#include "progression/levelup/level_up.h"
#include "progression/locked/locked_popup.h"
#include "progression/stars/star_chain.h"
#include "screens/rateus/rate_us.h"

namespace sol {

struct Awards {
  // The game gives what they need of the menu and deals.
  Awards(App& app, Game& game, AchievementCheck& achievements)
      : stars(app, game, game, achievements), levelUp(app, game, game), locked(app, game), rateUs(app, game) {}

  StarChain stars;
  LevelUp levelUp;
  LockedGame locked;
  RateUs rateUs;
};

}  // namespace sol
