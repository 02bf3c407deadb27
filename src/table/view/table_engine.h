#pragma once

// The card table engine of one run: the app state it plays on and what the
// table shows. The table's functions take it; the app reaches them through
// the hooks that the wiring points at it.

#include <functional>

#include "app/state/app_state.h"
#include "platform/touch/touch_event.h"
#include "table/view/table_view_state.h"

namespace sol {

struct TableEngine {
  explicit TableEngine(App& application) : app(application) {}
  TableEngine(const TableEngine&) = delete;
  TableEngine& operator=(const TableEngine&) = delete;

  App& app;
  TableViewState view;

  // Touch handlers of the pictures, set by the input module. The redraw
  // attaches them to the card and place pictures it makes; the event's
  // target is the picture touched. They return true: a touch on the table
  // ends there.
  std::function<bool(const platform::TouchEvent& event)> onCardTap = [](const platform::TouchEvent&) {
    return true;
  };
  std::function<bool(const platform::TouchEvent& event)> onEmptyPileTap = [](const platform::TouchEvent&) {
    return true;
  };
};

}  // namespace sol
