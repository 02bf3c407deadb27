#pragma once

#include "table/undo/undo_step.h"
#include "table/win/win_flow.h"

namespace sol {

struct App;

// The undo button's step on the app's deal in play: the newest snapshot
// comes back, paid for in experience, and the table is drawn again. A deal
// whose win sequence has started takes no undo.
class AppUndo final : public UndoStep {
 public:
  AppUndo(App& app, WinFlow& win) : app_(app), win_(win) {}

  void loadPreviousState() override;

 private:
  App& app_;
  WinFlow& win_;
};

}  // namespace sol
