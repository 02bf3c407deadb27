#pragma once

// The one step after every change of the deal on the table, once its
// pictures are made anew: "data.json" written, then (outside a relayout)
// the win test, the tip that is due and the win reaction. The redraw only
// draws; updateTableViewFrame runs the two in turn.

#include <string_view>

#include "table/view/table_engine.h"
#include "table/win/win_check.h"

namespace sol {

// Mode as the redraw's (see redraw_mode.h).
void afterTableChange(TableEngine& engine, TableConfiguration& deal, std::string_view mode);

// What a won or finished deal opens: the auto-complete offer or the win
// sequence; the after-move step and a tap that closes without one share it.
// While the player's popup is open, the win reaction waits: once the popup
// has closed, the table, if it still plays, asks its win question afresh.
void reactToWin(TableEngine& engine, WinReaction reaction);
void waitForPopupToClose(TableEngine& engine);

}  // namespace sol
