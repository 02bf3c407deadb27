/*
 * Fills four of the table's screen callbacks with calls on the app; game.table must exist first,
 * and the menu's settings and info hooks pass through them too.
 */
#include "game/wire_screens.h"

#include "screens/info/info_screens.h"
#include "screens/settings/settings_screen.h"
#include "table/tips/tip_popups.h"

namespace sol {

void wireScreens(Game& game) {
  App& app = *game.app;
  TableEngine& table = *game.table;
  table.showSettingsScreen = [&app] { showSettingsScreen(app); };
  table.showInfoScreen = [&app](const std::string& gameName) { showInfoScreen(app, gameName); };
  table.showControlsTutorial = [&app] { showControlsTutorial(app); };
  table.showVisibilityTutorial = [&app] { showVisibilityTutorial(app); };
}

}  // namespace sol
