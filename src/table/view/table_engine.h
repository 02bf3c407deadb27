#pragma once

// The card table engine of one run: the app state it plays on and what the
// table shows. The table's functions take it; the app reaches them through
// the hooks that the wiring points at it.

#include "app/state/app_state.h"
#include "table/view/table_view_state.h"

namespace sol {

struct TableEngine {
  explicit TableEngine(App& application) : app(application) {}
  TableEngine(const TableEngine&) = delete;
  TableEngine& operator=(const TableEngine&) = delete;

  App& app;
  TableViewState view;
};

}  // namespace sol
