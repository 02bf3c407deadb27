#pragma once

#include "records/statistics_limits.h"

namespace sol {

// The limits the 32 games' own tables set on the statistics: reference
// scores, cards per deal, the bonus experience a win can earn, and the
// experience ceiling of play.
StatisticsLimits gameStatisticsLimits();

}  // namespace sol
