#pragma once

// What the menu's experience bar shows and the pictures it shows it with.
// It outlives a menu build: the next build starts from the shown progress.

#include "app/state/shell_state.h"
#include "platform/display/display_object.h"

namespace sol {

struct ExpBarView {
  // The shown progress; it trails the stored experience until the bar has
  // climbed to it. No undo takes experience below shownExpPoints (nor below
  // the deal's start or the level's start).
  int shownLevel = 1;
  double shownLevelRatio = 0;
  int shownExpPoints = 0;
  bool expBarAnimating = false;

  platform::DisplayObject expBarBack;
  platform::DisplayObject expBarFrame;
  platform::DisplayObject expBarFill;
  platform::DisplayObject expBarFillEnd;
  SweepingLight expBarFlash;  // built with time 120
};

}  // namespace sol
