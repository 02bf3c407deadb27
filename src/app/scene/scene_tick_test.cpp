/*
 * Drives the scene's tick on a test platform and reads the outcome from the shared app state, the
 * display objects and the list of noted hook calls. The fixture enters the main scene, after which
 * the tick runs whenever a test advances frames or milliseconds. A test sets the location, the
 * deal and the objects it needs, then advances time and checks. Thirty frames make one second of
 * play.
 */
#include "app/scene/scene_tick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/boot/test_app_support.h"
#include "app/popup/popup.h"
#include "app/scene/main_scene.h"
#include "app/state/app_art.h"

namespace sol {
namespace {

class SceneTick : public ::testing::Test {
 protected:
  // Clearing the list after the fade drops whatever entering the scene noted, so calls() counts
  // only what the test itself causes.
  SceneTick() {
    gotoMainScene(app);
    t.run.advanceMs(200);  // the fade is over
    t.hookCalls.clear();
  }

  // Leaves app.tick.clock as it stands; a test that depends on the exact frame of the next second
  // sets it itself.
  void startDeal(int secondsPlayed) {
    app.saved.currentTableConfiguration.game = GameId::klondikeMedium;
    app.saved.currentTableConfiguration.currentTime = secondsPlayed;
    app.location = Location::game;
  }

  // A bonus bar like the in-game one: trough, fill, cap and counter text.
  void buildBonusBar() {
    // Rectangles are placed by their centre: the trough spans 9 to 31 in x and 112 to 208 in y.
    platform::Stage& stage = t.stage();
    app.hud.bonusBarBk = stage.newRect(app.layers.mainGameGroup, 20, 160, 22, 96);
    app.hud.bonusfill = stage.newRect(app.layers.mainGameGroup, 20, 160, 20, 94);
    app.hud.bonusfillEnd = stage.newRect(app.layers.mainGameGroup, 20, 113, 22, 5);
    TextOptions options;
    options.text = "10:00";
    options.font = "font_cow_white_40";
    app.hud.bonusBarTimer = newText(app, options, app.layers.mainGameGroup);
  }

  int calls(const std::string& hook) const {
    return static_cast<int>(std::count(t.hookCalls.begin(), t.hookCalls.end(), hook));
  }

  // Relies on each glyph being a child named after its character; a blanked counter gives an empty
  // string.
  std::string timerDigits() const {
    std::string digits;
    for (int i = 0; i < app.hud.bonusBarTimer.numChildren(); ++i) digits += app.hud.bonusBarTimer.raw().child(i).name();
    return digits;
  }

  // White 1 x 1 dots in the screen layer.
  int sparkles() const {
    int count = 0;
    for (int i = 0; i < app.layers.mainGameGroup.numChildren(); ++i) {
      const platform::DisplayObject o = app.layers.mainGameGroup.child(i);
      if (o.width() == 1 && o.height() == 1) ++count;
    }
    return count;
  }

  // Must stay above app, which is bound to *t.app as the members are initialised in declaration
  // order.
  testing::ShellTestApp t;
  App& app = *t.app;
};

TEST_F(SceneTick, ThePlayClockCountsSecondsAndStandsWhileAPopupIsOpen) {
  startDeal(0);
  app.tick.clock = 0;
  buildBonusBar();
  t.run.advanceFrames(29);
  EXPECT_EQ(app.saved.currentTableConfiguration.currentTime, 0);
  t.run.advanceFrames(1);
  EXPECT_EQ(app.saved.currentTableConfiguration.currentTime, 1);

  openPopupLayer(app);
  // With the text blanked, 600 - 1 = 599 can only reappear if the bar is drawn again while the
  // play time stands.
  app.hud.bonusBarTimer.setText("");
  t.run.advanceFrames(60);
  EXPECT_EQ(app.saved.currentTableConfiguration.currentTime, 1);
  EXPECT_EQ(timerDigits(), app.texts.returnFormattedTime(599)) << "the bar is still redrawn";

  removePopupLayer(app, app.layers.popupsOverlayGroup);
  t.run.advanceFrames(30);
  EXPECT_EQ(app.saved.currentTableConfiguration.currentTime, 2);
}

TEST_F(SceneTick, WithoutADealTheClockNeitherCountsNorRedraws) {
  // The location alone does not make a deal: the table configuration stays as the app started with
  // it.
  app.location = Location::game;
  buildBonusBar();
  t.run.advanceFrames(90);
  EXPECT_EQ(app.saved.currentTableConfiguration.currentTime, 0);
  EXPECT_EQ(timerDigits(), "10:00");
}

TEST_F(SceneTick, OutsideADealTheCounterRunsFromOneToSixty) {
  app.location = Location::mainMenu;
  int lowest = 100;
  int highest = 0;
  // 150 frames are two and a half rounds, so both ends are met wherever the count starts; after 60
  // comes 1, not 0.
  for (int i = 0; i < 150; ++i) {
    t.run.advanceFrames(1);
    lowest = std::min(lowest, app.tick.clock);
    highest = std::max(highest, app.tick.clock);
  }
  EXPECT_EQ(lowest, 1);
  EXPECT_EQ(highest, 60);
}

TEST_F(SceneTick, ACounterAt29CountsTheFirstSecondOnTheDealsFirstFrame) {
  app.location = Location::mainMenu;
  // Menu and deal share this counter and entering the deal does not reset it, so 29 becomes 30 on
  // the first frame.
  app.tick.clock = 29;
  startDeal(0);
  t.run.advanceFrames(1);
  EXPECT_EQ(app.saved.currentTableConfiguration.currentTime, 1);
}

TEST_F(SceneTick, TheBonusFillShrinksTowardsItsFixedBottom) {
  buildBonusBar();
  struct Case {
    int played;
    double share;
  };
  for (const Case c : {Case{0, 1}, Case{300, 0.5}, Case{540, 0.1}}) {
    app.saved.currentTableConfiguration.game = GameId::klondikeMedium;
    app.saved.currentTableConfiguration.currentTime = c.played;
    redrawBonusBar(app);
    // At 300 seconds the share is 0.5 and the height 47.04. The bottom stays at 206.56, which puts
    // the fill's centre at 183.04 and its top at 159.52; the cap's centre lies a quarter of its 5
    // units lower, at 160.77.
    const double height = 0.98 * 96 * c.share;
    EXPECT_NEAR(app.hud.bonusfill.height(), height, 1e-9) << c.played;
    EXPECT_NEAR(app.hud.bonusfill.y() + height / 2, 160 + 0.485 * 96, 1e-9) << "bottom edge at " << c.played;
    EXPECT_NEAR(app.hud.bonusfillEnd.y(), app.hud.bonusfill.y() + 0.25 * 5 - height / 2, 1e-9) << c.played;
    EXPECT_TRUE(app.hud.bonusfillEnd.isVisible());
    EXPECT_EQ(timerDigits(), app.texts.returnFormattedTime(600 - c.played));
  }
}

TEST_F(SceneTick, AtTheEndOfTheBonusTimeTheBarIsEmpty) {
  startDeal(599);
  app.tick.clock = 29;
  buildBonusBar();
  // The first frame brings the time to 600, the next two rounds to 601 and 602. Play time runs on
  // past the bonus, while the counter stays at 0 instead of going negative.
  for (int second = 0; second < 3; ++second) {
    t.run.advanceFrames(second == 0 ? 1 : 30);
    EXPECT_EQ(app.hud.bonusfill.height(), 0);
    EXPECT_FALSE(app.hud.bonusfillEnd.isVisible());
    EXPECT_EQ(timerDigits(), app.texts.returnFormattedTime(0));
  }
  EXPECT_EQ(app.saved.currentTableConfiguration.currentTime, 602);
}

TEST_F(SceneTick, FourSparklesRiseAfterEachRedrawAndGo) {
  startDeal(10);
  buildBonusBar();
  redrawBonusBar(app);
  EXPECT_EQ(sparkles(), 0);
  t.run.advanceMs(410);
  ASSERT_EQ(sparkles(), 4);
  for (int i = 0; i < app.layers.mainGameGroup.numChildren(); ++i) {
    const platform::DisplayObject o = app.layers.mainGameGroup.child(i);
    if (o.width() != 1) continue;
    // Sparkles start within 0.425 of the trough's width of 22, so 9.35 to either side; floored, x
    // runs from 10 to 29.
    EXPECT_GE(o.x(), std::floor(20 - 0.425 * 22));
    EXPECT_LE(o.x(), std::floor(20 + 0.425 * 22));
    EXPECT_LT(o.y(), 160 + 48);
  }
  app.location = Location::mainMenu;  // the clock no longer redraws
  t.run.advanceMs(1600);
  EXPECT_EQ(sparkles(), 0);
}

TEST_F(SceneTick, SparklesDueAfterTheDealEndedAreNotMade) {
  startDeal(10);
  buildBonusBar();
  redrawBonusBar(app);
  // Changed after the redraw has scheduled the sparkles, so the location has to count at the
  // moment each one is due.
  app.location = Location::mainMenu;
  t.run.advanceMs(500);
  EXPECT_EQ(sparkles(), 0);
}

TEST_F(SceneTick, TheWinningScreenCountsUpEveryFourFramesAndFiresEvery45) {
  app.location = Location::winningScreen;
  t.run.advanceFrames(4);
  EXPECT_EQ(calls("winCountUpStep"), 0);
  t.run.advanceFrames(1);
  EXPECT_EQ(calls("winCountUpStep"), 1);
  // Count-up steps fall on frames 5, 9, 13 and so on up to 45, which makes 11.
  t.run.advanceFrames(39);
  EXPECT_EQ(calls("fireworksStep"), 0);
  t.run.advanceFrames(1);
  EXPECT_EQ(calls("fireworksStep"), 1);
  EXPECT_EQ(calls("winCountUpStep"), 11);
}

TEST_F(SceneTick, TheLightSweepsOnlyOutsideADeal) {
  SweepingLight& light = app.menuView.backgroundLightSweep;
  light.object = t.stage().newRect(app.layers.mainGameGroup, -0.3 * 480, 160, 108, 320);
  light.initX = -0.3 * 480;
  light.time = 450;
  startDeal(0);
  // The wait of 450 frames runs out during the deal and nothing starts. Two frames after leaving
  // are enough, so the wait keeps counting and only the start is held back.
  t.run.advanceFrames(500);
  EXPECT_FALSE(t.platform().tweens().running(light.sweep));
  EXPECT_DOUBLE_EQ(light.object.x(), light.initX);

  app.location = Location::winAnimation;
  t.run.advanceFrames(2);
  ASSERT_TRUE(t.platform().tweens().running(light.sweep));
  t.run.advanceMs(1000);
  EXPECT_GT(light.object.x(), light.initX);
  t.run.advanceMs(1100);
  EXPECT_DOUBLE_EQ(light.object.x(), light.initX) << "back at its start after reaching 480 + 144";
  // The wait has lost fewer than 10 frames since it was refilled, so it starts over when the sweep
  // ends, not when it begins.
  EXPECT_LE(light.time, 450);
  EXPECT_GT(light.time, 440);
}

TEST_F(SceneTick, TheFlashSweepsTheFillOnTheMenuOneSweepAtATime) {
  platform::Stage& stage = t.stage();
  app.location = Location::mainMenu;
  app.menuView.expBar.expBarBack = stage.newRect(app.layers.mainGameGroup, 240, 20, 100, 10);
  app.menuView.expBar.expBarFill =
      stage.newRect(app.layers.mainGameGroup, 215, 20, 50, 10);  // half full, from 190 to 240
  SweepingLight& flash = app.menuView.expBar.expBarFlash;
  flash.object = stage.newRect(app.layers.mainGameGroup, 190, 20, 5, 10);
  flash.initX = 190;
  flash.time = 120;

  t.run.advanceFrames(119);
  EXPECT_FALSE(t.platform().tweens().running(flash.sweep));
  t.run.advanceFrames(1);
  // Copied so that a replacement tween would show up as a different id below.
  const platform::TweenId sweep = flash.sweep;
  ASSERT_TRUE(t.platform().tweens().running(sweep));
  t.run.advanceMs(250);
  EXPECT_NEAR(flash.object.x(), 190 + 50 * 0.5, 2) << "half the fill in half of 500 ms";
  EXPECT_EQ(flash.sweep, sweep) << "no second sweep while one runs";
  t.run.advanceMs(300);
  EXPECT_DOUBLE_EQ(flash.object.x(), 190);
  EXPECT_GT(flash.time, 170);

  app.menuView.expBar.expBarFill.removeSelf();  // the menu is gone: the flash waits
  t.run.advanceFrames(200);
  EXPECT_FALSE(t.platform().tweens().running(flash.sweep));
}

TEST_F(SceneTick, TheBarSparklesRunWhileTheBarAnimates) {
  // One step for each animating frame: three frames with the flag on give three calls, three with
  // it off add none.
  app.menuView.expBar.expBarAnimating = true;
  t.run.advanceFrames(3);
  app.menuView.expBar.expBarAnimating = false;
  t.run.advanceFrames(3);
  EXPECT_EQ(calls("animateExpBarSparkles"), 3);
}

}  // namespace
}  // namespace sol
