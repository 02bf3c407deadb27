#pragma once

// What the loader must know of the games to check a save, handed in by
// whoever knows the games: the loader itself knows none but the registry's
// keys, zones and decks.

#include <functional>
#include <optional>
#include <string>

#include "records/statistics.h"
#include "records/statistics_limits.h"
#include "records/table_configuration.h"
#include "records/value_ranges.h"

namespace sol {

struct GameKnowledge {
  // The limits the games' own tables set on the statistics.
  StatisticsLimits statistics;
  // Why play cannot have produced a deal whose zones and cards are its
  // game's own (its foundations, its face-down cards), or nothing.
  std::function<std::optional<std::string>(const TableConfiguration& deal)> playFault;
  // Why a deal may not be drawn at the level the statistics give (its game
  // is not open yet), or nothing.
  std::function<std::optional<std::string>(const TableConfiguration& deal, const Statistics& statistics)>
      lockedFault;
};

// For an app that knows no game's rules (fakes, logic without the games):
// no game's limits on its statistics, any experience and announced level
// the files can hold, and every deal of the registry's zones and decks
// playable and open.
inline GameKnowledge knowingNoGameRules() {
  return GameKnowledge{StatisticsLimits{nullptr, kMostExperience, kMostExperience},
                       [](const TableConfiguration&) { return std::optional<std::string>(); },
                       [](const TableConfiguration&, const Statistics&) { return std::optional<std::string>(); }};
}

}  // namespace sol
