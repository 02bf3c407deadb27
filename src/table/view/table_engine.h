#pragma once

// The card table engine of one run: the app state it plays on and what the
// table shows. The table's functions take it; the app reaches them through
// the hooks that the wiring points at it.

#include <functional>
#include <string>

#include "app/state/app_state.h"
#include "platform/runtime/callback_scope.h"
#include "platform/touch/touch_event.h"
#include "table/view/table_view_state.h"

namespace sol {

struct TableEngine {
  explicit TableEngine(App& application) : app(application) {}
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

  // --- Calls into other modules ----------------------------------------------
  // Their owners set them when the game is wired; a call that was never set
  // throws std::bad_function_call.
  // Touch on a stock slot other than montana's.
  std::function<bool(const platform::TouchEvent& event)> onStockSlotTap;
  // Win detection and the auto-complete offer.
  std::function<bool()> checkIfGameWon;
  std::function<bool()> areAllBasesFilled;
  std::function<void()> askToCompleteDeal;
  std::function<void(const std::string& kind)> showWinningAnimation;
  // Books a won deal whose win animation runs, as its winning screen would,
  // before the player leaves the table or deals anew; says whether it did.
  std::function<bool()> settleWinInProgress;
  // Tips and screens opened over the table.
  std::function<void()> showControlsTutorial;
  std::function<void()> showVisibilityTutorial;
  std::function<void(const std::string& game)> showInfoScreen;
  std::function<void()> showSettingsScreen;
  std::function<void(const std::string& game, const std::string& code)> showLockedInfoScreen;
  // Undo: puts the last snapshot back and redraws.
  std::function<void()> loadPreviousState;
  // Placement tests of the current selection (moveStack) against a
  // destination: a top card (face, number), a foundation or a column, from 1.
  std::function<bool(Card face, int number)> canBePlacedOnCard;
  std::function<bool(int base)> canBePlacedOnBase;
  std::function<bool(int column)> canBePlacedOnColumn;
  // Card moves and turns ("cardTag"), and every animation of the run.
  std::function<void()> cancelCardAnimations = [this] {
    if (app.host != nullptr) app.host->tweens().cancelTag("cardTag");
  };
  std::function<void()> cancelAllAnimations = [this] {
    if (app.host != nullptr) app.host->tweens().cancelAll();
  };

  // The engine's card moves, turns, shakes and delayed steps; they end with
  // it. Last, so that it goes before what its callbacks use.
  platform::CallbackScope callbacks{app.host};
};

}  // namespace sol
