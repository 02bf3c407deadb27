#pragma once

#include <string>

#include "records/card_name.h"
#include "table/view/table_engine.h"

namespace sol::testing {

// Fakes of the table's calls into other modules: each notes itself in
// app.hookCalls ("showInfoScreen klondike_medium") and answers "no".
inline void noteTableHooks(TableEngine& engine) {
  std::vector<std::string>& calls = engine.app.hookCalls;
  const auto noting = [&calls](std::string call) { return [&calls, call] { calls.push_back(call); }; };
  const auto answeringNo = [&calls](std::string call) {
    return [&calls, call] {
      calls.push_back(call);
      return false;
    };
  };
  engine.onStockSlotTap = [&calls](const platform::TouchEvent&) {
    calls.push_back("onStockSlotTap");
    return true;
  };
  engine.checkIfGameWon = answeringNo("checkIfGameWon");
  engine.areAllBasesFilled = answeringNo("areAllBasesFilled");
  engine.askToCompleteDeal = noting("askToCompleteDeal");
  engine.showWinningAnimation = [&calls](const std::string& kind) { calls.push_back("showWinningAnimation " + kind); };
  engine.settleWinInProgress = answeringNo("settleWinInProgress");
  engine.showControlsTutorial = noting("showControlsTutorial");
  engine.showVisibilityTutorial = noting("showVisibilityTutorial");
  engine.showInfoScreen = [&calls](const std::string& game) { calls.push_back("showInfoScreen " + game); };
  engine.showSettingsScreen = noting("showSettingsScreen");
  engine.showLockedInfoScreen = [&calls](const std::string& game, const std::string& code) {
    calls.push_back("showLockedInfoScreen " + game + " " + code);
  };
  engine.loadPreviousState = noting("loadPreviousState");
  engine.canBePlacedOnCard = [&calls](Card face, int number) {
    calls.push_back("canBePlacedOnCard " + cardName(face) + " " + std::to_string(number));
    return false;
  };
  engine.canBePlacedOnBase = [&calls](int base) {
    calls.push_back("canBePlacedOnBase " + std::to_string(base));
    return false;
  };
  engine.canBePlacedOnColumn = [&calls](int column) {
    calls.push_back("canBePlacedOnColumn " + std::to_string(column));
    return false;
  };
}

}  // namespace sol::testing
