#include "platform/sdl/frame_cache.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/display/stage.h"
#include "platform/sdl/test_scene.h"
#include "platform/sdl/offscreen.h"

namespace platform::sdl {
namespace {

// Each step changes the test scene and draws it, `draws` times, and names how many
// commands the cache holds afterwards.
struct Step {
  const char* what;
  std::function<void()> change;
  std::size_t cached;
  int draws = 1;
};

TEST(FrameCache, PaintsThePlainPicturesWhileCachingWhatRests) {
  Stage stage;
  TestScene scene(stage);
  double sparkY = 200;
  const Step steps[] = {
      {"the first frame", [] {}, 0},
      {"nothing moved", [] {}, 5},
      {"the spark moved", [&] { scene.spark.setY(190); }, 4},
      {"the spark moved again", [&] { scene.spark.setY(180); }, 4},
      {"the spark rests", [] {}, 5},
      {"the card under the turned one moved", [&] { scene.card.setX(160); }, 3},
      {"everything rests again", [] {}, 5},
      {"a long rest while the spark rises: the base fills", [&] { scene.spark.setY(sparkY -= 1); }, 4,
       FrameCache::kBaseAge + 5},
      {"the label changed, repaired from the base", [&] { scene.label.setFillColor(0, 0, 1); }, 4},
      {"the felt changed colour", [&] { scene.felt.setFillColor(0.5, 0.1, 0.1); }, 0},
      {"the turned card is gone", [&] { scene.turned.removeSelf(); }, 4},
      {"the rest of it rests", [] {}, 4},
  };
  Offscreen cached(480, 320);
  Offscreen plain(480, 320);
  ASSERT_TRUE(cached.valid() && plain.valid());
  for (const Step& step : steps) {
    for (int i = 0; i < step.draws; ++i) {
      step.change();
      cached.drawCached(stage);
    }
    plain.draw(stage);
    EXPECT_EQ(cached.differingPixels(plain), 0) << step.what;
    EXPECT_EQ(cached.cachedCommands(), step.cached) << step.what;
  }
}

// Clipped painting is exact for solid fills in the software renderer too,
// so the way the GPU renderers repaint can be checked here with them.
TEST(FrameCache, RepaintsChangedRegionsAlone) {
  Stage stage;
  DisplayObject felt = stage.newRect({}, 240, 160, 480, 320);
  felt.setFillColor(0.1, 0.4, 0.2);
  DisplayObject card = stage.newRect({}, 150, 120, 60, 90);
  card.setFillColor(0.9, 0.9, 0.8, 0.7);
  DisplayObject cover = stage.newRect({}, 170, 130, 60, 90);
  cover.setAlpha(0.6);
  DisplayObject spark = stage.newRect({}, 300, 200, 3, 3);
  const std::function<void()> changes[] = {
      [] {},
      [&] { spark.setY(190); },
      [&] { card.setX(175); },
      [&] { card.setX(178); spark.setY(185); },
      [&] { cover.removeSelf(); },
      [&] { felt.setFillColor(0.5, 0.1, 0.1); },
      [] {},
  };
  Offscreen cached(480, 320, FrameCache::Repaint::ClippedRegions);
  Offscreen plain(480, 320);
  int step = 0;
  for (const auto& change : changes) {
    change();
    cached.drawCached(stage);
    plain.draw(stage);
    EXPECT_EQ(cached.differingPixels(plain), 0) << "step " << step;
    EXPECT_EQ(cached.cachedCommands(), static_cast<std::size_t>(stage.root().children.size())) << "step " << step;
    ++step;
  }
}

}  // namespace
}  // namespace platform::sdl
