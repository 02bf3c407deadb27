#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "registry/game_list.h"

namespace sol {

// The record of one game inside the statistics.
struct GameStatistics {
  int games_played = 0;
  int games_won = 0;
  int total_time_played = 0;  // seconds of this game's booked deals
  double maxscore = 0;        // best score plus bonus; may carry a fraction
  std::array<bool, 5> stars{};  // star k earned; stored as explicit flags

  bool operator==(const GameStatistics&) const = default;
};

// The player's lasting progress ("gatheredData").
struct Statistics {
  int expPoints = 1;  // 1, not 0: the first-run intro opens at exactly 1
  int allGamesPlayed = 0;
  int allGamesWon = 0;
  int allTimePlayed = 0;
  int allCardsDealt = 0;
  bool tutorial_1_shown = false;
  // The level the menu's bar has announced ("shownLevel"; absent in older
  // files, which take the level of their experience): a level above it is
  // still to be announced, at the next start if the run ended first.
  std::optional<int> shownLevel;
  // One record per game, saved under the game's key; the only record-valued
  // fields of the statistics.
  std::map<GameId, GameStatistics> games;

  bool operator==(const Statistics&) const = default;
};

}  // namespace sol
