#pragma once

#include <cstdint>
#include <string_view>

#include "records/table_configuration.h"

namespace sol::tool {

// The deal that a fresh game of this type code gets from a generator
// seeded with `seed`: `deal` prints it and `play` starts from it, so one
// seed names the same cards in both.
TableConfiguration freshDeal(std::string_view typeCode, std::uint64_t seed);

}  // namespace sol::tool
