#include "progression/levels/exp_bar.h"

#include <gtest/gtest.h>

#include "app/boot/test_app_support.h"
#include "app/state/app_state.h"
#include "progression/levels/levels.h"

namespace sol {
namespace {

// A bar 120 wide at the top of the menu, its fill showing the shown ratio.
class ExpBarMotion : public ::testing::Test {
 protected:
  // The back is centred at 240 and 120 wide, so the bar spans 180 to 300; the expected positions
  // below count from 180.
  ExpBarMotion() {
    app.location = Location::mainMenu;
    platform::Stage& stage = t.stage();
    app.layers.mainGameGroup = stage.newGroup();
    app.menuView.expBar.expBarBack = stage.newRect(app.layers.mainGameGroup, 240, 20, 120, 20);
    app.menuView.expBar.expBarFill = stage.newRect(app.layers.mainGameGroup, 180, 20, 1, 17);
    app.menuView.expBar.expBarFillEnd = stage.newRect(app.layers.mainGameGroup, 180, 20, 2, 17);
    levelUps.show = [this](int level) {
      popups.push_back({level, t.nowMs()});
      animate();
    };
  }

  // Puts the shown values where a finished move to `expPoints` would leave them. The statistics
  // are not touched, so the gap to them is up to the test.
  void showAt(int expPoints) {
    const LevelProgress p = getCurrentLevel(expPoints);
    app.menuView.expBar.shownLevel = p.level;
    app.menuView.expBar.shownLevelRatio = p.ratio;
    app.menuView.expBar.shownExpPoints = expPoints;
  }

  ExpBarDrawing drawing() { return {t.stage(), t.platform().tweens(), app.callbacks, app.random}; }
  void animate() { animateExpBar(app.menuView.expBar, bar, app.saved.gatheredData, drawing()); }
  void sparkle() { animateExpBarSparkles(app.menuView.expBar, app.location, drawing()); }

  double fillRight() const { return app.menuView.expBar.expBarFill.x() + app.menuView.expBar.expBarFill.width() / 2; }

  struct Popup {
    int level;
    double atMs;
  };
  testing::ShellTestApp t;
  App& app = *t.app;
  // The level-up popups the bar asks for.
  struct LevelUpPopups final : LevelUpOpener {
    std::function<void(int level)> show;
    void showLevelUpPopup(int level) override { show(level); }
  } levelUps;
  // Holds a reference to `levelUps`, which therefore has to be declared before it.
  ExpBar bar{levelUps};
  std::vector<Popup> popups;
};

TEST_F(ExpBarMotion, FillsWithinTheLevelInThreeQuartersOfASecond) {
  showAt(10);
  app.saved.gatheredData.expPoints = 35;  // level 1, ratio 0.7
  animate();
  EXPECT_TRUE(app.menuView.expBar.expBarAnimating);
  // At 700 ms the 750 ms fill must still be running; the next 100 ms take it past its end.
  t.run.advanceMs(700);
  EXPECT_TRUE(app.menuView.expBar.expBarAnimating);
  t.run.advanceMs(100);
  EXPECT_FALSE(app.menuView.expBar.expBarAnimating);
  EXPECT_NEAR(app.menuView.expBar.expBarFill.width(), 0.98 * 0.7 * 120, 1e-9);
  // The centre of a 0.7 share: 180 + 42 = 222.
  EXPECT_NEAR(app.menuView.expBar.expBarFill.x(), 180 + 0.5 * 0.7 * 120, 1e-9);
  EXPECT_EQ(app.menuView.expBar.shownExpPoints, 35);
  EXPECT_NEAR(app.menuView.expBar.shownLevelRatio, 0.7, 1e-12);
  EXPECT_TRUE(popups.empty());
}

TEST_F(ExpBarMotion, ClimbsOneLevelPerPopupThenFillsToTheRealShare) {
  showAt(300);                      // level 3
  app.saved.gatheredData.expPoints = 2700;  // level 6, (2700 - 2250) / 1150
  const double start = t.nowMs();
  animate();
  // Three crossings and the last fill take 4 x 750 = 3000 ms, which leaves room for the frames
  // between them.
  t.run.advanceMs(4000);

  ASSERT_EQ(popups.size(), 3u);
  double previous = start;
  for (std::size_t i = 0; i < popups.size(); ++i) {
    EXPECT_EQ(popups[i].level, 4 + static_cast<int>(i));
    // One 750 ms fill per level; the next starts with the next frame.
    EXPECT_GE(popups[i].atMs - previous, 750);
    // Allows two frames of up to 34 ms on top of each fill.
    EXPECT_LT(popups[i].atMs - previous, 750 + 2 * 34);
    previous = popups[i].atMs;
  }
  EXPECT_EQ(app.menuView.expBar.shownLevel, 6);
  EXPECT_EQ(app.menuView.expBar.shownExpPoints, 2700);
  EXPECT_FALSE(app.menuView.expBar.expBarAnimating);
  EXPECT_NEAR(app.menuView.expBar.expBarFill.width(), 0.98 * 120 * 450.0 / 1150, 1e-9);
}

// Between a crossing and the fill that follows it (the player may start a
// deal from the level-up popup), the bar stands at the start of the level.
TEST_F(ExpBarMotion, ACrossedLevelHoldsTheExperienceAtWhichItStarts) {
  std::vector<int> floors;
  // Replaces the opener with one that does not animate again, so that the bar stops right after
  // the crossing.
  levelUps.show = [this, &floors](int) { floors.push_back(app.menuView.expBar.shownExpPoints); };
  for (const int level : {2, 10, 21}) {
    // One point short of the level, then five past its start: for level 2 the bar goes from 49
    // toward 55, but must hold 50 at the crossing.
    showAt(experienceToReach(level) - 1);
    app.saved.gatheredData.expPoints = experienceToReach(level) + 5;
    animate();
    t.run.advanceMs(800);
  }
  EXPECT_EQ(floors, (std::vector<int>{50, 8250, 29250}));
}

TEST_F(ExpBarMotion, StaysStillWhenUpToDateOrAhead) {
  showAt(400);
  app.saved.gatheredData.expPoints = 400;
  animate();
  EXPECT_FALSE(app.menuView.expBar.expBarAnimating);
  app.saved.gatheredData.expPoints = 60;  // below what the bar shows
  animate();
  EXPECT_FALSE(app.menuView.expBar.expBarAnimating);
  // The bar keeps its level although the experience has dropped below it.
  EXPECT_EQ(app.menuView.expBar.shownLevel, 3);
}

TEST_F(ExpBarMotion, ACutShortFillCatchesUpWithoutPopups) {
  showAt(300);
  app.saved.gatheredData.expPoints = 2700;
  animate();
  t.run.advanceMs(300);
  // Cancels at 300 of 750 ms, in the first of three crossings; the bar must take over the final
  // values without announcing any of the levels.
  t.platform().tweens().cancelAll();
  EXPECT_TRUE(popups.empty());
  EXPECT_EQ(app.menuView.expBar.shownLevel, 6);
  EXPECT_EQ(app.menuView.expBar.shownExpPoints, 2700);
  EXPECT_FALSE(app.menuView.expBar.expBarAnimating);
}

TEST_F(ExpBarMotion, SparksFlyOnlyOnTheMenuWhileTheFillMoves) {
  // Sparks are added to the stage itself, so the number of its layers tells how many are in
  // flight.
  const int layers = t.stage().numLayers();
  sparkle();
  EXPECT_EQ(t.stage().numLayers(), layers) << "at rest";

  // The flag is set by hand without a fill tween, so the fill's edge stays where it is and can be
  // compared exactly.
  app.menuView.expBar.expBarAnimating = true;
  sparkle();
  const int sparks = t.stage().numLayers() - layers;
  EXPECT_GE(sparks, 1);
  EXPECT_LE(sparks, 3);
  // Layers count from 0, so the old number of layers is the index of the first spark.
  const platform::DisplayObject spark = t.stage().layer(layers);
  EXPECT_DOUBLE_EQ(spark.x(), fillRight());
  // A flight lasts 250 ms, so all sparks have landed by now.
  t.run.advanceMs(300);
  EXPECT_EQ(t.stage().numLayers(), layers) << "each spark goes when its flight ends";

  // The animating flag is still set; the location alone must hold the sparks back.
  app.location = Location::game;
  sparkle();
  EXPECT_EQ(t.stage().numLayers(), layers);
}

}  // namespace
}  // namespace sol
