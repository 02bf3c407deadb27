// Cost of drawing a table-sized frame (104 cards with shadows, 20 slots, a
// clipped strip) with the software renderer that screenshots use.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/sdl/offscreen.h"

namespace {

void fillTable(platform::Stage& stage, const platform::TexturePtr& texture) {
  auto sheet = std::make_shared<platform::ImageSheet>(
      texture, std::vector<platform::SheetFrame>{{0, 0, 70, 100, 1, 1, 72, 102}});
  auto background = stage.newRect({}, 240, 160, 480, 320);
  background.setFillColor(0.1, 0.4, 0.2);
  platform::DisplayObject layer = stage.newGroup();
  for (int slot = 0; slot < 20; ++slot) {
    stage.newImage(layer, sheet, 1, 40, 56).setPosition(30 + 22 * slot, 40);
  }
  for (int card = 0; card < 104; ++card) {
    const double x = 30 + 44 * (card % 10);
    const double y = 100 + 8 * (card / 10);
    stage.newRect(layer, x + 2, y + 2, 40, 56).setFillColor(0, 0, 0, 0.4);
    auto picture = stage.newImage(layer, sheet, 1, 40, 56);
    picture.setPosition(x, y);
    picture.setRotation(card % 3 == 0 ? 5 : 0);
  }
  auto strip = stage.newGroup();
  strip.setClip({40, 250, 400, 60});
  for (int i = 0; i < 12; ++i) {
    stage.newImage(strip, sheet, 1, 60, 84).setPosition(20 + 45 * i, 280);
  }
}

void BM_SoftwareDrawTable(benchmark::State& state) {
  platform::sdl::Offscreen offscreen(960, 640);
  platform::Stage stage;
  fillTable(stage, offscreen.textureLoader()->load(SOLITAIRE_RESOURCE_DIR "/images/common/cards_big.png"));
  for (auto _ : state) {
    offscreen.draw(stage);
    benchmark::DoNotOptimize(offscreen.pixel(480, 320));
  }
}
BENCHMARK(BM_SoftwareDrawTable)->Unit(benchmark::kMillisecond);

}  // namespace
