#pragma once

#include <string_view>

#include "app/state/app_state.h"
#include "table/change/table_change.h"

namespace sol {

// The deal in play of the running game: the app's deal record, booking into
// the player's statistics and floored by what the menu's bar has shown. It
// holds the sink that `play` refers to, so it must outlive the actions
// given `play`; it is neither copied nor moved.
struct AppTable {
  explicit AppTable(App& app);
  AppTable(const AppTable&) = delete;
  AppTable& operator=(const AppTable&) = delete;

  RecordScoreSink sink;
  DealInPlay play;
};

// Books one play event of the app's deal in play.
void addScore(App& app, std::string_view event);

}  // namespace sol
