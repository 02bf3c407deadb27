#include <benchmark/benchmark.h>

#include "app/state/app_state.h"
#include "app/state/quiet_hooks.h"
#include "solitaire-tool/frame_scenes.h"
#include "table/deal/start_fresh_game.h"
#include "table/layout/table_layout.h"

namespace {

sol::TableConfiguration dealt(sol::GameId game) {
  platform::SeededRandom random(7);
  sol::QuietHooks quiet;
  sol::App app(random, quiet.links());
  sol::startFreshGame(app, game);
  return app.saved.currentTableConfiguration;
}

// A spider_4suit table late in a deal: the whole stock dealt out, so all 104
// cards lie fanned in the columns, with a run of two lifted.
sol::TableConfiguration spiderWithEveryCardOut() {
  sol::TableConfiguration deal = dealt(sol::GameId::spider4Suit);
  sol::tool::spreadTheStock(deal);
  const sol::CardList& first = deal.columns.front();
  deal.moveStack = {first[first.size() - 2], first.back()};
  return deal;
}

void runLayout(benchmark::State& state, const sol::TableConfiguration& deal) {
  const sol::LayoutInputs inputs;
  for (auto _ : state) {
    benchmark::DoNotOptimize(sol::computeTableLayout(deal, inputs));
  }
}

void BM_LayoutSpider104(benchmark::State& state) { runLayout(state, spiderWithEveryCardOut()); }
BENCHMARK(BM_LayoutSpider104)->Unit(benchmark::kMicrosecond);

void BM_LayoutMontana(benchmark::State& state) { runLayout(state, dealt(sol::GameId::montana)); }
BENCHMARK(BM_LayoutMontana)->Unit(benchmark::kMicrosecond);

}  // namespace
