#include "game/game.h"

#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "table/deal/start_fresh_game.h"

namespace sol {
namespace {

// The open popup's sprite of a sequence.
platform::DisplayObject openSprite(const App& app, const std::string& sequence) {
  const platform::DisplayObject layer = app.layers.popupsOverlayGroup;
  for (int i = 0; i < layer.numChildren(); ++i) {
    if (layer.child(i).sequence() == sequence) return layer.child(i);
  }
  return {};
}

// The first deal of a fresh install: how to play first, after its OK the
// rules of the game, and then the table free to play.
TEST(WireScreens, AFirstDealShowsHowToPlayThenTheRules) {
  platform::headless::HeadlessOptions options;
  options.resources = SOLITAIRE_RESOURCE_DIR;
  platform::headless::Headless run(options);
  auto game = startGame(run.platform());
  run.advanceMs(1500);
  App& app = *game->app;
  ASSERT_TRUE(startFreshGame(app, GameId::klondikeMedium));
  run.advanceFrames(1);

  const platform::DisplayObject tip = app.layers.popupsOverlayGroup;
  ASSERT_TRUE(tip.alive()) << "the how-to-play tip is open";
  const platform::DisplayObject tipOk = openSprite(app, "button_wide_green");
  run.tap(tipOk.x(), tipOk.y());
  run.advanceMs(50);
  EXPECT_TRUE(app.saved.settings.controlsTut);
  EXPECT_FALSE(tip.alive());

  const platform::DisplayObject rules = app.layers.popupsOverlayGroup;
  ASSERT_TRUE(rules.alive()) << "the rules of the first deal";
  const platform::DisplayObject rulesOk = openSprite(app, "button_wide_green");
  run.tap(rulesOk.x(), rulesOk.y());
  run.advanceMs(50);
  EXPECT_TRUE(app.layers.popupsOverlayGroup.isNull());
  EXPECT_EQ(app.location, Location::game);
}

}  // namespace
}  // namespace sol
