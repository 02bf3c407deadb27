#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "progression/points/points_row.h"
#include "progression/points/score_sink.h"
#include "records/table_configuration.h"

namespace sol {

// Experience needed to go from level i - 1 to level i (entry 1 is level 1's 0).
// Play stops earning experience one point short of their sum.
inline constexpr std::array<int, 30> expLevels{
    0,    50,   250,  450,  650,  850,  1150, 1350, 1650, 1850, 1850, 1850, 1850, 1850, 1850,
    1850, 1850, 1850, 1850, 1850, 2500, 2500, 2500, 2500, 2500, 2500, 2500, 2500, 2500, 2500};

// The highest experience play can reach: the sum of expLevels less one.
int experienceCeiling();

// What one play event is worth in one game; nothing where it changes nothing.
std::optional<ScoreEntry> scoreFor(std::string_view game, std::string_view event);

// Books one play event of the deal in play: its points and its experience
// into the sink. Neither saves nor redraws.
void addScore(const TableConfiguration& deal, ScoreSink& sink, std::string_view event);

}  // namespace sol
