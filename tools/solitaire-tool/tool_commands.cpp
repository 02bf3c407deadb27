/*
 * Runs one command from an argument list: a help request anywhere in it wins, otherwise the first
 * word picks a row of the command table and the remaining words go to that row's function. Results
 * go to the out stream and complaints to err. The returned exit status is 0 for success and 2 for
 * a malformed call, while deal answers 1 for an unknown game key. The usage text is built from the
 * same table and from the game catalogue, so a new row in either appears there too.
 */
#include "tool_commands.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string_view>

#include "registry/games_catalogue.h"
#include "records/records_json.h"
#include "play_command.h"
#include "fresh_deal.h"

namespace sol::tool {
namespace {

using Arguments = std::span<const std::string>;

struct Command {
  std::string_view name;
  std::string_view usage;
  int (*run)(Arguments arguments, std::ostream& out, std::ostream& err);
};

constexpr std::uint64_t kDefaultSeed = 1;

// The whole text must be digits that fit 64 bits: "-3", "" and "12x" all give nothing, the last
// because parsing stops before the end.
std::optional<std::uint64_t> parseSeed(std::string_view text) {
  std::uint64_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (error != std::errc{} || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return seed;
}

// deal GAME_KEY [--seed N]: the deal's record as "data.json" holds it.
int dealCommand(Arguments arguments, std::ostream& out, std::ostream& err) {
  // The sizes are tested before arguments[1] is read; two arguments mean a --seed without its
  // number.
  if (arguments.empty() || (arguments.size() != 1 && arguments.size() != 3) ||
      (arguments.size() == 3 && arguments[1] != "--seed")) {
    err << "usage: solitaire-tool deal GAME_KEY [--seed N]\n";
    return 2;
  }
  const auto game = gameFromKey(arguments[0]);
  if (!game) {
    err << "solitaire-tool: unknown game key \"" << arguments[0] << "\"; the keys are:";
    for (const auto& row : gameCatalogue) {
      err << " " << row.key;
    }
    err << "\n";
    return 1;
  }
  const auto seed = arguments.size() == 3 ? parseSeed(arguments[2]) : kDefaultSeed;
  // The default seed is always present, so this branch implies three arguments and arguments[2]
  // exists.
  if (!seed) {
    err << "solitaire-tool: the seed must be a whole number from 0, not \"" << arguments[2] << "\"\n";
    return 2;
  }
  out << nlohmann::json(freshDeal(*game, *seed)).dump(2) << "\n";
  return 0;
}

constexpr std::array<Command, 2> kCommands{{
    {"deal", "deal GAME_KEY [--seed N]  print the JSON of a fresh deal (seed 1 by default)",
     dealCommand},
    {"play", kPlayUsage, playCommand},
}};

// The game keys, wrapped as a usage text is.
void printGameKeys(std::ostream& stream) {
  constexpr std::size_t kLineWidth = 78;
  std::string line = "  GAME_KEY is one of:";
  for (const auto& row : gameCatalogue) {
    // The 1 is the space before the key. A continuation line gets three spaces plus that one, an
    // indent of four.
    if (line.size() + 1 + row.key.size() > kLineWidth) {
      stream << line << "\n";
      line = "   ";
    }
    line += " " + std::string(row.key);
  }
  stream << line << "\n";
}

void printUsage(std::ostream& stream) {
  stream << "usage: solitaire-tool COMMAND ...\n"
            "Deals and plays the games headless, for checking them and for scripted tests.\n";
  for (const auto& command : kCommands) {
    stream << "  " << command.usage << "\n";
  }
  printGameKeys(stream);
  stream << "  --help  print this text\n";
}

bool asksForHelp(Arguments arguments) {
  return std::any_of(arguments.begin(), arguments.end(),
                     [](const std::string& argument) { return argument == "--help" || argument == "-h"; });
}

}  // namespace

int runTool(Arguments arguments, std::ostream& out, std::ostream& err) {
  // Comes before the other checks, so "deal --help" succeeds although "--help" stands where the
  // key belongs.
  if (asksForHelp(arguments)) {
    printUsage(out);
    return 0;
  }
  if (arguments.empty()) {
    printUsage(err);
    return 2;
  }
  for (const auto& command : kCommands) {
    if (arguments[0] == command.name) {
      return command.run(arguments.subspan(1), out, err);
    }
  }
  err << "solitaire-tool: unknown command \"" << arguments[0] << "\"\n";
  printUsage(err);
  return 2;
}

}  // namespace sol::tool
