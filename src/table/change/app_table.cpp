/*
 * Binds the table's actions to the app's saved deal and statistics, and works out how far an undo
 * may lower the experience.
 */
#include "table/change/app_table.h"

#include <algorithm>

#include "app/state/app_state.h"
#include "progression/levels/levels.h"
#include "table/games/game_scoring.h"

namespace sol {

// Members are initialised in the order they are declared: floor must precede sink, and sink must
// precede play.
AppTable::AppTable(App& app)
    : floor(undoFloor(app)),
      sink(app.saved.currentTableConfiguration, app.saved.gatheredData.expPoints, floor),
      play{app.saved.currentTableConfiguration, sink, app.random} {}

int undoFloor(const App& app) {
  const Statistics& statistics = app.saved.gatheredData;
  const int levelStart = experienceToReach(getCurrentLevel(statistics).level);
  return std::max({app.expAtDealStart, levelStart, app.menuView.expBar.shownExpPoints});
}

void addScore(App& app, std::string_view event) {
  AppTable table(app);
  addScore(table.play.deal, table.sink, event);
}

}  // namespace sol
