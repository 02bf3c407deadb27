#include <benchmark/benchmark.h>

#include <string>

#include "table/view/table_test_support.h"

namespace {

// A spider_4suit table with all 104 cards fanned in the columns.
void spreadTheStock(sol::TableConfiguration& deal) {
  std::size_t column = 0;
  for (sol::CardRecord card : deal.pile) {
    card.revealed = true;
    deal.columns[column].push_back(card);
    column = (column + 1) % deal.columns.size();
  }
  deal.pile.clear();
}

// One plain redraw: every picture made anew and "data.json" written.
void redrawOf(benchmark::State& state, const std::string& game) {
  sol::testing::TableTestApp table;
  table.dealAndDraw(game);
  if (game == "spider_4suit") spreadTheStock(table.deal());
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
