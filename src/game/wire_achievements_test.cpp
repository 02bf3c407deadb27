/*
 * Runs a headless game from launch to the menu, saves five stars for one game and rebuilds the
 * menu, then follows the achievement from unlocked to shown and taps the trophy.
 */
#include "game/game.h"

#include <gtest/gtest.h>

#include "app/boot/test_app_support.h"
#include "app/popup/popup.h"
#include "screens/menu/main_menu.h"

namespace sol {
namespace {

// Searches direct children only; with no match the caller gets an empty object, which its alive()
// check must catch.
platform::DisplayObject namedChild(platform::DisplayObject group, const std::string& name) {
  for (int i = 0; i < group.numChildren(); ++i) {
    if (group.child(i).name() == name) return group.child(i);
  }
  return {};
}

// The menu's award chain ends in the achievement check, whose notice runs on
// the menu; the trophy button opens the achievements popup.
TEST(WireAchievements, TheMenuAnnouncesEarnedAchievementsAndOpensThePopup) {
  platform::headless::Headless run(testing::headlessOptions());
  auto game = startGame(run.platform());
  run.advanceMs(1500);
  App& app = *game->app;
  ASSERT_EQ(app.location, Location::mainMenu);
  removePopupLayer(app, app.layers.popupsOverlayGroup);

  // Must be set before showOptions(), whose award chain reads the stars.
  app.saved.gatheredData.games[GameId::klondikeHard].stars = {true, true, true, true, true};
  app.screens.showOptions();
  EXPECT_TRUE(app.saved.achievData.at("achievement_1_1").unlocked);
  run.advanceMs(3800);
  EXPECT_TRUE(app.saved.achievData.at("achievement_1_1").shown);

  const platform::DisplayObject trophy = namedChild(app.layers.mainGameGroup, "achievements");
  ASSERT_TRUE(trophy.alive());
  // Without this, a popup left open would let the last check pass whatever the tap did.
  ASSERT_FALSE(app.layers.popupsOverlayGroup.alive());
  run.tap(trophy.x(), trophy.y());
  EXPECT_TRUE(app.layers.popupsOverlayGroup.alive());
}

}  // namespace
}  // namespace sol
