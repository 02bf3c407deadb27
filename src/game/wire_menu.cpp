#include "game/wire_menu.h"

#include "progression/levels/exp_bar.h"
#include "progression/levels/levels.h"

namespace sol {

void wireMenu(Game& game, MainMenu& menu) {
  App& app = *game.app;
  TableEngine& table = *game.table;
  app.showOptions = [&menu] { showOptions(menu); };
  app.getCurrentLevel = [&app] { return getCurrentLevel(app.gatheredData); };
  app.animateExpBarSparkles = [&app] { animateExpBarSparkles(app); };
  app.clearMainScreen = [&app] { clearMainScreen(app); };
  // The screens the menu opens are the ones the table opens.
  menu.hooks.showLockedInfoScreen = [&table](const std::string& key, const std::string& code) {
    table.showLockedInfoScreen(key, code);
  };
  menu.hooks.showInfoScreen = [&table](const std::string& key) { table.showInfoScreen(key); };
  menu.hooks.showSettingsScreen = [&table] { table.showSettingsScreen(); };
}

}  // namespace sol
