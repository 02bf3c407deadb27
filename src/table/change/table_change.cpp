/*
 * Books score events together with their note in the change, and builds the destinations that
 * transitions carry.
 */
#include "table/change/table_change.h"

#include "table/games/game_scoring.h"

namespace sol {

void score(const TableConfiguration& deal, ScoreSink& sink, TableChange& change,
           std::string_view event) {
  addScore(deal, sink, event);
  change.scoreEvents.emplace_back(event);
}

namespace {

// The member pointer picks the one field to set: toCell(3) sets position.emptyCell to 3 and leaves
// the mode at place.
Destination inZone(int CardPosition::*zone, int index) {
  Destination d;
  d.position.*zone = index;
  return d;
}

}  // namespace

Destination toColumn(int index) { return inZone(&CardPosition::column, index); }
Destination toFoundation(int index) { return inZone(&CardPosition::base, index); }
Destination toCell(int index) { return inZone(&CardPosition::emptyCell, index); }
Destination toWaste(int index) { return inZone(&CardPosition::shownPile, index); }

Destination byMode(DestinationMode mode) {
  Destination d;
  d.mode = mode;
  return d;
}

}  // namespace sol
