#pragma once

#include <functional>

#include "records/table_configuration.h"

namespace sol {

// Every non-empty column is face up and one movable run by the game's rule.
bool areColumnsClean(const TableConfiguration& deal);

// Won, or only the mechanical finish left, by the game's own test.
bool checkIfGameWon(const TableConfiguration& deal);

// Every card of the deal lies on a foundation (never in montana).
bool areAllBasesFilled(const TableConfiguration& deal);

enum class WinReaction { none, askToCompleteDeal, showWinningAnimation };

// What the redraw and the touch handler do about a won deal: offer the
// finish, or, once the offer is settled and every card is home, end it.
// `allBasesFilled` is asked only once the offer is out of the way.
WinReaction winReaction(const TableConfiguration& deal, bool won,
                        const std::function<bool()>& allBasesFilled);
// The same, with both tests worked out on the deal itself.
WinReaction winReaction(const TableConfiguration& deal);

}  // namespace sol
