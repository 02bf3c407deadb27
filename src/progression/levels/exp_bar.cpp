/*
 * Moves the menu's experience bar one step per call. `animateExpBar` compares the shown level and
 * experience with the statistics and picks a level crossing or a fill within the level; both go
 * through `fillTo` and differ in the state they leave at its end. A crossing stops at the popup,
 * and a further call has to take the next step. While a fill runs, `expBarAnimating` is set, which
 * is what lets `animateExpBarSparkles` throw sparks.
 */
#include "progression/levels/exp_bar.h"

#include <cmath>
#include <string>

#include "progression/levels/levels.h"
#include "progression/points/add_score.h"

namespace sol {
namespace {

void showLevel(ExpBar& bar, int level) { bar.levelNumber.setText(std::to_string(level)); }

// Both limits are rounded down before the draw: 14.05 to 25.95 draws from 14 to 25.
int randomBetween(platform::RandomSource& random, double lo, double hi) {
  return random.between(static_cast<int>(std::floor(lo)), static_cast<int>(std::floor(hi)));
}

// One move of the bar toward the statistics' experience, and what it draws with.
struct BarMove {
  // Lives only for the call that starts the move. The tween callbacks outlast it, so they capture
  // the objects behind these references and copies of the plain values, never the move itself.
  ExpBarView& view;
  ExpBar& bar;
  Statistics& statistics;  // its shownLevel follows the bar's
  ExpBarDrawing drawing;
  LevelProgress real;
  int expPoints = 0;
};

// Moves the fill (left edge kept) and its end cap to `share` of the back in
// 750 ms; the callbacks say how the move ended.
void fillTo(const BarMove& move, double share, std::function<void()> onComplete, std::function<void()> onCancel) {
  ExpBarView& view = move.view;
  const double width = view.expBarBack.contentWidth();
  // Positions are centres, so the left edge is half a width back. For a back 120 wide at x 240 and
  // a share of 0.7: left is 180, the fill goes to x 222 with width 82.32, and the cap to 263.16,
  // just at the fill's right edge.
  const double left = view.expBarBack.x() - 0.5 * width;
  view.expBarAnimating = true;

  platform::TweenOptions fill;
  fill.time = kExpBarFillMs;
  fill.onComplete = std::move(onComplete);
  fill.onCancel = std::move(onCancel);
  // The id is kept because `animateExpBar` starts nothing new while this tween runs.
  move.bar.fillTween = move.drawing.callbacks.to(
      view.expBarFill, platform::TweenTargets().x(left + 0.5 * share * width).width(0.98 * share * width),
      std::move(fill));

  platform::TweenOptions cap;
  cap.time = kExpBarFillMs;
  if (share >= 1) {
    // After a crossing the cap waits at the start for the next level's fill.
    cap.onComplete = [&view, left] { view.expBarFillEnd.setX(left); };
  }
  move.drawing.callbacks.to(view.expBarFillEnd, platform::TweenTargets().x(left + 0.99 * share * width),
                            std::move(cap));
}

// A cut-short move leaves the bar at the real values, without popups.
std::function<void()> catchUpAtOnce(const BarMove& move) {
  return [&view = move.view, &bar = move.bar, &statistics = move.statistics, real = move.real,
          expPoints = move.expPoints] {
    // Jumps straight to the values read when the move began, over several levels if need be: a bar
    // at level 3 with a real level of 6 lands on 6, and levels 4 to 6 get no popup.
    view.shownLevel = real.level;
    statistics.shownLevel = view.shownLevel;  // passed over, as the player chose
    view.shownExpPoints = expPoints;
    view.shownLevelRatio = real.ratio;
    view.expBarAnimating = false;
    showLevel(bar, view.shownLevel);
  };
}

// Fills to the end whatever the real share is, then raises the shown level by one, even when the
// real level is further ahead.
void crossLevel(const BarMove& move) {
  fillTo(
      move, 1,
      [&view = move.view, &bar = move.bar, &statistics = move.statistics] {
        const double left = view.expBarBack.x() - 0.5 * view.expBarBack.contentWidth();
        view.expBarFill.setWidth(1);
        view.expBarFill.setX(left);
        view.shownLevelRatio = 1;
        ++view.shownLevel;
        // The undo floor: the experience at which the shown level starts.
        view.shownExpPoints = experienceToReach(view.shownLevel);
        showLevel(bar, view.shownLevel);
        view.expBarAnimating = false;
        // The popup call comes last because it may lead back into `animateExpBar`: the shown
        // values must be complete by then, and clearing `expBarAnimating` afterwards would switch
        // off the flag of a fill just begun.
        statistics.shownLevel = view.shownLevel;  // announced from here on
        bar.levelUps.showLevelUpPopup(view.shownLevel);
      },
      catchUpAtOnce(move));
}

void fillWithinLevel(const BarMove& move) {
  fillTo(
      move, move.real.ratio,
      [&view = move.view, &bar = move.bar, &statistics = move.statistics, real = move.real,
       expPoints = move.expPoints] {
        view.shownLevel = real.level;
        statistics.shownLevel = view.shownLevel;
        view.shownExpPoints = expPoints;
        view.shownLevelRatio = getCurrentLevel(statistics).ratio;
        showLevel(bar, view.shownLevel);
        view.expBarAnimating = false;
      },
      catchUpAtOnce(move));
}

}  // namespace

void animateExpBar(ExpBarView& view, ExpBar& bar, Statistics& statistics, const ExpBarDrawing& drawing) {
  if (!view.expBarBack.alive() || !view.expBarFill.alive()) return;
  if (drawing.tweens.running(bar.fillTween)) return;
  const BarMove move{view, bar, statistics, drawing, getCurrentLevel(statistics), statistics.expPoints};
  // Shown level 3 against a real level of 6 crosses to 4 only. A fill needs equal levels and less
  // experience shown than earned; a bar that is ahead matches neither branch and stays.
  if (view.shownLevel < move.real.level) {
    crossLevel(move);
  } else if (view.shownLevel == move.real.level && view.shownExpPoints < move.expPoints) {
    fillWithinLevel(move);
  }
}

void animateExpBarSparkles(const ExpBarView& view, Location location, const ExpBarDrawing& drawing) {
  const platform::DisplayObject& fill = view.expBarFill;
  if (!view.expBarAnimating || location != Location::mainMenu || !fill.alive()) return;
  const double edge = fill.x() + 0.5 * fill.contentWidth();
  const double height = fill.contentHeight();
  const double reach = view.expBarBack.contentHeight();
  platform::RandomSource& random = drawing.random;
  const int count = random.between(1, 3);
  for (int i = 0; i < count; ++i) {
    // Sparks start within the middle 70 percent of the fill's height and scatter by up to the
    // back's height in each direction.
    const double y = randomBetween(random, fill.y() - 0.35 * height, fill.y() + 0.35 * height);
    platform::DisplayObject spark = drawing.stage.newRect({}, edge, y, 1, 1);
    spark.setFillColor(1, 1, 1);
    platform::TweenOptions options;
    options.time = 250;
    options.easing = platform::Easing::OutSine;
    options.onComplete = [spark]() mutable { spark.removeSelf(); };
    // A cancelled flight must remove its spark too, or the rectangle would stay on the stage.
    options.onCancel = options.onComplete;
    drawing.callbacks.to(spark,
                         platform::TweenTargets()
                             .x(randomBetween(random, edge - reach, edge + reach))
                             .y(randomBetween(random, y - reach, y + reach))
                             .alpha(0.25),
                         std::move(options));
  }
}

}  // namespace sol
