#include "game/wire_menu.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/boot/test_app_support.h"
#include "app/popup/popup.h"
#include "screens/menu/main_menu.h"

namespace sol {
namespace {

// From launch into the menu, into a deal by a card, and back to the menu,
// where the deal waits on the continue card.
TEST(WireMenu, TheGameOpensOnTheMenuAndItsCardsDeal) {
  platform::headless::Headless run(testing::headlessOptions());
  auto game = startGame(run.platform());
  MainMenu& menu = *game->menu;
  run.advanceMs(1500);
  App& app = *game->app;
  ASSERT_EQ(app.location, "main");
  ASSERT_TRUE(app.popupsOverlayGroup.alive()) << "a first run opens on the intro";
  removePopupLayer(app, app.popupsOverlayGroup);
  ASSERT_EQ(menu.optionButton.size(), 37u);
  EXPECT_EQ(app.shownLevel, 1);
  EXPECT_NEAR(app.shownLevelRatio, 0.02, 1e-12);

  const platform::Point card = menu.optionButton[0].picture.localToContent({0, 0});
  run.tap(card.x, card.y);
  run.advanceFrames(1);
  EXPECT_EQ(app.location, "ingame");
  EXPECT_EQ(game->table->view.pictures.card.size(), 52u);
  EXPECT_FALSE(app.menuScrollView && app.menuScrollView->alive()) << "the deal takes the carousel down";

  app.showOptions();
  ASSERT_EQ(menu.optionButton.size(), 38u);
  EXPECT_EQ(menu.optionButton[0].funct, "continue");
  EXPECT_TRUE(std::find(app.unlockedGames.begin(), app.unlockedGames.end(), "klondike_medium") !=
              app.unlockedGames.end());
}

}  // namespace
}  // namespace sol
