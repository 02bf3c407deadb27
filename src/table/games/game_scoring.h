#pragma once

// A game's points and end-of-deal bonus looked up by the game: progression
// works them out from the rows it is given, and these give it the rows of
// the game's definition.

#include <optional>
#include <string_view>

#include "app/state/saved_document.h"
#include "progression/bonus/calculate_score.h"
#include "progression/points/add_score.h"
#include "progression/points/score_sink.h"
#include "records/table_configuration.h"

namespace sol {

// Books one play event of the deal in play: its points and its experience
// into the sink. Nothing without a deal. Neither saves nor redraws.
void addScore(const TableConfiguration& deal, ScoreSink& sink, std::string_view event);

// The result of the deal in play, read as a win of `game` (see the
// row-taking calculateScore). Does not save.
WinResult calculateScore(SavedDocument& saved, GameId game);

}  // namespace sol
