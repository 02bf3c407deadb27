/*
 * Does the scene's work for each frame: the play clock, the pacing of the winning screen, two
 * sweeping lights and the experience bar's sparkles. Waiting times are counted in frames, in
 * app.tick and in the lights themselves, so sceneEachFrame must run once per frame. When a played
 * second is full, the clock also redraws the bonus bar, which schedules a few rising dots.
 */
#include "app/scene/scene_tick.h"

#include <algorithm>
#include <cmath>

#include "app/persistence/save_and_load.h"
#include "app/state/app_state.h"
#include "records/value_ranges.h"

namespace sol {
namespace {

// The frame counts below assume this rate: 45 frames are 1.5 seconds, 180 are 6 and 450 are 15. At
// another rate the play clock would run fast or slow.
constexpr int kFramesPerSecond = 30;
constexpr int kIdleWrap = 60;
constexpr int kCountUpFrames = 4;
constexpr int kFireworksFrames = 45;
constexpr int kFlashRestFrames = 180;
constexpr int kLightRestFrames = 450;
constexpr double kLightSweepMs = 2000;

void runPlayClock(App& app) {
  TickCounters& tick = app.tick;
  if (app.location != Location::game) {
    // Outside a game the same counter only spaces the memory checks, one in 60 frames.
    if (tick.clock % kIdleWrap == 0) {
      checkMemory();
      tick.clock = 0;
    }
    ++tick.clock;
    return;
  }
  if (++tick.clock < kFramesPerSecond) return;
  tick.clock = 0;
  // With no deal on the table nothing is timed or redrawn, but the memory check still runs.
  if (!app.saved.currentTableConfiguration.isEmpty()) {
    // The clock stands while a popup is open; the bar still redraws.
    int& played = app.saved.currentTableConfiguration.currentTime;
    if (!app.layers.popupsOverlayGroup.alive()) played = addSaturating(played, 1, kMostSeconds);
    redrawBonusBar(app);
  }
  checkMemory();
}

void paceWinningScreen(App& app) {
  if (app.location != Location::winningScreen) return;
  TickCounters& tick = app.tick;
  // Tested before counting, so from zero the first step falls on frame 5 and then on every fourth;
  // the fireworks count first and fire on frame 45, 90 and so on.
  if (tick.countUp >= kCountUpFrames) {
    tick.countUp = 0;
    app.scene.winCountUpStep();
  }
  ++tick.countUp;
  if (++tick.fireworks >= kFireworksFrames) {
    tick.fireworks = 0;
    app.scene.fireworksStep();
  }
}

// Counts a light down; once due and allowed (and not already sweeping) it
// sweeps to targetX and rests restFrames after returning to its start. A
// cancelled sweep leaves the light where it stands.
void sweepLight(App& app, SweepingLight& light, bool allowed, double targetX, double milliseconds,
                int restFrames) {
  if (!light.object.alive()) return;
  --light.time;
  // The time stays at or below zero during a sweep, so without the running test each frame would
  // start another. A light that falls due while not allowed starts on the first allowed frame.
  if (light.time > 0 || !allowed || app.host->tweens().running(light.sweep)) return;
  platform::TweenOptions options;
  options.time = milliseconds;
  // Holds the light by reference, so the light must outlive its tween.
  options.onComplete = [&light, restFrames] {
    light.object.setX(light.initX);
    light.time = restFrames;
  };
  light.sweep = app.callbacks.to(light.object, platform::TweenTargets().x(targetX), std::move(options));
}

void sweepExpBarFlash(App& app) {
  const platform::DisplayObject& fill = app.menuView.expBar.expBarFill;
  const bool allowed = app.location == Location::mainMenu && fill.alive();
  if (!allowed) {
    // Still called so that the countdown goes on; the target and duration of 0 are not used.
    sweepLight(app, app.menuView.expBar.expBarFlash, false, 0, 0, kFlashRestFrames);
    return;
  }
  const double backWidth = app.menuView.expBar.expBarBack.contentWidth();
  // Scales the time with the distance to keep the speed even: a half-full bar takes 500 ms. A back
  // without width counts as full, which avoids a division by zero.
  const double share = backWidth > 0 ? fill.contentWidth() / backWidth : 1;
  sweepLight(app, app.menuView.expBar.expBarFlash, true, fill.x() + fill.contentWidth() / 2, 1000 * share,
             kFlashRestFrames);
}

void sweepBackgroundLight(App& app) {
  // With both widths at 480 the target is 480 + 144 = 624, beyond the right edge.
  const double targetX = app.host->viewport().actualContentWidth + 0.3 * app.layout.cW;
  sweepLight(app, app.menuView.backgroundLightSweep, app.location != Location::game, targetX, kLightSweepMs,
             kLightRestFrames);
}

int randomBetween(App& app, double lo, double hi) {
  return app.random.between(static_cast<int>(std::floor(lo)), static_cast<int>(std::floor(hi)));
}

// A white dot rising from the bar's bottom edge beside the cap; none once the
// deal has ended or the bar is gone.
void riseSparkle(App& app) {
  const platform::DisplayObject& cap = app.hud.bonusfillEnd;
  const platform::DisplayObject& back = app.hud.bonusBarBk;
  // Runs up to 400 ms after the redraw that scheduled it, so everything is checked afresh.
  if (app.location != Location::game || !cap.alive() || !back.alive() || !app.layers.mainGameGroup.alive()) return;
  const double halfSpread = 0.425 * cap.contentWidth();
  const double x = randomBetween(app, cap.x() - halfSpread, cap.x() + halfSpread);
  const double backHeight = back.contentHeight();
  platform::DisplayObject dot =
      app.host->stage().newRect(app.layers.mainGameGroup, x, back.y() + 0.5 * backHeight, 1, 1);
  platform::TweenOptions options;
  options.time = app.random.between(1100, 1500);
  options.onComplete = [dot]() mutable { dot.removeSelf(); };
  // Copied before the options are moved away, so a cancelled dot is removed too.
  options.onCancel = options.onComplete;
  app.callbacks.to(dot, platform::TweenTargets().y(back.y() - 0.45 * backHeight).alpha(0.5),
                   std::move(options));
}

}  // namespace

void sceneEachFrame(App& app) {
  runPlayClock(app);
  paceWinningScreen(app);
  sweepExpBarFlash(app);
  sweepBackgroundLight(app);
  if (app.menuView.expBar.expBarAnimating) app.scene.animateExpBarSparkles();
}

void redrawBonusBar(HudView& bar, int playedSeconds, const std::string& timeLeft) {
  // Falls from 1 to 0 as the bonus time passes and stays at 0 afterwards.
  const double share = std::max(static_cast<double>(kBonusSeconds - playedSeconds) / kBonusSeconds, 0.0);
  platform::DisplayObject& back = bar.bonusBarBk;
  platform::DisplayObject& fill = bar.bonusfill;
  platform::DisplayObject& cap = bar.bonusfillEnd;
  if (back.alive() && fill.alive()) {
    const double backHeight = back.contentHeight();
    const double fillHeight = 0.98 * backHeight * share;
    fill.setHeight(fillHeight);
    // Keeps the bottom edge fixed while the height shrinks. For a back 100 high at y 50, a full
    // fill is 98 high at 49.5 and a half one 49 high at 74; both end at 98.5. The cap then follows
    // the top edge.
    fill.setY(back.y() + 0.485 * backHeight - fillHeight / 2);
    cap.setY(fill.y() + 0.25 * cap.contentHeight() - fillHeight / 2);
  }
  bar.bonusBarTimer.setText(timeLeft);
  // Only hides the cap; nothing here shows it again.
  if (share == 0) cap.setVisible(false);
}

void redrawBonusBar(App& app) {
  const int played = app.saved.currentTableConfiguration.currentTime;
  redrawBonusBar(app.hud, played, app.texts.returnFormattedTime(std::max(0, kBonusSeconds - played)));
  // Four dots, at 100, 200, 300 and 400 ms, so they do not rise as one.
  for (int i = 1; i <= 4; ++i) {
    app.callbacks.performWithDelay(100.0 * i, [&app] { riseSparkle(app); });
  }
}

}  // namespace sol
