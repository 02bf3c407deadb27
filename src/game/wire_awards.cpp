/*
 * Gives the locked-game and rate-us popups the same deal callback, which drops startFreshGame's
 * result.
 */
#include "game/wire_awards.h"

#include "table/deal/start_fresh_game.h"

namespace sol {

void wireAwards(Game& game, Awards& awards) {
  App& app = *game.app;
  const auto deal = [&app](const std::string& code) { startFreshGame(app, code); };
  awards.locked.startFreshGame = deal;
  awards.rateUs.startFreshGame = deal;
}

}  // namespace sol
