// Cost of one frame's drawing traversal and of hit-testing on a table-sized
// display list (a full two-deck table: 104 cards with shadows, 20 slots).
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/display/stage.h"
#include "platform/render/draw_list.h"
#include "platform/touch/hit_test.h"
#include "table_scene.h"

namespace {

struct Table {
  Table() { fillBenchTable(stage, std::make_shared<platform::Texture>("cards.png", 1024, 1024)); }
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
