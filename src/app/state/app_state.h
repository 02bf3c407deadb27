#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/analytics/analytics_state.h"
#include "app/audio/audio_state.h"
#include "app/display/artwork.h"
#include "app/display/display_layers.h"
#include "app/display/layout_metrics.h"
#include "app/state/location.h"
#include "app/state/saved_document.h"
#include "app/state/shell_state.h"
#include "app/state/start_values.h"
#include "app/texts/localization.h"
#include "platform/device/random_source.h"
#include "platform/runtime/callback_scope.h"
#include "platform/runtime/platform.h"
#include "records/achievement_record.h"
#include "records/settings.h"
#include "records/statistics.h"
#include "records/table_configuration.h"
#include "screens/menu/menu_view.h"
#include "table/hud/hud_view.h"

namespace sol {

// The app's whole shared state. One is made at start-up; tests make a fresh
// one each. It is neither copied nor moved: the hooks set on it capture it.
struct App {
  // The app proper: bound to the platform of its run.
  explicit App(platform::Platform& run)
      : random(run.random()), documentsFolder(run.storage().documentsDirectory()), host(&run) {}
  // Logic without a display (deals, bookings, saves).
  explicit App(platform::RandomSource& randomSource) : random(randomSource) {}
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // What the save files hold.
  SavedDocument saved;

  // --- Rebuilt at every start ----------------------------------------------
  Location location = Location::loading;
  // Keys of the games that may be played; the menu build adds them.
  std::vector<std::string> unlockedGames;
  AudioState audio;          // loaded sounds and the audio service they play on
  AnalyticsState analytics;  // whether usage events are sent, and where to

  // --- Flags of the running process ------------------------------------------
  bool faPassed = false;  // the launch analytics events went out
  // The four loading steps are done; unset again once the scene is entered.
  std::optional<bool> initialSequenceFinished = false;
  bool transiting = false;  // a card animation runs

  // --- Parts of the app's display ---------------------------------------------
  LayoutMetrics layout;  // design space, image variant, card geometry
  TextSizes textSizes;   // of bitmap-font texts
  Localization locs;     // the text table of the language chosen at start-up
  Artwork art;           // image sheets and the bitmap-font text maker
  DisplayLayers layers;  // dead handles while absent

  // --- Each screen's view state that outlives its redraws ----------------------
  // The screens own these types; the scene's tick and the table reach them here.
  MenuView menuView;  // the experience bar, the background light, the carousel
  HudView hud;        // the in-game bonus bar

  // --- Main scene ------------------------------------------------------------
  int gameCount = 32;
  TickCounters tick;
  platform::FrameListenerId sceneTickListener = 0;

  // --- Start-up --------------------------------------------------------------
  LoadingScreen loading;
  std::shared_ptr<platform::Scene> mainScene;

  // --- Platform --------------------------------------------------------------
  platform::RandomSource& random;         // every shuffle draws from it
  std::filesystem::path documentsFolder;  // where the save files live
  platform::Platform* host = nullptr;     // the run's platform; null for display-less logic

  // --- Card table play --------------------------------------------------------
  // A touch has moved far enough to be a drag (set even when nothing was lifted).
  bool dragging = false;

  // --- Calls into other modules --------------------------------------------------
  // The game's wiring sets them; a call that was never set throws
  // std::bad_function_call. Display-less logic sets the ones it reaches.
  // Analytics event of a started deal, with the code as received.
  std::function<void(const std::string& code)> faStartGame;
  // "main" or "random"; any other mode only applies the music setting.
  std::function<void(const std::string& mode)> playMusic;
  // An effect by its key; unknown keys do nothing.
  std::function<void(const std::string& key)> playSound;
  // Removes the menu's scroll view and everything on the main screen layer.
  std::function<void()> clearMainScreen;
  // Rebuilds the table from the deal; it also sets location and saves.
  std::function<void(TableConfiguration& deal, const std::string& mode)> updateTableViewFrame;

  // The start-up steps that need the platform's services; the other modules
  // are ready once linked. An unset loader is skipped (display-less logic).
  struct ModuleLoaders {
    std::function<void()> musicAndSounds;  // the sounds and the music setting
    std::function<void()> analytics;       // usage events and the launch events
    std::function<void()> ads;             // the video offers of locked games
  };
  ModuleLoaders moduleLoaders;
  // Loads the text table of a language code ("en" or "pl").
  std::function<void(const std::string& languageCode)> loadLocs;
  // The text functions. Until the game sets them they do not wrap and print
  // bare seconds, which keeps texts of display-less logic plain.
  std::function<std::string(std::string_view text, std::size_t lineBytes)> cutString =
      [](std::string_view text, std::size_t) { return std::string(text) + "\n"; };
  std::function<std::string(int seconds)> returnFormattedTime = [](int seconds) { return std::to_string(seconds); };

  // Level and fill ratio for the stored experience.
  std::function<LevelProgress()> getCurrentLevel;
  // Builds the main menu; while empty, the scene shows its stand-in.
  std::function<void()> showOptions;
  // Reschedules the three reminders.
  std::function<void()> manageNotifications;
  // The winning screen's paced steps and the experience bar's sparkles.
  std::function<void()> winCountUpStep;
  std::function<void()> fireworksStep;
  std::function<void()> animateExpBarSparkles;

  // Calls noted by the stand-ins that other modules still keep ("showOptions"),
  // and by the tests' fakes.
  std::vector<std::string> hookCalls;

  // The timers, tweens and frame listeners started on the app's behalf; they
  // end with it. Last, so that it goes before what its callbacks use.
  platform::CallbackScope callbacks{host};
};

}  // namespace sol
