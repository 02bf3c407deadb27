#pragma once

// Which stars a game has earned and in what order pending ones are awarded.

#include <optional>
#include <vector>

#include "records/star_rules.h"
#include "records/statistics.h"
#include "registry/game_list.h"

namespace sol {

// Flags every star of `game` that its statistics now earn and that is not
// flagged yet; returns them in award order (4, 3, 1, 5, 2).
std::vector<StarAward> flagEarnedStars(Statistics& statistics, GameId game);

// The first star, in award order, whose flag is unset but whose condition
// holds: star 4 of every game, then 3, 1, 5 and 2, the games in type order.
std::optional<StarAward> nextPendingStar(const Statistics& statistics);

}  // namespace sol
