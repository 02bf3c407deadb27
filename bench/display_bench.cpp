// Cost of one frame's drawing traversal and of hit-testing on a table-sized
// display list (a full two-deck table: 104 cards with shadows, 20 slots).
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/display/stage.h"
#include "platform/render/draw_list.h"
#include "platform/touch/hit_test.h"

namespace {

struct Table {
  Table() {
    auto texture = std::make_shared<platform::Texture>("cards.png", 1024, 1024);
    auto sheet = std::make_shared<platform::ImageSheet>(
        texture, std::vector<platform::SheetFrame>{{0, 0, 70, 100, 1, 1, 72, 102}});
    platform::DisplayObject layer = stage.newGroup();
    for (int slot = 0; slot < 20; ++slot) {
      stage.newImage(layer, sheet, 1, 40, 56).setPosition(30 + 22 * slot, 40);
    }
    for (int card = 0; card < 104; ++card) {
      const double x = 30 + 44 * (card % 10);
      const double y = 100 + 8 * (card / 10);
      platform::DisplayObject shadow = stage.newRect(layer, x + 2, y + 2, 40, 56);
      shadow.setAlpha(0.5);
      platform::DisplayObject picture = stage.newImage(layer, sheet, 1, 40, 56);
      picture.setPosition(x, y);
      picture.setTouchListener([](const platform::TouchEvent&) { return true; });
    }
  }
  platform::Stage stage;
};

void drawTraversal(benchmark::State& state) {
  Table table;
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform::buildDrawList(table.stage));
  }
}
BENCHMARK(drawTraversal);

void hitTesting(benchmark::State& state) {
  Table table;
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform::hitTest(table.stage, {200, 150}, [](const platform::Node& node) {
      return static_cast<bool>(node.touchListener);
    }));
  }
}
BENCHMARK(hitTesting);

}  // namespace
