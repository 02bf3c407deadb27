/*
 * Feeds one file to the game's loader and demands that a save followed by a second load changes
 * nothing. Two apps work on the same folder in turn: the first takes in the raw input and writes
 * it back, the second reads what was written. The first app's state in memory is then the
 * yardstick for the second's.
 */
#include "save_round_trip.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/persistence/save_and_load.h"
#include "app/state/quiet_hooks.h"
#include "app/state/app_state.h"
#include "fuzz_support.h"
#include "platform/device/random_source.h"
#include "table/save_checks/game_knowledge.h"

namespace sol::fuzz {
namespace {

namespace fs = std::filesystem;

const fs::path& documentsFolder() {
  // The process id in the name keeps fuzzers running side by side out of each other's folder.
  static const fs::path folder = fs::temp_directory_path() / ("solitaire-fuzz-" + std::to_string(::getpid()));
  return folder;
}

std::size_t filesIn(const fs::path& folder) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++count;
  return count;
}

std::unique_ptr<App> loadedApp(platform::RandomSource& random, QuietHooks& hooks) {
  auto app = std::make_unique<App>(random, hooks.links());
  app->documentsFolder = documentsFolder();
  loadGame(app->saved, app->documentsFolder, gameKnowledge());
  return app;
}

}  // namespace

void loadSaveAndReload(const std::string& fileName, std::string_view text) {
  // Failed expectations still show, because expect writes through stderr and not std::cerr.
  const QuietErrors quiet;
  const fs::path& folder = documentsFolder();
  fs::remove_all(folder);
  fs::create_directories(folder);
  // The temporary stream closes at the end of this statement, so the text is on file before the
  // first load.
  std::ofstream(folder / fileName, std::ios::binary) << text;
  platform::SeededRandom random(1);
  QuietHooks hooks;
  const auto first = loadedApp(random, hooks);
  expect(saveGame(first->saved, first->documentsFolder) && saveGCData(first->saved, first->documentsFolder),
         "the saves to be written");
  // Counted after the saves, so that files the first load may have added do not matter; a file
  // added by the second load shows up as a difference.
  const std::size_t filesBefore = filesIn(folder);
  const auto second = loadedApp(random, hooks);
  expect(filesIn(folder) == filesBefore, "the saved files to load without damage");
  // An unset card-size tip flag counts as false, and a saved file says false.
  first->saved.settings.visibilityTut = first->saved.settings.visibilityTut.value_or(false);
  expect(second->saved.settings == first->saved.settings, "the same settings after a save");
  expect(second->saved.gatheredData == first->saved.gatheredData, "the same statistics after a save");
  expect(second->saved.achievData == first->saved.achievData, "the same achievements after a save");
  first->saved.currentTableConfiguration.previousStates = nullptr;
  expect(second->saved.currentTableConfiguration == first->saved.currentTableConfiguration, "the same deal after a save");
}

}  // namespace sol::fuzz
