#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "app/catalogue/games_catalogue.h"
#include "app/persistence/save_and_load.h"
#include "table/deal/start_fresh_game.h"

namespace {

// A spider deal of 104 cards with every game's statistics filled in: the
// save that runs after every move.
void BM_SaveGame(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() /
                      ("solitaire_save_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  platform::SeededRandom random(7);
  sol::App app(random);
  app.documentsFolder = folder;
  sol::startFreshGame(app, "TTYPE");
  for (auto& [key, game] : app.gatheredData.games) {
    game = {120, 45, 36000, 8123.5, {true, true, true, false, false}};
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(sol::saveGame(app));
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond);

}  // namespace
