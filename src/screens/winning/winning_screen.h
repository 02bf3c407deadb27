#pragma once

#include <string>

#include "screens/winning/win_sequence.h"

namespace sol {

// Books the won deal in play (its result, best score, win, time and bonus
// experience), clears and saves it, and opens the winning popup over a dim
// backdrop with the figures at zero; sets "winningScreen".
void showWinningScreen(WinSequence& sequence);

// Books the won deal in play as the winning screen does (result, best score,
// win, time and bonus experience), clears and saves it; returns its game.
std::string bookWonDeal(WinSequence& sequence);

// While a win animation runs, books its deal at once, as the
// winning screen would, so that leaving the table or dealing anew neither
// loses the win nor leaves it to be scored again; the screen state becomes
// "ingame" (the won table, with no deal) for the caller to replace. Returns
// whether there was a win to settle.
bool settleWinInProgress(WinSequence& sequence);

// One count-up step of the shown figures toward the result, written into the
// value column. The tick calls it every fourth frame on the winning screen.
void winCountUpStep(WinSequence& sequence);

// Moves each shown figure one step toward its target.
void advanceShownResult(WinResult& shown, const WinResult& target);

// The eight lines of the value column for a result.
std::string winValueColumn(const App& app, const WinResult& result);

}  // namespace sol
