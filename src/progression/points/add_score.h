#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "registry/game_list.h"
#include "progression/points/points_row.h"
#include "progression/points/score_sink.h"
#include "records/table_configuration.h"

namespace sol {

// Level 1 opens the first games of the menu order, and each level after it
// opens the next one: there are as many levels as that takes.
inline constexpr int kGamesOpenAtLevelOne = 3;
inline constexpr int kLevelCount = gameCount - kGamesOpenAtLevelOne + 1;

// Experience needed to go from level i - 1 to level i (entry 1 is level 1's 0):
// rising steps up to level 9, then 1850 up to level 20 and 2500 for every
// level after it. Play stops earning experience one point short of their sum.
inline constexpr std::array<int, kLevelCount> expLevels = [] {
  constexpr std::array<int, 9> firstSteps{0, 50, 250, 450, 650, 850, 1150, 1350, 1650};
  std::array<int, kLevelCount> steps{};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    steps[i] = i < firstSteps.size() ? firstSteps[i] : i < 20 ? 1850 : 2500;
  }
  return steps;
}();

// The highest experience play can reach: the sum of expLevels less one.
int experienceCeiling();

// What one play event is worth by a game's points row; nothing where it
// changes nothing. (table/games/game_scoring.h looks the row up by key.)
std::optional<ScoreEntry> scoreFor(const PointsRow& row, std::string_view event);

// Books one play event by a game's points row: its points and its experience
// into the sink. Neither saves nor redraws.
void addScore(const PointsRow& row, ScoreSink& sink, std::string_view event);

}  // namespace sol
