#pragma once

#include <nlohmann/json.hpp>

#include "app/state/start_values.h"
#include "records/save_document.h"

namespace sol::testing {

// A "data.json" of a player at this experience who has rated (the winning
// screen's buttons act at once), seen the tips and dealt klondike_medium
// before (no rules popup at its deal).
inline nlohmann::json playerData(int experience) {
  Settings settings;
  settings.didUserRate = true;
  settings.controlsTut = true;
  settings.visibilityTut = true;
  Statistics statistics = startStatistics();
  statistics.expPoints = experience;
  statistics.tutorial_1_shown = true;
  statistics.games[GameId::klondikeMedium].games_played = 4;
  // Totals that agree with the games, so a load reports nothing.
  statistics.allGamesPlayed = 4;
  statistics.allCardsDealt = 4 * 52;
  return encodeSaveDocument({}, settings, statistics);
}

}  // namespace sol::testing
