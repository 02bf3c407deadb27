#pragma once

// The one place where the saved records meet JSON. Writing goes through
// nlohmann's to_json; reading goes through the checked functions below, which
// take every field on its own and fall back to its default when it is
// missing or unfit, noting each fallback in the problems.

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

#include "records/achievement_record.h"
#include "records/json_fields.h"
#include "records/statistics.h"
#include "records/statistics_limits.h"
#include "records/table_configuration.h"

namespace sol {

void to_json(nlohmann::json& out, const CardRecord& card);
// The undo chain is never written: previousStates is always an empty array,
// and the empty record (no deal) is written as that key alone.
void to_json(nlohmann::json& out, const TableConfiguration& deal);
void to_json(nlohmann::json& out, const GameStatistics& game);
void to_json(nlohmann::json& out, const Statistics& statistics);
void to_json(nlohmann::json& out, const AchievementRecord& record);

// A saved deal read over `defaults` (the empty template of the game its
// "gameName" names, which the caller has looked up): the scalar fields fall
// back to the template's values; a zone or card that does not
// decode drops the whole deal (nullopt). The undo chain comes back empty.
std::optional<TableConfiguration> decodeTableConfiguration(const nlohmann::json& saved,
                                                           const TableConfiguration& defaults,
                                                           Problems& problems);

// Lays a saved statistics record over the live one: the five totals, and
// each game's record whole (field by field) for the games the live record
// has. Nothing else is taken, the nested tutorial_1_shown included. Every
// number must lie in the range play can reach, and the values must be ones
// that play can produce together (reconcile_statistics.h). A star flag that
// cannot be read is taken from what the game's statistics prove.
void applySavedStatistics(const nlohmann::json& saved, Statistics& statistics, const StatisticsLimits& limits,
                          Problems& problems);

// Replaces each live achievement record by its saved one, field by field;
// records the file lacks keep their start values. The thresholds (maxSteps,
// total) stay the live records' own: a saved one that differs is damage.
void applySavedAchievements(const nlohmann::json& saved, AchievementRecords& records,
                            Problems& problems);

}  // namespace sol
