#pragma once

// A game's points looked up by the deal's game: progression works them out
// from the rows it is given, and this gives it the rows of the game's
// definition. (A won deal's bonus row is the definition's `bonus`.)

#include <string_view>

#include "progression/points/add_score.h"
#include "progression/points/score_sink.h"
#include "records/table_configuration.h"

namespace sol {

// Books one play event of the deal in play: its points and its experience
// into the sink. Nothing without a deal. Neither saves nor redraws.
void addScore(const TableConfiguration& deal, ScoreSink& sink, std::string_view event);

}  // namespace sol
