#pragma once

// The full redraw of the card table from the deal record: every slot, card
// and shadow picture made anew and the selection and its legal destinations
// marked. Mode "start" also makes the table layer, its background and
// decoration, and the in-game buttons anew.

#include <string_view>

#include "table/view/after_move.h"
#include "table/view/redraw_mode.h"
#include "table/view/table_engine.h"

namespace sol {

// A change of the deal shown: the redraw, then the after-move step (the
// save, the win test, the tip). A won deal's closed table is left as it is.
void updateTableViewFrame(TableEngine& engine, TableConfiguration& deal, std::string_view mode = {});

// The pictures only; it neither saves nor asks anything of the deal.
void redrawTable(TableEngine& engine, TableConfiguration& deal, std::string_view mode = {});

// The table decoration over the background: five rows of faint suit
// symbols and the light that sweeps across while no deal is in play.
void enrichBackground(App& app);

// The layout inputs of the running screen and card size.
LayoutInputs tableLayoutInputs(const App& app);

}  // namespace sol
