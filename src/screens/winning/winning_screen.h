#pragma once

#include <optional>
#include <string>

#include "app/text/text_services.h"
#include "screens/winning/win_sequence.h"

namespace sol {

// Opens the winning popup over a dim backdrop with the figures at zero;
// sets "winningScreen". A won deal still in play (its sequence not started)
// is booked first.
void showWinningScreen(WinSequence& sequence);

// Has the won deal in play booked (bookFinishedDeal, with the cards-left
// points already in its score) and keeps its figures to show; from here the
// deal is closed. Returns its game.
std::optional<GameId> closeWonDeal(WinSequence& sequence);

// Leaves a running win animation (the win is booked already) so that its
// end opens no winning screen; the screen state becomes "ingame" (the won
// table, closed, with no deal) for the caller to replace. Returns whether a
// win animation ran.
bool settleWinInProgress(WinSequence& sequence);

// The closed deal's game (see WinSequence::closedGame), none while the
// table plays.
std::optional<GameId> closedDealGame(const WinSequence& sequence);

// The table is replaced (a new deal, the menu): it plays again.
void reopenTable(WinSequence& sequence);

// One count-up step of the shown figures toward the result, written into the
// value column. The tick calls it every fourth frame on the winning screen.
void winCountUpStep(WinSequence& sequence);

// Moves each shown figure one step toward its target.
void advanceShownResult(WinResult& shown, const WinResult& target);

// The eight lines of the value column for a result.
std::string winValueColumn(TextServices& texts, const WinResult& result);

}  // namespace sol
