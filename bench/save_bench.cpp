#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "registry/games_catalogue.h"
#include "app/persistence/save_and_load.h"
#include "app/state/app_state.h"
#include "app/state/quiet_hooks.h"
#include "records/save_document.h"
#include "table/deal/start_fresh_game.h"

namespace {

// A spider deal of 104 cards with every game's statistics filled in: what
// is saved after every move.
void fillApp(sol::App& app) {
  sol::startFreshGame(app, sol::GameId::spider4Suit);
  for (auto& [key, game] : app.saved.gatheredData.games) {
    game = {120, 45, 36000, 8123.5, {true, true, true, false, false}};
  }
}

// The whole save: encoding, writing, flushing to the disk and renaming.
void BM_SaveGame(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() /
                      ("solitaire_save_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  platform::SeededRandom random(7);
  sol::QuietHooks quiet;
  sol::App app(random, quiet.links());
  app.documentsFolder = folder;
  fillApp(app);
  for (auto _ : state) {
    benchmark::DoNotOptimize(sol::saveGame(app.saved, app.documentsFolder));
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond);

// The encoding alone, without the disk.
void BM_EncodeSaveDocument(benchmark::State& state) {
  platform::SeededRandom random(7);
  sol::QuietHooks quiet;
  sol::App app(random, quiet.links());
  fillApp(app);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        sol::encodeSaveDocument(app.saved.currentTableConfiguration, app.saved.settings, app.saved.gatheredData).dump());
  }
}
BENCHMARK(BM_EncodeSaveDocument)->Unit(benchmark::kMicrosecond);

}  // namespace
