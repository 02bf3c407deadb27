#include "game/wire_menu.h"

#include "game/wire_awards.h"
#include "progression/levels/exp_bar.h"
#include "progression/levels/levels.h"
#include "screens/info/info_screens.h"
#include "screens/statistics/stats_screen.h"

namespace sol {
namespace {

// Stars first, one at a time; when none is left the bar climbs, and every
// level it crosses opens its popup, whose end lets the bar go on.
void wireAwardChain(Game& game, MainMenu& menu) {
  Awards& awards = *game.awards;
  menu.hooks.checkForUnlocks = [&awards] { checkForUnlocks(awards.stars); };
  menu.expBar.showLevelUpPopup = [&awards](int level) { showLevelUpPopup(awards.levelUp, level); };
  menu.hooks.showRateUsPopup = [&awards] { showRateUsPopup(awards.rateUs); };
}

}  // namespace

void wireMenu(Game& game, MainMenu& menu) {
  App& app = *game.app;
  // The screens the menu opens are the ones the table opens.
  menu.hooks.showLockedInfoScreen = [&game](const std::string& key, const std::string& code) {
    game.showLockedInfoScreen(key, code);
  };
  menu.hooks.showInfoScreen = [&game](const std::string& key) { game.showInfoScreen(key); };
  menu.hooks.showSettingsScreen = [&game] { game.showSettingsScreen(); };
  menu.hooks.showStatsScreen = [&app](int page) { showStatsScreen(app, page); };
  menu.hooks.showIntroScreen = [&app] { showIntroScreen(app); };
  if (game.awards) {
    wireAwardChain(game, menu);
  }
}

}  // namespace sol
