/*
 * Builds a throwaway App around a seeded generator, starts the game in it and returns the deal
 * left in its saved state.
 */
#include "fresh_deal.h"

#include "app/state/app_state.h"
#include "app/state/quiet_hooks.h"
#include "table/deal/start_fresh_game.h"

namespace sol::tool {

TableConfiguration freshDeal(GameId game, std::uint64_t seed) {
  platform::SeededRandom random(seed);
  QuietHooks quiet;
  App app(random, quiet.links());
  startFreshGame(app, game);
  return app.saved.currentTableConfiguration;
}

}  // namespace sol::tool
