#include "table/games/games.h"

#include <algorithm>

#include "every_definition.h"

namespace sol {
namespace {

// Every game's definition, indexed by GameId.
constexpr auto kDefinitions = [] {
  auto definitions = kEveryDefinition;
  std::sort(definitions.begin(), definitions.end(),
            [](const GameDefinition* a, const GameDefinition* b) { return a->game < b->game; });
  return definitions;
}();

static_assert(kDefinitions.size() == gameCount, "one definition per game of the registry");

// Each definition sits at its own game's index and names itself alike in
// every part.
constexpr bool definitionsMatchTheGameList() {
  for (std::size_t i = 0; i < kDefinitions.size(); ++i) {
    const GameDefinition& game = *kDefinitions[i];
    if (gameIndex(game.game) != i || game.rules.key != gameKeys[i] || gameRows[i].menuPlace != static_cast<int>(i) + 1) {
      return false;
    }
  }
  return true;
}
static_assert(definitionsMatchTheGameList());

}  // namespace

// The index is not range-checked, so game must be one of the enumerators.
const GameDefinition& gameDefinition(GameId game) { return *kDefinitions[gameIndex(game)]; }

const GameDefinition* findGameDefinition(std::optional<GameId> game) {
  return game ? &gameDefinition(*game) : nullptr;
}

}  // namespace sol
