#pragma once

#include <string>

#include "screens/winning/fireworks.h"
#include "screens/winning/win_animation.h"
#include "screens/winning/win_sequence.h"
#include "screens/winning/winning_screen.h"
#include "table/view/table_test_support.h"

namespace sol::testing {

// Points the table's win animation and settling, and the tick's count-up and
// fireworks steps, at the sequence, as the game does.
inline void connectWinSequence(TableTestApp& t, WinSequence& sequence) {
  t.tableHooks.showWinningAnimation = [&sequence](const std::string& kind) { showWinningAnimation(sequence, kind); };
  t.tableHooks.settleWinInProgress = [&sequence] { return settleWinInProgress(sequence); };
  t.hooks.winCountUpStep = [&sequence] { winCountUpStep(sequence); };
  t.hooks.fireworksStep = [&sequence] { fireworksRound(sequence); };
}

}  // namespace sol::testing
