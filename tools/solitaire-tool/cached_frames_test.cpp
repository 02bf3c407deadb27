// The window draws a frame through a cache of its resting part; the
// pictures must be the very pixels of a frame drawn whole. Each scene is
// drawn both ways after every frame of the game's own clock, the plain
// way first into a second buffer: a screenshot's and a window surface's.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/sdl/offscreen.h"
#include "solitaire-tool/frame_scenes.h"

namespace sol::tool {
namespace {

struct SceneCase {
  const char* name;
  std::function<std::unique_ptr<FrameScene>()> make;
  int frames;
};

// 60 frames take each scene through two seconds of the game's clock, with
// the bonus bar's redraw in the table scenes, and long enough for what rests
// to make a base of the frame cache.
TEST(CachedFrames, MatchThePlainDrawingPixelForPixel) {
  const SceneCase cases[] = {
      {"resting table", restingKlondike, 60},
      {"dragged card", draggedKlondikeCard, 60},
      {"run in flight", spiderRunInFlight, 60},
      {"menu with sparkles", menuWithSparkles, 60},
      {"popup opening", popupOverTable, 60},
  };
  using Buffer = platform::sdl::Offscreen::Buffer;
  using platform::sdl::FrameCache;
  for (const Buffer buffer : {Buffer::Picture, Buffer::WindowSurface})
  for (const SceneCase& c : cases) {
    const std::unique_ptr<FrameScene> scene = c.make();
    platform::sdl::Offscreen cached(960, 640, FrameCache::Repaint::Automatic, buffer);
    platform::sdl::Offscreen plain(960, 640, FrameCache::Repaint::Automatic, buffer);
    ASSERT_TRUE(cached.valid() && plain.valid());
    std::size_t mostCached = 0;
    for (int frame = 0; frame < c.frames; ++frame) {
      if (!scene->showing()) scene->restart();
      scene->step();
      cached.drawCached(scene->platform().stage());
      plain.draw(scene->platform().stage());
      ASSERT_EQ(cached.differingPixels(plain), 0) << c.name << ", frame " << frame;
      mostCached = std::max(mostCached, cached.cachedCommands());
    }
    // The cache held the table or the menu, not just the backdrop.
    EXPECT_GT(mostCached, 40u) << c.name;
  }
}

}  // namespace
}  // namespace sol::tool
