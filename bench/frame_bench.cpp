// Cost of one frame of the real screens as the window draws them (through
// its frame cache), in the software renderer at 960 x 640, beside the
// floor: one copy of a window-sized texture. A frame is the game's own
// frame step and then the drawing; the Plain variants draw every frame
// whole, as the window did before it cached anything.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "platform/sdl/offscreen.h"
#include "solitaire-tool/frame_scenes.h"

namespace {

using SceneMaker = std::function<std::unique_ptr<sol::tool::FrameScene>()>;

constexpr int kWidth = 960;
constexpr int kHeight = 640;
// Drawn as on the window surface of the software path: its pixel format,
// and only what changed copied out.
constexpr auto kBuffer = platform::sdl::Offscreen::Buffer::WindowSurface;
// Frames drawn before timing starts (and after a restart), so that what
// rests has come into the cache.
constexpr int kSettleFrames = 3;

void drawFrames(benchmark::State& state, const SceneMaker& make, bool cached) {
  const std::unique_ptr<sol::tool::FrameScene> scene = make();
  platform::sdl::Offscreen offscreen(kWidth, kHeight, platform::sdl::FrameCache::Repaint::Automatic, kBuffer);
  const auto frame = [&] {
    scene->step();
    if (cached) {
      offscreen.drawCached(scene->platform().stage());
    } else {
      offscreen.draw(scene->platform().stage());
    }
  };
  for (int i = 0; i < kSettleFrames; ++i) frame();
  for (auto _ : state) {
    if (!scene->showing()) {
      state.PauseTiming();
      scene->restart();
      for (int i = 0; i < kSettleFrames; ++i) frame();
      state.ResumeTiming();
    }
    frame();
  }
}

void BM_FrameFloorTextureCopy(benchmark::State& state) {
  platform::sdl::Offscreen offscreen(kWidth, kHeight, platform::sdl::FrameCache::Repaint::Automatic, kBuffer);
  for (auto _ : state) {
    offscreen.copyBufferSizedTexture();
  }
}

void BM_FrameRestingKlondike(benchmark::State& state) { drawFrames(state, sol::tool::restingKlondike, true); }
void BM_FrameDraggedCard(benchmark::State& state) { drawFrames(state, sol::tool::draggedKlondikeCard, true); }
void BM_FrameSpiderRunInFlight(benchmark::State& state) { drawFrames(state, sol::tool::spiderRunInFlight, true); }
void BM_FrameMenuSparkles(benchmark::State& state) { drawFrames(state, sol::tool::menuWithSparkles, true); }
void BM_FramePlainRestingKlondike(benchmark::State& state) { drawFrames(state, sol::tool::restingKlondike, false); }
void BM_FramePlainMenuSparkles(benchmark::State& state) { drawFrames(state, sol::tool::menuWithSparkles, false); }

}  // namespace

BENCHMARK(BM_FrameFloorTextureCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameRestingKlondike)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameDraggedCard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameSpiderRunInFlight)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameMenuSparkles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FramePlainRestingKlondike)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FramePlainMenuSparkles)->Unit(benchmark::kMillisecond);
