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
  // Until their owners wire them, each stand-in notes its call in
  // app.hookCalls ("showInfoScreen klondike_medium") and answers "no".
  // Touch on a stock slot other than montana's.
  std::function<bool(const platform::TouchEvent& event)> onStockSlotTap = [this](const platform::TouchEvent&) {
    note("onStockSlotTap");
    return true;
  };
  // Win detection and the auto-complete offer.
  std::function<bool()> checkIfGameWon = [this] {
    note("checkIfGameWon");
    return false;
  };
  std::function<bool()> areAllBasesFilled = [this] {
    note("areAllBasesFilled");
    return false;
  };
  std::function<void()> askToCompleteDeal = [this] { note("askToCompleteDeal"); };
  std::function<void(const std::string& kind)> showWinningAnimation = [this](const std::string& kind) {
    note("showWinningAnimation " + kind);
  };
  // Books a won deal whose win animation runs, as its winning screen would,
  // before the player leaves the table or deals anew; says whether it did.
  std::function<bool()> settleWinInProgress = [this] {
    note("settleWinInProgress");
    return false;
  };
  // Tips and screens opened over the table.
  std::function<void()> showControlsTutorial = [this] { note("showControlsTutorial"); };
  std::function<void()> showVisibilityTutorial = [this] { note("showVisibilityTutorial"); };
  std::function<void(const std::string& game)> showInfoScreen = [this](const std::string& game) {
    note("showInfoScreen " + game);
  };
  std::function<void()> showSettingsScreen = [this] { note("showSettingsScreen"); };
  std::function<void(const std::string& game, const std::string& code)> showLockedInfoScreen =
      [this](const std::string& game, const std::string& code) { note("showLockedInfoScreen " + game + " " + code); };
  // Undo: puts the last snapshot back and redraws.
  std::function<void()> loadPreviousState = [this] { note("loadPreviousState"); };
  // Placement tests of the current selection (moveStack) against a
  // destination: a top card (name, number), a foundation or a column, from 1.
  std::function<bool(const std::string& name, int number)> canBePlacedOnCard = [this](const std::string& name,
                                                                                      int number) {
    note("canBePlacedOnCard " + name + " " + std::to_string(number));
    return false;
  };
  std::function<bool(int base)> canBePlacedOnBase = [this](int base) {
    note("canBePlacedOnBase " + std::to_string(base));
    return false;
  };
  std::function<bool(int column)> canBePlacedOnColumn = [this](int column) {
    note("canBePlacedOnColumn " + std::to_string(column));
    return false;
  };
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

 private:
  void note(std::string call) { app.hookCalls.push_back(std::move(call)); }
};

}  // namespace sol
