#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace sol::tool {

inline constexpr const char* kPlayUsage =
    "play GAME_KEY [--seed N | --deal FILE] [--data FILE] [--animations on|off] --script FILE --out DIR";

// play ...: deals the game headless (or starts from the deal in FILE), runs
// the script through the touch path and writes what it asks into DIR. With
// --data the game starts from that "data.json" document, loaded as the game
// loads its save; its saved deal is played unless --seed or --deal says
// otherwise. --animations (on by default) overrides the document's setting,
// and the first-run intro and how-to-play tip count as seen, as in every run
// of the tool.
int playCommand(std::span<const std::string> arguments, std::ostream& out, std::ostream& err);

}  // namespace sol::tool
