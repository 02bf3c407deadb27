#include "game/wire_awards.h"

#include <gtest/gtest.h>

#include "platform/headless/headless.h"

namespace sol {
namespace {

// A locked game restarted within a deal: the popup opens, the video offer
// finds no video on this platform and the no-video popup follows.
TEST(WireAwards, TheTablesLockedPopupOffersAVideoThatIsNeverAvailable) {
  platform::headless::HeadlessOptions options;
  options.resources = SOLITAIRE_RESOURCE_DIR;
  platform::headless::Headless run(options);
  auto game = startGame(run.platform());
  run.advanceMs(1500);
  App& app = *game->app;

  game->table->popups.showLockedInfoScreen(GameId::yukon);
  ASSERT_TRUE(app.layers.popupsOverlayGroup.alive());
  const platform::DisplayObject locked = app.layers.popupsOverlayGroup;
  platform::DisplayObject video;
  for (int i = 0; i < locked.numChildren(); ++i) {
    if (locked.child(i).sequence() == "button_wide") video = locked.child(i);
  }
  ASSERT_TRUE(video.alive());
  run.tap(video.x(), video.y());
  EXPECT_FALSE(locked.alive());
  EXPECT_TRUE(app.layers.popupsOverlayGroup.alive()) << "the no-video popup";
  EXPECT_TRUE(app.saved.currentTableConfiguration.isEmpty()) << "no deal without a video";
  EXPECT_FALSE(run.platform().ads().calls().empty()) << "the ads module was set up at start-up";
}

}  // namespace
}  // namespace sol
