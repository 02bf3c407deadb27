#pragma once

#include "records/achievement_record.h"
#include "records/statistics.h"

namespace sol {

// The statistics record before anything is loaded: zero counts, experience 1,
// and a record with five false stars for each game.
Statistics startStatistics();

// The 17 achievement records before "gcdata.json" is read.
AchievementRecords startAchievements();

}  // namespace sol
