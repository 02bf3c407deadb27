/*
 * Looks up the points row of the deal's game and passes it to the overload that books the event.
 */
#include "table/games/game_scoring.h"

#include "table/games/games.h"

namespace sol {

void addScore(const TableConfiguration& deal, ScoreSink& sink, std::string_view event) {
  const GameDefinition* definition = findGameDefinition(deal.game);
  if (definition != nullptr) addScore(definition->points, sink, event);
}

}  // namespace sol
