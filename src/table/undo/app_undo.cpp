/*
 * Takes the deal in play back one snapshot and redraws only when the undo went through.
 */
#include "table/undo/app_undo.h"

#include "app/state/app_state.h"
#include "table/change/app_table.h"
#include "table/undo/undo_chain.h"

namespace sol {

void AppUndo::loadPreviousState() {
  TableConfiguration& deal = app_.saved.currentTableConfiguration;
  AppTable current(app_);
  // The sol:: is needed: inside this member the plain name finds the member itself, which takes no
  // arguments.
  if (sol::loadPreviousState(deal, current.sink, win_.closedDealGame().has_value())) {
    app_.screens.updateTableViewFrame(deal, "");
  }
}

}  // namespace sol
