#pragma once

// The menu's experience bar moving toward the real level: one level crossing
// at a time (each ending in the level-up popup), then a fill to the real
// share of the level; white sparks fly off the fill's edge while it moves.

#include "app/display/display_text.h"
#include "app/state/app_state.h"
#include "progression/levels/level_up_opener.h"

namespace sol {

struct ExpBar {
  explicit ExpBar(LevelUpOpener& popups) : levelUps(popups) {}

  DisplayText levelNumber;  // the level marker's number; the menu build makes it
  platform::TweenId fillTween = 0;
  // Opens the level-up popup of a level just crossed; its end calls
  // animateExpBar again.
  LevelUpOpener& levelUps;
};

inline constexpr double kExpBarFillMs = 750;

// One step of the bar toward the stored experience; nothing when the bar is
// up to date or ahead (it never moves back), or when it is not on screen.
void animateExpBar(App& app, ExpBar& bar);

// One to three sparks off the fill's right edge, while the fill moves on the menu.
void animateExpBarSparkles(App& app);

}  // namespace sol
