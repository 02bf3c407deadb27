/*
 * Times a table redraw for two games, with dealing and the first drawing done before the clock
 * starts. All iterations redraw the same table.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "solitaire-tool/frame_scenes.h"
#include "table/view/table_test_support.h"

namespace {

// One plain redraw: every picture made anew and "data.json" written.
void redrawOf(benchmark::State& state, const std::string& game) {
  sol::testing::TableTestApp table;
  table.dealAndDraw(game);
  // Spreads the stock after the first drawing, so the first timed redraw is the one that meets the
  // full columns.
  if (game == "spider_4suit") sol::tool::spreadTheStock(table.deal());
  for (auto _ : state) {
    table.redraw();
    benchmark::DoNotOptimize(table.engine.view.pictures.card.data());
  }
}

void BM_RedrawSpider104(benchmark::State& state) { redrawOf(state, "spider_4suit"); }
void BM_RedrawMontana(benchmark::State& state) { redrawOf(state, "montana"); }

}  // namespace

BENCHMARK(BM_RedrawSpider104)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedrawMontana)->Unit(benchmark::kMicrosecond);
