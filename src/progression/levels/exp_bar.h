#pragma once

// The menu's experience bar moving toward the real level: one level crossing
// at a time (each ending in the level-up popup), then a fill to the real
// share of the level; white sparks fly off the fill's edge while it moves.

#include "app/display/display_text.h"
#include "app/state/location.h"
#include "platform/device/random_source.h"
#include "platform/display/stage.h"
#include "platform/runtime/callback_scope.h"
#include "platform/tween/tween_manager.h"
#include "app/state/exp_bar_view.h"
#include "records/statistics.h"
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

// What the bar draws and moves with: the sparks go on the stage, the fill's
// tweens end with the callback scope, and the sparks scatter by the random
// source.
struct ExpBarDrawing {
  platform::Stage& stage;
  platform::TweenManager& tweens;
  platform::CallbackScope& callbacks;
  platform::RandomSource& random;
};

inline constexpr double kExpBarFillMs = 750;

// One step of the shown progress toward the statistics' experience; nothing
// when the bar is up to date or ahead (it never moves back), or when it is
// not on screen. The statistics' shownLevel follows the level the bar shows,
// so that a level not yet announced is announced at the next start.
void animateExpBar(ExpBarView& view, ExpBar& bar, Statistics& statistics, const ExpBarDrawing& drawing);

// One to three sparks off the fill's right edge, while the fill moves on the menu.
void animateExpBarSparkles(const ExpBarView& view, Location location, const ExpBarDrawing& drawing);

}  // namespace sol
