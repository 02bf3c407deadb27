#include "game/window_shape.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/boot/test_app_support.h"
#include "app/popup/popup.h"
#include "screens/menu/main_menu.h"
#include "table/deal/start_fresh_game.h"

namespace sol {
namespace {

struct RunningGame {
  RunningGame() : game(startGame(run.platform())) {
    run.advanceMs(1500);
    removePopupLayer(*game->app, game->app->layers.popupsOverlayGroup);  // the first-run intro
  }
  platform::Platform& platform() { return run.platform(); }
  const platform::Viewport& viewport() { return run.platform().viewport(); }
  // The card's centre, tapped through the real hit test.
  void tapCard(std::size_t index) {
    const platform::Point at = game->menu->optionButton.at(index).picture.localToContent({0, 0});
    run.tap(at.x, at.y);
    run.advanceFrames(1);
  }
  void expectInsideTheArea(const platform::Rect& bounds, const char* what) {
    const platform::Viewport& v = viewport();
    EXPECT_GE(bounds.x, v.screenOriginX - 1e-9) << what;
    EXPECT_GE(bounds.y, v.screenOriginY - 1e-9) << what;
    EXPECT_LE(bounds.right(), v.screenOriginX + v.actualContentWidth + 1e-9) << what;
    EXPECT_LE(bounds.bottom(), v.screenOriginY + v.actualContentHeight + 1e-9) << what;
  }

  platform::headless::Headless run{testing::headlessOptions()};
  std::unique_ptr<Game> game;
};

// A portrait window used to leave the menu laid out for a shape its
// formulas were never meant for (the second card row over the top bar),
// and resizing back left it broken until something rebuilt it.
TEST(WindowShape, TheMenuIsRebuiltForEveryNewShape) {
  RunningGame t;
  App& app = *t.game->app;
  ASSERT_EQ(app.location, Location::mainMenu);
  const platform::DisplayObject firstLayer = app.layers.mainGameGroup;
  app.menuView.menuScrollView->scrollToPosition(-100, 0);
  t.run.advanceFrames(1);
  const std::size_t audioCalls = t.run.fakeAudio().calls().size();
  t.platform().resizeWindow(480, 800);
  EXPECT_DOUBLE_EQ(t.viewport().actualContentHeight, 320) << "the old area until the menu is rebuilt";
  t.run.advanceFrames(1);
  EXPECT_DOUBLE_EQ(t.viewport().actualContentHeight, 360) << "4:3, the tallest shape laid out";
  EXPECT_NE(app.layers.mainGameGroup, firstLayer) << "rebuilt";
  t.run.advanceFrames(1);
  EXPECT_NEAR(app.menuView.menuScrollView->getContentPosition().x, -100, 1e-9) << "the carousel stays where it was";
  EXPECT_EQ(t.run.fakeAudio().calls().size(), audioCalls) << "the music plays on";
  t.expectInsideTheArea(t.game->menu->optionButton[0].picture.contentBounds(), "top row");
  t.expectInsideTheArea(t.game->menu->optionButton[1].picture.contentBounds(), "bottom row");

  t.platform().resizeWindow(960, 640);
  t.run.advanceFrames(1);
  EXPECT_DOUBLE_EQ(t.viewport().actualContentHeight, 320);
  t.expectInsideTheArea(t.game->menu->optionButton[0].picture.contentBounds(), "top row after resizing back");
  t.tapCard(1);
  EXPECT_EQ(app.location, Location::game) << "a tap on a card deals its game";
  EXPECT_EQ(app.saved.currentTableConfiguration.game, gameFromKey(t.game->menu->optionButton[1].funct));
}

// The table waits for its popup to close, then is laid out again for the
// new shape with its HUD inside the area. The first deal's rules popup,
// open while the resize came, does not open again.
TEST(WindowShape, TheTableIsRebuiltOnceItsPopupCloses) {
  RunningGame t;
  App& app = *t.game->app;
  app.saved.settings.controlsTut = true;
  ASSERT_TRUE(startFreshGame(app, GameId::klondikeMedium));
  t.run.advanceFrames(1);
  ASSERT_EQ(app.location, Location::game);
  ASSERT_TRUE(app.layers.popupsOverlayGroup.alive()) << "the rules of a first deal";
  const TableConfiguration dealt = app.saved.currentTableConfiguration;

  t.platform().resizeWindow(2000, 400);  // 5:1, far wider than a phone
  t.run.advanceFrames(3);
  EXPECT_DOUBLE_EQ(t.viewport().actualContentWidth, 480) << "kept while the popup is open";
  removePopupLayer(app, app.layers.popupsOverlayGroup);
  t.run.advanceFrames(1);
  EXPECT_NEAR(t.viewport().actualContentWidth, 320 * 19.5 / 9, 1e-9) << "the widest shape, with bars beyond";
  EXPECT_EQ(t.game->table->view.pictures.card.size(), 52u);
  EXPECT_FALSE(app.layers.popupsOverlayGroup.alive()) << "no tip opened by the relayout";
  EXPECT_EQ(app.saved.currentTableConfiguration.columns, dealt.columns);
  EXPECT_EQ(app.saved.currentTableConfiguration.currentTime, dealt.currentTime);
  t.expectInsideTheArea(t.game->table->view.hud.undoButton.button.contentBounds(), "undo button");
  t.expectInsideTheArea(app.hud.bonusBarCounter.contentBounds(), "bonus bar counter");
  t.expectInsideTheArea(app.hud.bonusBarBk.contentBounds(), "bonus bar");
  EXPECT_GT(app.hud.bonusBarBk.x(), 480) << "at the right edge of the wider area";
}

}  // namespace
}  // namespace sol
