// Cost of drawing a table-sized frame (a full two-deck table over a felt, a
// clipped strip of bigger cards) with the software renderer of screenshots.
#include <benchmark/benchmark.h>

#include "platform/sdl/offscreen.h"
#include "table_scene.h"

namespace {

void BM_SoftwareDrawTable(benchmark::State& state) {
  platform::sdl::Offscreen offscreen(960, 640);
  platform::Stage stage;
  const platform::TexturePtr cards =
      offscreen.textureLoader()->load(SOLITAIRE_RESOURCE_DIR "/images/common/cards_big.png");
  stage.newRect({}, 240, 160, 480, 320).setFillColor(0.1, 0.4, 0.2);
  fillBenchTable(stage, cards);
  auto strip = stage.newGroup();
  strip.setClip({40, 250, 400, 60});
  for (int i = 0; i < 12; ++i) {
    auto card = stage.newImage(strip, cards, 60, 84);
    card.setPosition(20 + 45 * i, 280);
    card.setRotation(i % 2 == 0 ? 5 : -5);
  }
  for (auto _ : state) {
    offscreen.draw(stage);
    benchmark::DoNotOptimize(offscreen.pixel(480, 320));
  }
}
BENCHMARK(BM_SoftwareDrawTable)->Unit(benchmark::kMillisecond);

}  // namespace
