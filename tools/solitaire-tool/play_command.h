#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace sol::tool {

inline constexpr const char* kPlayUsage =
    "play GAME_KEY [--seed N | --deal FILE] [--animations on|off] --script FILE --out DIR";

// play ...: deals the game headless (or starts from the deal in FILE), runs
// the script through the touch path and writes what it asks into DIR.
int playCommand(std::span<const std::string> arguments, std::ostream& out, std::ostream& err);

}  // namespace sol::tool
