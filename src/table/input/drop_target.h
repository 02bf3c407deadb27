#pragma once

// What lies under a point of the table, and what a picture stands for.

#include <optional>

#include "table/moves/touch_target.h"
#include "table/view/table_view_state.h"

namespace sol {

// The card picture under the point, from the topmost down, skipping the
// selection's own pictures; else the first slot under it, zone by zone
// (columns, foundations, wastes, free cells, reserve, stock), each zone
// from its last slot. Edges count, and so do hidden slots. Null: nothing.
platform::DisplayObject returnDropTarget(const TablePictures& pictures, const CardList& selection, double x,
                                         double y);

// The card or place a picture of the last redraw shows.
std::optional<TouchTarget> touchTargetOf(const TablePictures& pictures, const platform::DisplayObject& picture);

}  // namespace sol
