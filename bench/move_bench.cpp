#include <benchmark/benchmark.h>

#include "solitaire-tool/table_play.h"

namespace {

// Frames of the virtual clock after the cards have landed: the follow-ups
// run 10 ms later and then the redraw.
constexpr double kSettleMs = 50;
constexpr double kLandingLimitMs = 5000;

// One complete move: a drag from the touch on the card through the drop,
// the cards' glide, the follow-ups and the redraw that saves the table.
void BM_DragMoveUntilLanded(benchmark::State& state) {
  sol::tool::PlayOptions options;
  options.gameKey = "freecell_2suits";
  sol::tool::TablePlay play(options);
  const sol::TableConfiguration start = play.deal();
  for (auto _ : state) {
    state.PauseTiming();
    play.app().saved.currentTableConfiguration = start;
    play.app().screens.updateTableViewFrame(play.app().saved.currentTableConfiguration, "");
    state.ResumeTiming();
    if (play.dragCard({7, sol::Suit::spades}, 52, "columns", 8)) state.SkipWithError("the move could not be made");
    for (double waited = 0; play.app().transiting && waited < kLandingLimitMs; waited += 10) play.wait(10);
    play.wait(kSettleMs);
    benchmark::DoNotOptimize(play.deal().columns.data());
  }
}

}  // namespace

BENCHMARK(BM_DragMoveUntilLanded)->Unit(benchmark::kMillisecond);
