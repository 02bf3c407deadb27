#pragma once

// Which stars a game has earned and in what order pending ones are awarded.

#include <optional>

#include "records/star_rules.h"
#include "records/statistics.h"
#include "registry/game_list.h"

namespace sol {

struct StarAward {
  int star = 0;  // 1 to 5
  GameId game = GameId::klondikeMedium;

  bool operator==(const StarAward&) const = default;
};

// The first star, in award order, whose flag is unset but whose condition
// holds: star 4 of every game, then 3, 1, 5 and 2, the games in type order.
std::optional<StarAward> nextPendingStar(const Statistics& statistics);

}  // namespace sol
