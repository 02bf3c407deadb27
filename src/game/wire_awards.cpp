#include "game/wire_awards.h"

#include "table/deal/start_fresh_game.h"

namespace sol {

void wireAwards(Game& game, Awards& awards, platform::Platform& platform) {
  App& app = *game.app;
  const auto deal = [&app](const std::string& code) { startFreshGame(app, code); };
  awards.locked.startFreshGame = deal;
  awards.rateUs.startFreshGame = deal;
  app.moduleLoaders.ads = [&awards, &platform] { loadAdsModule(awards.locked.ads, platform.ads()); };
  game.table->showLockedInfoScreen = [&awards](const std::string& gameName, const std::string& code) {
    showLockedInfoScreen(awards.locked, gameName, code);
  };
}

}  // namespace sol
