#pragma once

// The full redraw of the card table from the deal record: every slot, card
// and shadow picture made anew, "data.json" written, the selection and its
// legal destinations marked, the win test run and the tip that is due
// opened. Mode "start" also makes the table layer, its background and
// decoration, and the in-game buttons anew.

#include <string_view>

#include "table/view/table_engine.h"
#include "table/win/win_check.h"

namespace sol {

inline constexpr std::string_view kStartMode = "start";
// The same table built again for a new window shape: as "start", but
// without the win test and the tips, since nothing of the deal changed.
inline constexpr std::string_view kRelayoutMode = "relayout";

void updateTableViewFrame(TableEngine& engine, TableConfiguration& deal, std::string_view mode = {});

// The table decoration over the background: five rows of faint suit
// symbols and the light that sweeps across while no deal is in play.
void enrichBackground(App& app);

// What a won or finished deal opens: the auto-complete offer or the win
// sequence; the redraw and a tap that closes without one share it.
// While the player's popup is open, the win reaction waits: once the popup
// has closed, the table, if it still plays, asks its win question afresh.
void reactToWin(TableEngine& engine, WinReaction reaction);
void waitForPopupToClose(TableEngine& engine);

// The layout inputs of the running screen and card size.
LayoutInputs tableLayoutInputs(const App& app);

}  // namespace sol
