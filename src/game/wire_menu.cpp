#include "game/wire_menu.h"

#include "game/wire_awards.h"
#include "progression/levels/exp_bar.h"
#include "progression/levels/levels.h"
#include "screens/info/info_screens.h"
#include "screens/statistics/stats_screen.h"

namespace sol {
namespace {

// The carousel's cards as the award animations see them.
MenuCards carouselOf(MainMenu& menu) {
  MenuCards cards;
  cards.list = [&menu] {
    std::vector<CarouselCard> list;
    for (const MenuCard& card : menu.optionButton) {
      list.push_back({card.funct, card.picture, card.stars, card.lock, card.isUnlocked});
    }
    return list;
  };
  cards.markUnlocked = [&menu](const std::string& funct) {
    for (MenuCard& card : menu.optionButton) {
      if (card.funct == funct) card.isUnlocked = true;
    }
  };
  return cards;
}

// Stars first, one at a time; when none is left the bar climbs, and every
// level it crosses opens its popup, whose end lets the bar go on.
void wireAwardChain(Game& game, MainMenu& menu) {
  Awards& awards = *game.awards;
  awards.stars.cards = carouselOf(menu);
  awards.levelUp.cards = carouselOf(menu);
  menu.hooks.checkForUnlocks = [&awards] { checkForUnlocks(awards.stars); };
  awards.stars.animateExpBar = [&menu] { animateExpBar(menu); };
  awards.levelUp.animateExpBar = [&menu] { animateExpBar(menu); };
  menu.expBar.showLevelUpPopup = [&awards](int level) { showLevelUpPopup(awards.levelUp, level); };
  menu.hooks.showRateUsPopup = [&awards] { showRateUsPopup(awards.rateUs); };
}

}  // namespace

void wireMenu(Game& game, MainMenu& menu) {
  App& app = *game.app;
  TableEngine& table = *game.table;
  // Whatever leads to the menu during a win animation (the settings' new
  // look, for one) books that win first.
  app.showOptions = [&menu, &table] {
    table.settleWinInProgress();
    showOptions(menu);
  };
  app.getCurrentLevel = [&app] { return getCurrentLevel(app.saved.gatheredData); };
  app.animateExpBarSparkles = [&app] { animateExpBarSparkles(app.menuView.expBar, app.location, expBarDrawing(app)); };
  app.clearMainScreen = [&app] { clearMainScreen(app); };
  // The screens the menu opens are the ones the table opens.
  menu.hooks.showLockedInfoScreen = [&table](const std::string& key, const std::string& code) {
    table.showLockedInfoScreen(key, code);
  };
  menu.hooks.showInfoScreen = [&table](const std::string& key) { table.showInfoScreen(key); };
  menu.hooks.showSettingsScreen = [&table] { table.showSettingsScreen(); };
  menu.hooks.showStatsScreen = [&app](int page) { showStatsScreen(app, page); };
  menu.hooks.showIntroScreen = [&app] { showIntroScreen(app); };
  if (game.awards) {
    wireAwardChain(game, menu);
  }
}

}  // namespace sol
