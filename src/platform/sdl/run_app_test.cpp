#include "platform/sdl/run_app.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/headless/headless.h"

namespace platform::sdl {
namespace {

// The whole runner on SDL's dummy video driver: window, renderer, audio,
// boot and a few real frames, then a clean shutdown.
TEST(RunApp, BootsRunsFramesAndQuits) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  headless::TemporaryDirectory documents;
  AppConfig config;
  config.documents = documents.path();
  config.quitAfterFrames = 2;
  std::int64_t framesSeen = 0;
  double contentWidth = 0;
  const int exitCode = runApp(config, [&](Platform& platform) {
    contentWidth = platform.viewport().actualContentWidth;
    platform.stage().newRect({}, 240, 160, 100, 100);
    platform.frameListeners().add([&framesSeen](const FrameEvent&) { ++framesSeen; });
  });
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(framesSeen, 2);
  EXPECT_DOUBLE_EQ(contentWidth, 480);
}

}  // namespace
}  // namespace platform::sdl
