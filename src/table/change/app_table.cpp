/*
 * Binds table actions to the app's own deal record by reference, so their changes need no copying
 * back.
 */
#include "table/change/app_table.h"

#include "progression/points/add_score.h"

namespace sol {

AppTable::AppTable(App& app)
    : sink(app.saved.currentTableConfiguration, app.saved.gatheredData.expPoints, app.menuView.expBar.shownExpPoints),
      play{app.saved.currentTableConfiguration, sink, app.random} {}

void addScore(App& app, std::string_view event) {
  AppTable table(app);
  addScore(table.play.deal, table.sink, event);
}

}  // namespace sol
