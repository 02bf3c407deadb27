#pragma once

#include <string>

#include "screens/winning/fireworks.h"
#include "screens/winning/win_animation.h"
#include "screens/winning/win_sequence.h"
#include "screens/winning/winning_screen.h"
#include "table/view/table_test_support.h"

namespace sol::testing {

// Points the table's win animation, settling and closed deal, and the tick's count-up and
// fireworks steps, at the sequence, as the game does.
inline void connectWinSequence(TableTestApp& t, WinSequence& sequence) {
  t.tableHooks.showWinningAnimation = [&sequence](const std::string& kind) { showWinningAnimation(sequence, kind); };
  t.tableHooks.settleWinInProgress = [&sequence] { return settleWinInProgress(sequence); };
  t.tableHooks.closedDealGame = [&sequence] { return closedDealGame(sequence); };
  // A new deal or the menu replaces the won table, as in the game.
  t.hooks.clearMainScreen = [&sequence, clear = t.hooks.clearMainScreen] {
    reopenTable(sequence);
    clear();
  };
  t.hooks.showOptions = [&sequence, show = t.hooks.showOptions] {
    reopenTable(sequence);
    show();
  };
  t.hooks.winCountUpStep = [&sequence] { winCountUpStep(sequence); };
  t.hooks.fireworksStep = [&sequence] { fireworksRound(sequence); };
}

}  // namespace sol::testing
