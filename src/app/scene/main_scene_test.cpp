/*
 * Drives the scene's creation in a test app whose hooks take the place of the screens and the
 * games. Where a save is needed, a second App on the same platform writes it and is gone before
 * the app under test loads it. Hooks and limits are set before gotoMainScene, because creation
 * runs inside that call.
 */
#include "app/scene/main_scene.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/boot/test_app_support.h"
#include "app/persistence/save_and_load.h"
#include "app/state/app_state.h"

namespace sol {
namespace {

TEST(MainScene, CreationRestoresTheSaveAndShowsTheLevelItHolds) {
  testing::ShellTestApp t;
  App& app = *t.app;
  {
    App earlier(t.platform(), t.links());
    earlier.saved.settings.pickedBackground = "hud_background_red";
    earlier.saved.gatheredData.expPoints = 250;
    ASSERT_TRUE(saveGame(earlier.saved, earlier.documentsFolder));
  }
  t.hooks.showOptions = [&app] { showTableBackgroundStandIn(app); };
  // Stays -1 if the level is never asked for; otherwise it keeps the experience seen at that
  // moment, which shows whether the save was loaded first.
  int askedForLevelAt = -1;
  t.hooks.getCurrentLevel = [&] {
    askedForLevelAt = app.saved.gatheredData.expPoints;
    // A fixed answer unrelated to the 250 points, so the bar can only get 4 and 0.5 from this
    // hook.
    return LevelProgress{4, 0.5};
  };
  gotoMainScene(app);

  EXPECT_EQ(askedForLevelAt, 250) << "the level follows the restored experience";
  EXPECT_EQ(app.menuView.expBar.shownLevel, 4);
  EXPECT_EQ(app.menuView.expBar.shownLevelRatio, 0.5);
  EXPECT_EQ(app.menuView.expBar.shownExpPoints, 250);
  EXPECT_EQ(app.layers.mainGameGroup, app.mainScene->view);
  // The drag layer lies above the scene's layer.
  ASSERT_EQ(t.stage().numLayers(), 2);
  EXPECT_EQ(t.stage().layer(1), app.layers.cardMoveGroup);
  EXPECT_EQ(app.layout.cardHR, 1.325);
  EXPECT_EQ(app.art.cardsSheet.info, app.art.cardsSheetNormal.info);
  EXPECT_EQ(t.hookCalls, std::vector<std::string>{"manageNotifications"});

  // Until the menu exists, the chosen background fills the screen.
  ASSERT_EQ(app.layers.mainGameGroup.numChildren(), 1);
  const platform::Rect background = app.layers.mainGameGroup.child(0).contentBounds();
  EXPECT_DOUBLE_EQ(background.width, 480);
  EXPECT_DOUBLE_EQ(background.height, 320);
  EXPECT_EQ(app.location, Location::loading);
  // The size would fit any background; the frame index proves that it is the saved one.
  EXPECT_EQ(app.art.commonSheet.info->getFrameIndex("hud_background_red"),
            std::optional<int>(app.layers.mainGameGroup.child(0).lock()->frameIndex));
}

// The save is checked against what the games tell the scene, not against
// start values of the loader's own.
TEST(MainScene, TheSaveIsLoadedAgainstTheLimitsTheGamesGive) {
  testing::ShellTestApp t;
  App& app = *t.app;
  {
    App earlier(t.platform(), t.links());
    earlier.saved.gatheredData.expPoints = 250;
    earlier.saved.gatheredData.shownLevel = 3;
    ASSERT_TRUE(saveGame(earlier.saved, earlier.documentsFolder));
  }
  t.hooks.games.statistics.experienceCeiling = 200;
  t.hooks.games.statistics.lastLevel = 2;
  gotoMainScene(app);
  // The two values are limited differently: 250 points are cut to the ceiling of 200, but an
  // announced level of 3 above the last level 2 is forgotten, not lowered to 2.
  EXPECT_EQ(app.saved.gatheredData.expPoints, 200);
  EXPECT_EQ(app.saved.gatheredData.shownLevel, std::nullopt);
}

TEST(MainScene, TheMenuReplacesTheStandIn) {
  testing::ShellTestApp t;
  App& app = *t.app;
  int menus = 0;
  t.hooks.showOptions = [&menus] { ++menus; };
  gotoMainScene(app);
  // Goes past the 100 ms fade, so the alpha below is final.
  t.run.advanceMs(200);
  EXPECT_EQ(menus, 1);
  // This hook draws nothing, so an empty group shows that the scene adds no background of its own
  // accord.
  EXPECT_EQ(app.layers.mainGameGroup.numChildren(), 0);
  EXPECT_DOUBLE_EQ(app.layers.mainGameGroup.alpha(), 1) << "faded in";
}

}  // namespace
}  // namespace sol
