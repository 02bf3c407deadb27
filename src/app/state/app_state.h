#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/state/start_values.h"
#include "platform/device/random_source.h"
#include "records/achievement_record.h"
#include "records/settings.h"
#include "records/statistics.h"
#include "records/table_configuration.h"

namespace sol {

// The app's whole shared state. One is made at start-up; tests make a fresh
// one each. It is neither copied nor moved: its stand-in hooks point at it.
struct App {
  explicit App(platform::RandomSource& randomSource) : random(randomSource) {}
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // --- Saved in "data.json" ------------------------------------------------
  Settings settings;
  Statistics gatheredData = startStatistics();
  // The deal in play; the empty record (isEmpty()) means there is no deal.
  TableConfiguration currentTableConfiguration;

  // --- Saved in "gcdata.json" ----------------------------------------------
  AchievementRecords achievData = startAchievements();

  // --- Rebuilt at every start ----------------------------------------------
  // "" before the menu exists, then "main", "ingame", "endanim", "winningScreen".
  std::string location;
  // Keys of the games that may be played; the menu build adds them.
  std::vector<std::string> unlockedGames;

  // --- Platform --------------------------------------------------------------
  std::filesystem::path documentsFolder;  // where the save files live
  platform::RandomSource& random;         // every shuffle draws from it

  // --- Card table play (rules, moves, undo) ----------------------------------
  // Experience the menu's bar last caught up with; an undo never goes below it.
  int shownExpPoints = 0;
  // A card animation is running; the follow-up actions wait for it to land.
  bool transiting = false;
  // A touch has moved far enough to be a drag (set even when nothing was lifted).
  bool dragging = false;

  // --- Calls into later subsystems -------------------------------------------
  // Until they are wired, the stand-ins only note each call in hookCalls
  // ("playMusic random"), so tests can see what was asked and in what order.
  std::vector<std::string> hookCalls;
  // Analytics event of a started deal, with the code as received.
  std::function<void(const std::string& code)> faStartGame = [this](const std::string& code) {
    hookCalls.push_back("faStartGame " + code);
  };
  // "main" or "random"; any other mode only applies the music setting.
  std::function<void(const std::string& mode)> playMusic = [this](const std::string& mode) {
    hookCalls.push_back("playMusic " + mode);
  };
  // Removes the menu's scroll view and everything on the main screen layer.
  std::function<void()> clearMainScreen = [this] { hookCalls.push_back("clearMainScreen"); };
  // Rebuilds the table from the deal; the real one also sets location and saves.
  std::function<void(TableConfiguration& deal, const std::string& mode)> updateTableViewFrame =
      [this](TableConfiguration&, const std::string& mode) {
        hookCalls.push_back("updateTableViewFrame " + mode);
      };
};

}  // namespace sol
