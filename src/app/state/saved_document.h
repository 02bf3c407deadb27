#pragma once

// What the two save files hold while the app runs: "data.json" (settings,
// statistics, the deal in play) and "gcdata.json" (the achievement records).

#include "app/state/start_values.h"
#include "records/achievement_record.h"
#include "records/settings.h"
#include "records/statistics.h"
#include "records/table_configuration.h"

namespace sol {

struct SavedDocument {
  // --- "data.json" ---------------------------------------------------------
  Settings settings;
  Statistics gatheredData = startStatistics();
  // The deal in play; the empty record (isEmpty()) means there is no deal.
  TableConfiguration currentTableConfiguration;

  // --- "gcdata.json" -------------------------------------------------------
  AchievementRecords achievData = startAchievements();
};

}  // namespace sol
