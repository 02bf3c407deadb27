#pragma once

// The card table engine of one run: the app state it plays on, what the
// table shows, and the modules it calls. The table's functions take it.

#include <functional>
#include <string>

#include "app/state/app_state.h"
#include "platform/runtime/callback_scope.h"
#include "platform/touch/touch_event.h"
#include "table/rules/placement_questions.h"
#include "table/undo/undo_step.h"
#include "table/view/table_popups.h"
#include "table/view/table_view_state.h"
#include "table/win/win_flow.h"

namespace sol {

// What the table calls in other modules; all must be given.
struct TableLinks {
  TablePopups& popups;
  WinFlow& win;
  PlacementQuestions& placement;
  UndoStep& undo;
};

// The links of one object that implements them all (the game, a fake).
template <typename All>
TableLinks tableLinksTo(All& all) {
  return TableLinks{all, all, all, all};
}

// Its calls into other modules are the links it is made with
// (engine.win.checkIfGameWon()).
struct TableEngine : TableLinks {
  TableEngine(App& application, const TableLinks& links) : TableLinks(links), app(application) {}
  TableEngine(const TableEngine&) = delete;
  TableEngine& operator=(const TableEngine&) = delete;

  App& app;
  TableViewState view;

  // Touch handlers of the pictures, set by the input module. The redraw
  // attaches them to the card and place pictures it makes; the event's
  // target is the picture touched. They return true: a touch on the table
  // ends there.
  std::function<bool(const platform::TouchEvent& event)> onCardTap = [](const platform::TouchEvent&) {
    return true;
  };
  std::function<bool(const platform::TouchEvent& event)> onEmptyPileTap = [](const platform::TouchEvent&) {
    return true;
  };

  // Touch on a stock slot other than montana's; the input module sets it.
  std::function<bool(const platform::TouchEvent& event)> onStockSlotTap;

  // Card moves and turns ("cardTag"), and every animation of the run.
  void cancelCardAnimations() {
    if (app.host != nullptr) app.host->tweens().cancelTag("cardTag");
  }
  void cancelAllAnimations() {
    if (app.host != nullptr) app.host->tweens().cancelAll();
  }

  // The engine's card moves, turns, shakes and delayed steps; they end with
  // it. Last, so that it goes before what its callbacks use.
  platform::CallbackScope callbacks{app.host};
};

}  // namespace sol
