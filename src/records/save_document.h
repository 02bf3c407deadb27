#pragma once

// The two save documents: "data.json" (settings, flags, statistics and the
// deal in progress) and "gcdata.json" (the achievement records).

#include <nlohmann/json.hpp>

#include "records/achievement_record.h"
#include "records/json_fields.h"
#include "records/records_json.h"
#include "records/settings.h"
#include "records/statistics.h"
#include "records/table_configuration.h"

namespace sol {

// The thirteen keys of "data.json"; visibilityTut is left out while unset.
nlohmann::json encodeSaveDocument(const TableConfiguration& deal, const Settings& settings,
                                  const Statistics& statistics);

// Applies every key of a decoded "data.json" except the deal, which needs the
// games catalogue to be checked. A key that is missing or unfit leaves its
// value unchanged, except cardSize ("large"), hints (true), controlsTut,
// visibilityTut and tutorial_1_shown (false), which fall back to those values.
// The top-level tutorial_1_shown is the one that counts.
void applySaveDocument(const nlohmann::json& document, Settings& settings, Statistics& statistics,
                       const StatisticsLimits& limits, Problems& problems);

// {"achievData": {...}} with the records under their identifiers.
nlohmann::json encodeGCDataDocument(const AchievementRecords& records);
void applyGCDataDocument(const nlohmann::json& document, AchievementRecords& records,
                         Problems& problems);

}  // namespace sol
