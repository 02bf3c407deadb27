#include "table/layout/game_layouts.h"

#include <array>

#include "table/games/games.h"

namespace sol::layout {
namespace {

// Every game's table, built once, indexed by Game.
std::array<GameLayout, gameCount> buildLayouts() {
  std::array<GameLayout, gameCount> layouts;
  // Entry i must belong to the game whose gameIndex is i, because lookups index by it.
  for (std::size_t i = 0; i < layouts.size(); ++i) {
    layouts[i] = gameDefinition(static_cast<GameId>(i)).layout();
  }
  return layouts;
}

}  // namespace

const GameLayout& gameLayout(GameId game) {
  static const std::array<GameLayout, gameCount> layouts = buildLayouts();
  return layouts[gameIndex(game)];
}

}  // namespace sol::layout
