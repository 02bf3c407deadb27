#pragma once

#include <string>

#include "screens/winning/win_sequence.h"

namespace sol {

// Books the won deal in play (its result, best score, win, time and bonus
// experience), clears and saves it, and opens the winning popup over a dim
// backdrop with the figures at zero; sets "winningScreen".
void showWinningScreen(WinSequence& sequence);

// One count-up step of the shown figures toward the result, written into the
// value column. The tick calls it every fourth frame on the winning screen.
void winCountUpStep(WinSequence& sequence);

// Moves each shown figure one step toward its target.
void advanceShownResult(WinResult& shown, const WinResult& target);

// The eight lines of the value column for a result.
std::string winValueColumn(const App& app, const WinResult& result);

}  // namespace sol
