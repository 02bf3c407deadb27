#pragma once

// Statistics that play cannot produce together (more wins than deals, a
// best score without a win, a star whose condition never held, totals below
// the sums of the games, more experience than play and wins can bring):
// the impossible value alone is held to what the others allow, and each
// change is noted in the problems.

#include <string>

#include "records/json_fields.h"
#include "records/statistics.h"
#include "records/statistics_limits.h"

namespace sol {

// Within one game: wins no more than deals, a best score only after a win.
void reconcileGame(GameStatistics& game, const std::string& where, Problems& problems);

// A star flag set while its condition does not hold is cleared: flags are
// set only once their condition holds, and the statistics never go down.
void reconcileStars(GameStatistics& game, int referenceScore, const std::string& where, Problems& problems);

// The totals against the games (run after every game is reconciled).
void reconcileTotals(Statistics& statistics, const StatisticsLimits& limits, Problems& problems);

}  // namespace sol
