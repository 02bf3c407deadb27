/*
 * Looks up the rules row of a game in its definition, or one shared default without a game.
 */
#include "table/rules/rules_for.h"

#include "table/games/games.h"

namespace sol {
namespace {

constexpr GameRules kDefault{.key = ""};

}  // namespace

const GameRules& defaultRules() { return kDefault; }

const GameRules& rulesFor(std::optional<GameId> game) {
  return game ? gameDefinition(*game).rules : kDefault;
}

}  // namespace sol
