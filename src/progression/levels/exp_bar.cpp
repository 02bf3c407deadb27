#include "progression/levels/exp_bar.h"

#include <cmath>
#include <string>

#include "progression/levels/levels.h"
#include "progression/points/add_score.h"

namespace sol {
namespace {

void showLevel(ExpBar& bar, int level) { bar.levelNumber.setText(std::to_string(level)); }

int randomBetween(App& app, double lo, double hi) {
  return app.random.between(static_cast<int>(std::floor(lo)), static_cast<int>(std::floor(hi)));
}

// Moves the fill (left edge kept) and its end cap to `share` of the back in
// 750 ms; the callbacks say how the move ended.
void fillTo(App& app, ExpBar& bar, double share, std::function<void()> onComplete, std::function<void()> onCancel) {
  const double width = app.menuView.expBar.expBarBack.contentWidth();
  const double left = app.menuView.expBar.expBarBack.x() - 0.5 * width;
  app.menuView.expBar.expBarAnimating = true;

  platform::TweenOptions fill;
  fill.time = kExpBarFillMs;
  fill.onComplete = std::move(onComplete);
  fill.onCancel = std::move(onCancel);
  bar.fillTween = app.callbacks.to(app.menuView.expBar.expBarFill,
                                   platform::TweenTargets().x(left + 0.5 * share * width).width(0.98 * share * width),
                                   std::move(fill));

  platform::TweenOptions cap;
  cap.time = kExpBarFillMs;
  if (share >= 1) {
    // After a crossing the cap waits at the start for the next level's fill.
    cap.onComplete = [&app, left] { app.menuView.expBar.expBarFillEnd.setX(left); };
  }
  app.callbacks.to(app.menuView.expBar.expBarFillEnd, platform::TweenTargets().x(left + 0.99 * share * width),
                   std::move(cap));
}

// A cut-short move leaves the bar at the real values, without popups.
std::function<void()> catchUpAtOnce(App& app, ExpBar& bar, LevelProgress real, int expPoints) {
  return [&app, &bar, real, expPoints] {
    app.menuView.expBar.shownLevel = real.level;
    app.menuView.expBar.shownExpPoints = expPoints;
    app.menuView.expBar.shownLevelRatio = real.ratio;
    app.menuView.expBar.expBarAnimating = false;
    showLevel(bar, app.menuView.expBar.shownLevel);
  };
}

void crossLevel(App& app, ExpBar& bar, LevelProgress real, int expPoints) {
  fillTo(
      app, bar, 1,
      [&app, &bar] {
        const double left = app.menuView.expBar.expBarBack.x() - 0.5 * app.menuView.expBar.expBarBack.contentWidth();
        app.menuView.expBar.expBarFill.setWidth(1);
        app.menuView.expBar.expBarFill.setX(left);
        app.menuView.expBar.shownLevelRatio = 1;
        ++app.menuView.expBar.shownLevel;
        // The undo floor: the experience at which the shown level starts.
        app.menuView.expBar.shownExpPoints = experienceToReach(app.menuView.expBar.shownLevel);
        showLevel(bar, app.menuView.expBar.shownLevel);
        app.menuView.expBar.expBarAnimating = false;
        if (bar.showLevelUpPopup) bar.showLevelUpPopup(app.menuView.expBar.shownLevel);
      },
      catchUpAtOnce(app, bar, real, expPoints));
}

void fillWithinLevel(App& app, ExpBar& bar, LevelProgress real, int expPoints) {
  fillTo(
      app, bar, real.ratio,
      [&app, &bar, real, expPoints] {
        app.menuView.expBar.shownLevel = real.level;
        app.menuView.expBar.shownExpPoints = expPoints;
        app.menuView.expBar.shownLevelRatio = getCurrentLevel(app.saved.gatheredData).ratio;
        showLevel(bar, app.menuView.expBar.shownLevel);
        app.menuView.expBar.expBarAnimating = false;
      },
      catchUpAtOnce(app, bar, real, expPoints));
}

}  // namespace

void animateExpBar(App& app, ExpBar& bar) {
  if (app.host == nullptr || !app.menuView.expBar.expBarBack.alive() || !app.menuView.expBar.expBarFill.alive()) return;
  if (app.host->tweens().running(bar.fillTween)) return;
  const LevelProgress real = getCurrentLevel(app.saved.gatheredData);
  const int expPoints = app.saved.gatheredData.expPoints;
  if (app.menuView.expBar.shownLevel < real.level) {
    crossLevel(app, bar, real, expPoints);
  } else if (app.menuView.expBar.shownLevel == real.level && app.menuView.expBar.shownExpPoints < expPoints) {
    fillWithinLevel(app, bar, real, expPoints);
  }
}

void animateExpBarSparkles(App& app) {
  const platform::DisplayObject& fill = app.menuView.expBar.expBarFill;
  if (!app.menuView.expBar.expBarAnimating || app.location != Location::mainMenu || !fill.alive() ||
      app.host == nullptr)
    return;
  const double edge = fill.x() + 0.5 * fill.contentWidth();
  const double height = fill.contentHeight();
  const double reach = app.menuView.expBar.expBarBack.contentHeight();
  const int count = app.random.between(1, 3);
  for (int i = 0; i < count; ++i) {
    const double y = randomBetween(app, fill.y() - 0.35 * height, fill.y() + 0.35 * height);
    platform::DisplayObject spark = app.host->stage().newRect({}, edge, y, 1, 1);
    spark.setFillColor(1, 1, 1);
    platform::TweenOptions options;
    options.time = 250;
    options.easing = platform::Easing::OutSine;
    options.onComplete = [spark]() mutable { spark.removeSelf(); };
    options.onCancel = options.onComplete;
    app.callbacks.to(spark,
                          platform::TweenTargets()
                              .x(randomBetween(app, edge - reach, edge + reach))
                              .y(randomBetween(app, y - reach, y + reach))
                              .alpha(0.25),
                          std::move(options));
  }
}

}  // namespace sol
