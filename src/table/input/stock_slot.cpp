/*
 * Answers a release on an empty stock slot. Where the game's redeal is a reshuffle, the touch is
 * handed on to onCardTap; otherwise the deal changes through AppTable and the table is redrawn if
 * anything changed.
 */
#include "table/input/table_input.h"

#include "table/change/app_table.h"
#include "table/rules/rules_for.h"
#include "table/stock/stock_actions.h"

namespace sol {

bool onEmptyPileTap(TableEngine& engine, const platform::TouchEvent& event) {
  if (event.phase != platform::TouchPhase::Ended) return true;
  if (engine.win.closedDealGame()) return true;  // no redeal of a won deal
  App& app = engine.app;
  TableConfiguration& deal = app.saved.currentTableConfiguration;
  if (rulesFor(deal.game).redeal == Redeal::reshuffle) {
    // Answers again after the next redraw.
    platform::DisplayObject slot = event.target;
    // Done before the cycle count is looked at, so the slot goes quiet even with no cycles left.
    slot.setTouchListener({});
    if (deal.pilecyclesleft > 0) {
      engine.cancelCardAnimations();
      onCardTap(engine, event);
    }
    return true;
  }
  AppTable table(app);
  const TableChange change = onEmptyPileTap(table.play);
  if (change.kind != TableChange::Kind::nothing) {
    engine.cancelCardAnimations();
    app.screens.updateTableViewFrame(deal, "");
  }
  return true;
}

void connectTableInput(TableEngine& engine) {
  // The handlers keep this address, so the engine must stay where it is while they are in use.
  TableEngine* table = &engine;
  engine.onCardTap = [table](const platform::TouchEvent& event) { return onCardTap(*table, event); };
  engine.onEmptyPileTap = [table](const platform::TouchEvent& event) { return onEmptyPileTap(*table, event); };
  engine.onStockSlotTap = engine.onEmptyPileTap;
}

}  // namespace sol
