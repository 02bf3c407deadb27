#pragma once

#include <string_view>

#include "table/change/table_change.h"

namespace sol {

struct App;

// The deal in play of the running game: the app's deal record, booking into
// the player's statistics, with undos floored by undoFloor(). It holds the
// sink that `play` refers to, so it must outlive the actions given `play`;
// it is neither copied nor moved.
struct AppTable {
  explicit AppTable(App& app);
  AppTable(const AppTable&) = delete;
  AppTable& operator=(const AppTable&) = delete;

  int floor;  // of the undo's cost, worked out when the table is taken
  RecordScoreSink sink;
  DealInPlay play;
};

// The experience no undo goes below: what the player had when the deal was
// dealt or resumed, the start of the level reached, and what the menu's bar
// has shown, whichever is highest.
int undoFloor(const App& app);

// Books one play event of the app's deal in play.
void addScore(App& app, std::string_view event);

}  // namespace sol
