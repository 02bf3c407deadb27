#pragma once

#include <cstdint>
#include "registry/game_list.h"
#include "records/table_configuration.h"

namespace sol::tool {

// The deal that a fresh game of `game` gets from a generator
// seeded with `seed`: `deal` prints it and `play` starts from it, so one
// seed names the same cards in both.
TableConfiguration freshDeal(GameId game, std::uint64_t seed);

}  // namespace sol::tool
