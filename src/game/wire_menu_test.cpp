#include "game/game.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/boot/test_app_support.h"
#include "registry/games_catalogue.h"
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
  ASSERT_EQ(app.location, Location::mainMenu);
  ASSERT_TRUE(app.layers.popupsOverlayGroup.alive()) << "a first run opens on the intro";
  removePopupLayer(app, app.layers.popupsOverlayGroup);
  ASSERT_EQ(menu.optionButton.size(), gamesOrder.size());
  EXPECT_EQ(app.menuView.expBar.shownLevel, 1);
  EXPECT_NEAR(app.menuView.expBar.shownLevelRatio, 0.02, 1e-12);

  const platform::Point card = menu.optionButton[0].picture.localToContent({0, 0});
  run.tap(card.x, card.y);
  run.advanceFrames(1);
  EXPECT_EQ(app.location, Location::game);
  EXPECT_EQ(game->table->view.pictures.card.size(), 52u);
  EXPECT_FALSE(app.menuView.menuScrollView && app.menuView.menuScrollView->alive())
      << "the deal takes the carousel down";

  app.screens.showOptions();
  ASSERT_EQ(menu.optionButton.size(), gamesOrder.size() + 1);
  EXPECT_EQ(menu.optionButton[0].funct, "continue");
  EXPECT_TRUE(std::find(app.unlockedGames.begin(), app.unlockedGames.end(), GameId::klondikeMedium) !=
              app.unlockedGames.end());
}

// Touches that begin on a popup, or on its backdrop, stay with the popup: the
// carousel beneath never scrolls, and the statistics swipe turns the page.
TEST(WireMenu, TouchesOnAPopupNeverReachTheCarouselBeneath) {
  platform::headless::Headless run(testing::headlessOptions());
  auto game = startGame(run.platform());
  run.advanceMs(1500);
  App& app = *game->app;
  ASSERT_TRUE(app.layers.popupsOverlayGroup.alive()) << "a first run opens on the intro";
  const auto carouselAt = [&app] { return app.menuView.menuScrollView->getContentPosition().x; };
  run.drag(400, 200, 100, 200, 6);  // across the intro popup
  run.drag(460, 290, 300, 290, 6);  // on the dimmed area beside it
  run.advanceMs(1000);
  EXPECT_DOUBLE_EQ(carouselAt(), 0);

  game->menu->screens.showStatsScreen(1);
  const auto page = [&app] { return app.layers.popupsOverlayGroup.alive() ? app.layers.popupsOverlayGroup.name() : "none"; };
  struct Swipe {
    double distance;
    const char* shown;
  };
  for (const Swipe swipe : {Swipe{-30, "statistics page 1"}, Swipe{-40, "statistics page 2"},
                            Swipe{40, "statistics page 1"}, Swipe{-200, "statistics page 2"},
                            Swipe{200, "statistics page 1"}}) {
    run.drag(300, 200, 300 + swipe.distance, 200, 8);
    run.advanceMs(1000);
    EXPECT_EQ(page(), swipe.shown) << "a swipe of " << swipe.distance;
    EXPECT_DOUBLE_EQ(carouselAt(), 0) << "a swipe of " << swipe.distance;
  }

  removePopupLayer(app, app.layers.popupsOverlayGroup);
  run.drag(400, 200, 100, 200, 6);  // with no popup, the same drag scrolls
  EXPECT_LT(carouselAt(), -200);
}

}  // namespace
}  // namespace sol
