#include "table/change/table_change.h"

#include "progression/points/add_score.h"

namespace sol {

void score(App& app, TableChange& change, std::string_view event) {
  addScore(app, event);
  change.scoreEvents.emplace_back(event);
}

Destination toColumn(int index) {
  Destination d;
  d.position.column = index;
  return d;
}

Destination toFoundation(int index) {
  Destination d;
  d.position.base = index;
  return d;
}

Destination toCell(int index) {
  Destination d;
  d.position.emptyCell = index;
  return d;
}

Destination toWaste(int index) {
  Destination d;
  d.position.shownPile = index;
  return d;
}

Destination byMode(DestinationMode mode) {
  Destination d;
  d.mode = mode;
  return d;
}

}  // namespace sol
