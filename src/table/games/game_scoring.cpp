#include "table/games/game_scoring.h"

#include "table/games/games.h"

namespace sol {

std::optional<ScoreEntry> scoreFor(std::string_view game, std::string_view event) {
  const GameDefinition* definition = findGameDefinition(game);
  return definition ? scoreFor(definition->points, event) : std::nullopt;
}

void addScore(const TableConfiguration& deal, ScoreSink& sink, std::string_view event) {
  const GameDefinition* definition = deal.isEmpty() ? nullptr : findGameDefinition(deal.gameName);
  if (definition != nullptr) addScore(definition->points, sink, event);
}

WinResult calculateScore(SavedDocument& saved, std::string_view game) {
  const GameDefinition* definition = findGameDefinition(game);
  return definition ? calculateScore(saved, game, definition->bonus) : WinResult{};
}

}  // namespace sol
